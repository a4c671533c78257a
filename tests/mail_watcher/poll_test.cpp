/*
 * Runs whole polls of a watcher against a local mail service and checks what the recording host
 * received: the order of events and toasts, their payloads, the seen state and the returned wait.
 * A test usually changes the service, polls, and then reads the host; the fixture's poll() clears
 * the host first, so those expectations concern the latest poll alone. Seen state lives on between
 * polls, which is why a first poll usually records a baseline and later mail gets higher uids.
 * Configuring the watcher without an account drops that account's state, and the tables use this
 * to start each row afresh.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "mail_watcher/event_payloads.hpp"
#include "poll_fixture.hpp"
#include "shell/core/host_events.hpp"

namespace orvanta::mail_watcher {
namespace {

using nlohmann::json;
using testing::account;
using testing::Mailbox;
using testing::PollTest;

// Event names as std::string, so that expected timelines can be written as vectors and compared
// with the host's. kToast is the timeline's entry for a toast, which is not an event.
const std::string kFolders(shell::core::kFoldersEvent);
const std::string kMessages(shell::core::kMessagesEvent);
const std::string kPrefetched(shell::core::kMessagePrefetchedEvent);
const std::string kNewMail(shell::core::kNewMailEvent);
const std::string kLost(shell::core::kSessionLostEvent);
const std::string kToast = "toast";

// One poll of a script: what changes on the service first, then what the poll must announce.
struct Step {
  // Runs before the poll. Its changes stay for the following steps, as does the watcher's seen
  // state.
  std::function<void(testing::LocalMailService&)> change;
  std::vector<std::string> timeline;
  // In the order of the events, which is largest uid first.
  std::vector<std::uint64_t> prefetched;
  // Includes the summary's body, last, when there is one.
  std::vector<std::string> toast_bodies;
};

// `enabled` is the switch for the whole configuration, `notify` the one of the account. Either one
// turned off silences the toasts but leaves the events.
struct Script {
  const char* name;
  bool enabled;
  bool notify;
  std::vector<Step> steps;
};

// Both ends count: 1 to 25 are 25 messages. The token is the one that account("a") carries.
void deliver(testing::LocalMailService& service, std::uint64_t first, std::uint64_t last) {
  service.deliver("token-a", first, last);
}

TEST_F(PollTest, Scripts) {
  const auto baseline = [](testing::LocalMailService& s) { deliver(s, 1, 25); };
  // What a poll announces when it finds nothing new, and also when it only records a baseline.
  const std::vector<std::string> quiet{kFolders, kMessages};
  const Script scripts[] = {
      {"first poll is a baseline, then two new",
       true,
       true,
       {{baseline, quiet, {}, {}},
        {[](auto& s) { deliver(s, 26, 27); },
         {kFolders, kMessages, kPrefetched, kPrefetched, kToast, kToast, kNewMail},
         {27, 26},
         {"Subject 27", "Subject 26"}},
        {[](auto&) {}, quiet, {}, {}}}},
      {"three new: three toasts, no summary",
       true,
       true,
       {{baseline, quiet, {}, {}},
        {[](auto& s) { deliver(s, 26, 28); },
         {kFolders, kMessages, kPrefetched, kPrefetched, kPrefetched, kToast, kToast, kToast, kNewMail},
         {28, 27, 26},
         {"Subject 28", "Subject 27", "Subject 26"}}}},
      {"seven new: three prefetches, three toasts and a summary",
       true,
       true,
       {{baseline, quiet, {}, {}},
        {[](auto& s) { deliver(s, 26, 32); },
         {kFolders, kMessages, kPrefetched, kPrefetched, kPrefetched, kToast, kToast, kToast, kToast,
          kNewMail},
         {32, 31, 30},
         {"Subject 32", "Subject 31", "Subject 30", "7 new messages"}}}},
      {"notifications off still prefetch and announce",
       false,
       true,
       {{baseline, quiet, {}, {}},
        {[](auto& s) { deliver(s, 26, 30); },
         {kFolders, kMessages, kPrefetched, kPrefetched, kPrefetched, kNewMail},
         {30, 29, 28},
         {}}}},
      {"account notify off likewise",
       true,
       false,
       {{baseline, quiet, {}, {}},
        {[](auto& s) { deliver(s, 26, 26); }, {kFolders, kMessages, kPrefetched, kNewMail}, {26}, {}}}},
      {"a lower maximum records a new baseline",
       true,
       true,
       {{[](auto& s) { deliver(s, 100, 110); }, quiet, {}, {}},
        {[](auto& s) {
           // The uids start over at 1, so the maximum falls from 110 to 5. These five messages are
           // a baseline, and only uid 6 of the next step is new.
           s.edit("token-a", [](Mailbox& m) { m.inbox.clear(); });
           deliver(s, 1, 5);
         },
         quiet,
         {},
         {}},
        {[](auto& s) { deliver(s, 6, 6); },
         {kFolders, kMessages, kPrefetched, kToast, kNewMail},
         {6},
         {"Subject 6"}}}},
      {"an emptied inbox leaves the state alone",
       true,
       true,
       {{baseline, quiet, {}, {}},
        {[](auto& s) { s.edit("token-a", [](Mailbox& m) { m.inbox.clear(); }); }, quiet, {}, {}},
        {[](auto& s) { deliver(s, 26, 26); },
         {kFolders, kMessages, kPrefetched, kToast, kNewMail},
         {26},
         {"Subject 26"}}}},
      {"unusable uids are never new",
       true,
       true,
       {{baseline, quiet, {}, {}},
        {[](auto& s) {
           // 30.5 and 3e1 would exceed the baseline's 25 if they were rounded or converted, yet
           // neither may count as new.
           s.edit("token-a", [](Mailbox& m) {
             for (const char* uid : {R"("-30")", "30.5", "3e1", R"("")", "null"}) {
               m.inbox.insert(m.inbox.begin(), testing::summary(json::parse(uid)));
             }
             // This text is usable: trimmed and read as 42 it lies above 25, and the prefetch
             // event carries it as a number.
             m.inbox.insert(m.inbox.begin(), testing::summary(" 00042 ", "Text uid"));
           });
         },
         {kFolders, kMessages, kPrefetched, kToast, kNewMail},
         {42},
         {"Text uid"}}}},
      {"a failed folder tree still asks for the inbox; a failed prefetch still toasts",
       true,
       true,
       {{baseline, quiet, {}, {}},
        {[](auto& s) {
           // Each failure removes only its own event. The inbox is still requested after the 500,
           // and the toast needs nothing from the message request that got the 503, since its
           // subject comes from the inbox page.
           s.edit("token-a", [](Mailbox& m) {
             m.folders_status = 500;
             m.message_status = 503;
           });
           deliver(s, 26, 26);
         },
         {kMessages, kToast, kNewMail},
         {},
         {"Subject 26"}}}},
      {"a failed inbox page changes nothing until it answers again",
       true,
       true,
       {{baseline, quiet, {}, {}},
        {[](auto& s) {
           // While the page fails, uid 26 is not recorded as seen. It is therefore still new, and
           // reported, in the poll after the status returns to 200.
           s.edit("token-a", [](Mailbox& m) { m.inbox_status = 500; });
           deliver(s, 26, 26);
         },
         {kFolders},
         {},
         {}},
        {[](auto& s) { s.edit("token-a", [](Mailbox& m) { m.inbox_status = 200; }); },
         {kFolders, kMessages, kPrefetched, kToast, kNewMail},
         {26},
         {"Subject 26"}}}},
  };

  // All scripts share one service, watcher and host, so both the mailbox and the seen state must
  // be reset before each. Messages left in the mailbox would otherwise become part of the next
  // script's baseline.
  for (const auto& script : scripts) {
    SCOPED_TRACE(script.name);
    service_.edit("token-a", [](Mailbox& m) { m = Mailbox{}; });
    watcher_.configure(config({}));  // forgets the seen state of the previous script
    watcher_.configure(config({account("a", script.notify)}, script.enabled));
    for (std::size_t i = 0; i < script.steps.size(); ++i) {
      SCOPED_TRACE("poll " + std::to_string(i + 1));
      const Step& step = script.steps[i];
      // The change has to come first, because poll() asks the service straight away.
      step.change(service_);
      EXPECT_EQ(poll(), step.timeline);
      EXPECT_EQ(prefetched_uids(), step.prefetched);
      std::vector<std::string> bodies;
      for (const auto& toast : host_->toasts()) bodies.push_back(toast.body);
      EXPECT_EQ(bodies, step.toast_bodies);
    }
  }
}

// The first poll checks the list and folder events and the recorded baseline; the second brings
// seven new messages, enough for a summary.
TEST_F(PollTest, PayloadsAndCounts) {
  watcher_.configure(config({account("a")}));
  service_.deliver("token-a", 1, 25);
  poll();
  const auto messages = host_->events_named(shell::core::kMessagesEvent);
  // Stops the test here if the event is absent, since the lines below index into the vector.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].payload["accountId"], "a");
  EXPECT_EQ(messages[0].payload["folder"], "INBOX");
  EXPECT_EQ(messages[0].payload["filter"], "all");
  EXPECT_EQ(messages[0].payload["list"]["messages"].size(), 25u);
  EXPECT_EQ(host_->events_named(shell::core::kFoldersEvent)[0].payload,
            (json{{"accountId", "a"},
                  {"folders", json::parse(R"([{"name":"INBOX","role":"inbox","unreadCount":0}])")}}));
  // The baseline is stored even though the poll announced no new mail.
  const auto seen = watcher_.seen_state("a");
  ASSERT_TRUE(seen);
  EXPECT_EQ(seen->max_uid, 25u);
  EXPECT_EQ(seen->seen_uids.size(), 25u);

  service_.deliver("token-a", 26, 32);
  poll();
  // Counts all new messages, 26 to 32, although only three of them are prefetched and get a toast
  // of their own.
  EXPECT_EQ(host_->events_named(shell::core::kNewMailEvent)[0].payload["count"], 7);
  const auto prefetched = host_->events_named(shell::core::kMessagePrefetchedEvent);
  // The largest uid comes first. The uid is a number here, but text in the toast's extra below.
  EXPECT_EQ(prefetched[0].payload, (json{{"accountId", "a"},
                                         {"folder", "INBOX"},
                                         {"uid", 32},
                                         {"message", {{"uid", 32}, {"htmlBody", "<p>body</p>"}}}}));
  const auto toasts = host_->toasts();
  ASSERT_EQ(toasts.size(), 4u);
  EXPECT_EQ(toasts[0].title, "Ann");
  EXPECT_EQ(toasts[0].extra["uid"], "32");
  EXPECT_EQ(toasts[0].extra["uuid"], "uuid-Subject 32");
  // Index 3 is the summary, after the three message toasts: it is titled with the account's
  // address and names no single uid.
  EXPECT_EQ(toasts[3].title, "a@mail.test");
  EXPECT_EQ(toasts[3].extra, (json{{"accountId", "a"}, {"email", "a@mail.test"}, {"folder", "INBOX"}}));
}

// A JSON value whose compact text is exactly `size` bytes, with two-byte characters in it.
json padded(json value, std::size_t size) {
  // The empty key has to be in place before measuring, so that `base` already includes its name,
  // quotes and separators.
  value["pad"] = "";
  const std::size_t base = compact_json_size(value);
  std::string pad;
  while (base + pad.size() + 2 <= size) pad += "ж";
  // Each character added above takes two bytes in UTF-8, so one byte can remain. With a base of 20
  // and a size of 25, two characters reach 24 and the "a" makes 25.
  if (base + pad.size() < size) pad += "a";
  value["pad"] = pad;
  // Fails if the value was already larger than `size`, where no padding can help, or if the
  // compact text escaped the two-byte characters instead of counting their bytes.
  EXPECT_EQ(compact_json_size(value), size);
  return value;
}

// The bounds are inclusive and apply to the service's page and message themselves, not to the
// event payload around them: exactly at the bound the event is sent, one byte above it is dropped.
TEST_F(PollTest, PayloadSizeBoundsKeepOnlyTheirOwnEvent) {
  struct Row {
    std::size_t page_size;
    std::size_t message_size;
    std::size_t messages_events;
    std::size_t prefetched_events;
  };
  const Row table[] = {
      {kMessagesPayloadBound, kPrefetchedPayloadBound, 1, 1},
      {kMessagesPayloadBound + 1, kPrefetchedPayloadBound + 1, 0, 0},
  };
  for (const auto& row : table) {
    SCOPED_TRACE(row.page_size);
    // Forgets the previous row's maximum of 4; otherwise the message with uid 4 would not be new
    // in the second row.
    watcher_.configure(config({}));
    watcher_.configure(config({account("a")}));
    service_.edit("token-a", [](Mailbox& m) { m = Mailbox{}; });
    service_.deliver("token-a", 1, 3);
    poll();
    service_.deliver("token-a", 4, 4);
    service_.edit("token-a", [&](Mailbox& m) {
      // Built after the delivery, because it copies the inbox and has to contain uid 4 for the
      // poll to find something new.
      m.page = padded(json{{"messages", m.inbox}, {"totalPages", 1}}, row.page_size);
      m.details[4] = padded(json{{"uid", 4}}, row.message_size);
    });
    poll();
    EXPECT_EQ(host_->events_named(shell::core::kMessagesEvent).size(), row.messages_events);
    EXPECT_EQ(host_->events_named(shell::core::kMessagePrefetchedEvent).size(), row.prefetched_events);
    // Holds for both rows: a page too large to be sent on is still searched for new mail, and a
    // message too large to be prefetched still gets its toast.
    EXPECT_EQ(host_->toasts().size(), 1u);
    EXPECT_EQ(host_->events_named(shell::core::kNewMailEvent).size(), 1u);
  }
}

TEST_F(PollTest, UnauthorizedEndsTheAccountsPollAndTheNextAccountIsPolled) {
  service_.deliver("token-b", 1, 3);
  service_.deliver("token-c", 1, 3);
  // Account "c" is known to the service but refused, and must end the same way as the unknown
  // account "a".
  service_.edit("token-c", [](Mailbox& m) { m.folders_status = 401; });
  // Account "a" is unknown to the service: 401 on its folder tree.
  watcher_.configure(config({account("a"), account("b"), account("c")}));
  // Leaves only the next poll's requests in the log that is compared below.
  service_.server().clear_requests();
  EXPECT_EQ(poll(), (std::vector<std::string>{kLost, kFolders, kMessages, kLost}));
  EXPECT_EQ(host_->events_named(shell::core::kSessionLostEvent)[0].payload, (json{{"accountId", "a"}}));
  // "a" and "c" have one request each: after a 401 on the folder tree the inbox is not requested,
  // unlike after a 500.
  EXPECT_EQ(service_.server().targets(),
            (std::vector<std::string>{"/api/mail/folders", "/api/mail/folders",
                                      "/api/mail/messages?folder=INBOX&page=1", "/api/mail/folders"}));

  // The lost session forgets the seen state; the account stays configured and is reported again.
  service_.edit("token-b", [](Mailbox& m) { m.inbox_status = 302; });
  // The earlier poll left a baseline for "b". The redirect its inbox now answers with is treated
  // as a lost session, just like a 401, but only after its folder tree was announced.
  EXPECT_TRUE(watcher_.seen_state("b"));
  EXPECT_EQ(poll(), (std::vector<std::string>{kLost, kFolders, kLost, kLost}));
  EXPECT_FALSE(watcher_.seen_state("b"));
  service_.edit("token-b", [](Mailbox& m) { m.inbox_status = 200; });
  // Uids 4 and 5 lie above the old maximum of 3, so they would be announced as new had the state
  // survived.
  service_.deliver("token-b", 4, 5);
  EXPECT_EQ(poll(), (std::vector<std::string>{kLost, kFolders, kMessages, kLost}));  // a baseline again
}

// A poll works on the configuration it started with; its refusal may concern a token the account
// no longer has by the time it is reported.
TEST_F(PollTest, ALostSessionIsReportedOnlyForTheTokenStillConfigured) {
  struct Row {
    const char* why;
    std::vector<WatchAccount> configured_now;
    bool reported;
  };
  // The same id with another token: matching the id alone would wrongly report a session that has
  // since been renewed.
  WatchAccount signed_in_again = account("a");
  signed_in_again.token = "token-a-new";
  const Row rows[] = {
      {"the polled token is still the account's", {account("a")}, true},
      {"the account signed in again meanwhile", {signed_in_again}, false},
      {"the account was removed meanwhile", {account("b")}, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.why);
    // Needed here because the report is made directly and not through poll(), which would clear
    // the host.
    host_->clear();
    watcher_.configure(config(row.configured_now));
    // Plays the part of a poll that started with "token-a", whatever is configured by now.
    watcher_.report_session_lost_of(account("a"));
    EXPECT_EQ(host_->events_named(shell::core::kSessionLostEvent).size(), row.reported ? 1u : 0u);
  }
}

TEST_F(PollTest, SeenStateFollowsTheConfiguredAccounts) {
  service_.deliver("token-a", 1, 5);
  // The same account twice, to show that seen state belongs to the account id and not to the entry
  // in the list.
  watcher_.configure(config({account("a"), account("a")}));
  poll();
  service_.deliver("token-a", 6, 6);
  // Both entries poll; the first reports the new message, the second shares its state.
  EXPECT_EQ(poll(), (std::vector<std::string>{kFolders, kMessages, kPrefetched, kToast, kNewMail, kFolders,
                                              kMessages}));

  // Leaving "a" out drops its state at once, before any poll. When it returns, uid 7 only forms a
  // new baseline, although it is above the earlier maximum of 6.
  watcher_.configure(config({account("b")}));
  EXPECT_FALSE(watcher_.seen_state("a"));
  watcher_.configure(config({account("a")}));
  service_.deliver("token-a", 7, 7);
  EXPECT_EQ(poll(), (std::vector<std::string>{kFolders, kMessages}));
}

TEST_F(PollTest, PollIntervals) {
  // Before any configure() a poll sends no request and returns the fixed wait for an unconfigured
  // watcher.
  EXPECT_EQ(watcher_.poll_once(*client_), kUnconfiguredPollSecs);
  EXPECT_TRUE(service_.server().requests().empty());
  // Pairs of configured and used seconds. The interval is kept within 60 to 1800: 30 becomes 60,
  // 600 stays, 3600 becomes 1800.
  const std::pair<std::uint64_t, std::uint64_t> table[] = {{0, 60},    {30, 60},     {60, 60},
                                                           {600, 600}, {1800, 1800}, {3600, 1800}};
  for (const auto& [configured, used] : table) {
    // Without accounts a poll contacts nobody, so only the returned interval is under test.
    WatchConfig with_interval = config({});
    with_interval.interval_secs = configured;
    watcher_.configure(with_interval);
    EXPECT_EQ(watcher_.poll_once(*client_), used) << configured;
  }
  EXPECT_TRUE(service_.server().requests().empty());
}

TEST_F(PollTest, AFailedMessageToastIsLoggedAndTheNextIsStillTried) {
  // Refuses two toasts: the first message toast, as 7 is the largest uid, and the summary, which
  // is recognised by the account's address as its title.
  host_->answer_toasts_with([](const Toast& toast) -> Status {
    if (toast.body == "Subject 7" || toast.title == "a@mail.test") return Error{"no notification server"};
    return success();
  });
  service_.deliver("token-a", 1, 2);
  watcher_.configure(config({account("a")}));
  poll();
  // Five new messages give toasts for 7, 6 and 5 and then a summary.
  service_.deliver("token-a", 3, 7);
  ::testing::internal::CaptureStderr();
  poll();
  const std::string logged = ::testing::internal::GetCapturedStderr();
  // One line for two refusals: the failed message toast is logged, the failed summary is not.
  EXPECT_EQ(logged, "orvanta: could not show a new-mail notification: no notification server\n");
  // The host also records the toasts it refused, so four means that every one was attempted.
  EXPECT_EQ(host_->toasts().size(), 4u);
  // Failed toasts do not hold back the new-mail event.
  EXPECT_EQ(host_->events_named(shell::core::kNewMailEvent).size(), 1u);
}

}  // namespace
}  // namespace orvanta::mail_watcher
