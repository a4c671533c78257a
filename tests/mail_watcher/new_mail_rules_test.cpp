/*
 * Checks the rules behind new-mail detection on plain values, without a server or a watcher. Uids
 * are read from single messages, inbox pages are recorded into an account's seen state, and toasts
 * are built from an account, labels and a message. The record_inbox tests pass one state through
 * several calls, so an expectation depends on the calls before it and their order matters.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "mail_watcher/message_uid.hpp"
#include "mail_watcher/new_mail_toasts.hpp"
#include "mail_watcher/seen_state.hpp"

namespace orvanta::mail_watcher {
namespace {

using nlohmann::json;

// Unusable input gives an empty optional and not 0, because 0 is itself an accepted uid. A JSON
// number must be held as an integer: 1e3 is whole but parses as floating point, and so does
// 18446744073709551616, one above UINT64_MAX.
TEST(UsableUid, AcceptsIntegersAndTrimmedDecimalTextOnly) {
  const std::pair<const char*, std::optional<std::uint64_t>> table[] = {
      {R"({"uid":42})", 42},
      {R"({"uid":0})", 0},
      {R"({"uid":18446744073709551615})", UINT64_MAX},
      {R"({"uid":"42"})", 42},
      {R"({"uid":" 42 "})", 42},
      {R"({"uid":"\u00a0\t42\u3000"})", 42},
      {R"({"uid":"+42"})", 42},
      {R"({"uid":"00042"})", 42},
      {R"({"uid":"18446744073709551615"})", UINT64_MAX},
      {R"({"uid":"18446744073709551616"})", std::nullopt},
      {R"({"uid":18446744073709551616})", std::nullopt},
      {R"({"uid":"-1"})", std::nullopt},
      {R"({"uid":-1})", std::nullopt},
      {R"({"uid":"+"})", std::nullopt},
      {R"({"uid":"++1"})", std::nullopt},
      {R"({"uid":""})", std::nullopt},
      {R"({"uid":"4.2"})", std::nullopt},
      {R"({"uid":"4 2"})", std::nullopt},
      {R"({"uid":1.5})", std::nullopt},
      {R"({"uid":1e3})", std::nullopt},
      {R"({"uid":null})", std::nullopt},
      {R"({"id":42})", std::nullopt},
      {"42", std::nullopt},
  };
  // The last row is a bare number, not an object; it too must give an empty result, since an
  // exception would fail the test.
  for (const auto& [message, uid] : table) EXPECT_EQ(usable_uid(json::parse(message)), uid) << message;
}

// Gives a braced list a concrete type, so that a call can mix numbers with std::nullopt, which
// stands for a message without a usable uid.
std::vector<std::optional<std::uint64_t>> uids(std::initializer_list<std::optional<std::uint64_t>> list) {
  return list;
}

// Keeps the order of the result, so that comparisons also check the sorting.
std::vector<std::uint64_t> new_uids(const std::vector<NewUid>& fresh) {
  std::vector<std::uint64_t> result;
  for (const auto& message : fresh) result.push_back(message.uid);
  return result;
}

TEST(RecordInbox, BaselineThenDetectionLargestFirst) {
  AccountSeenState state;
  // An empty state takes its first page as a baseline: nothing is reported, and the entry without
  // a uid is skipped.
  EXPECT_TRUE(record_inbox(state, uids({30, 20, std::nullopt, 10})).empty());
  EXPECT_EQ(state, (AccountSeenState{{30, 20, 10}, 30}));

  // 25 was never seen but lies below the maximum (moved back into the inbox): not new.
  const auto fresh = record_inbox(state, uids({31, 25, 33, 30, std::nullopt, 33}));
  // Only uids above the old maximum 30 count. The repeated 33 is reported twice.
  EXPECT_EQ(new_uids(fresh), (std::vector<std::uint64_t>{33, 33, 31}));
  EXPECT_EQ(fresh[0].index, 2u);  // equal uids keep their list order
  EXPECT_EQ(fresh[1].index, 5u);
  // New uids are appended in reported order, duplicates included; 25 is not added.
  EXPECT_EQ(state, (AccountSeenState{{30, 20, 10, 33, 33, 31}, 33}));
  EXPECT_TRUE(record_inbox(state, uids({33, 31})).empty());
}

// A page maximum of 7 below the recorded 500 replaces the state instead of merging with it.
TEST(RecordInbox, LowerMaximumOrNoUsableUidRecordsABaselineAgain) {
  AccountSeenState state{{500, 400}, 500};
  EXPECT_TRUE(record_inbox(state, uids({7, 5})).empty());
  EXPECT_EQ(state, (AccountSeenState{{7, 5}, 7}));

  // With no usable uid the state stays empty, so the following page is a baseline too: 9 is not
  // reported although it exceeds 0.
  AccountSeenState unusable;
  EXPECT_TRUE(record_inbox(unusable, uids({std::nullopt})).empty());
  EXPECT_EQ(unusable, (AccountSeenState{{}, 0}));
  EXPECT_TRUE(record_inbox(unusable, uids({9})).empty());
  EXPECT_EQ(unusable.max_uid, 9u);
}

TEST(RecordInbox, BaselineKeepsFourHundredAndTheSeenListIsCutToItsLastTwoHundred) {
  std::vector<std::optional<std::uint64_t>> page;
  // Gives 500 uids, 1000 down to 501; the baseline keeps the first 400, which end at 601.
  for (std::uint64_t uid = 1000; uid > 500; --uid) page.push_back(uid);
  AccountSeenState state;
  record_inbox(state, page);
  ASSERT_EQ(state.seen_uids.size(), 400u);
  EXPECT_EQ(state.seen_uids.front(), 1000u);
  EXPECT_EQ(state.seen_uids.back(), 601u);

  // 400 seen uids and one new one: 401, cut to the last 200, the new uid last.
  EXPECT_EQ(new_uids(record_inbox(state, uids({1001}))), (std::vector<std::uint64_t>{1001}));
  ASSERT_EQ(state.seen_uids.size(), 200u);
  // The last 200 of 401 are 199 old uids, 799 down to 601, and then 1001.
  EXPECT_EQ(state.seen_uids.front(), 799u);
  EXPECT_EQ(state.seen_uids.back(), 1001u);
}

// The exact comparisons of `extra` below show that the token and the notify flag stay out of a
// toast.
const WatchAccount kAccount{"acc-1", "me@mail.test", "tok", true};

// The title falls back from the trimmed name to the trimmed address and then to a label; the body
// falls back from the subject to a label. Values that are not text count as absent, and a `from`
// given as plain text is not parsed.
TEST(MessageToast, TitleBodyAndTarget) {
  const WatchLabels labels{"NEW", "NONE", "{count}"};
  struct Row {
    const char* message;
    const char* title;
    const char* body;
  };
  const Row table[] = {
      {R"({"from":{"name":"  Ann  ","address":"a@x"},"subject":" Hi "})", "Ann", "Hi"},
      {R"({"from":{"name":"  ","address":" a@x "},"subject":"Hi"})", "a@x", "Hi"},
      {R"({"from":{"name":5,"address":""},"subject":"Hi"})", "NEW", "Hi"},
      {R"({"from":"Ann <a@x>","subject":"\u2003"})", "NEW", "NONE"},
      {R"({"subject":7})", "NEW", "NONE"},
  };
  for (const auto& row : table) {
    const Toast toast = message_toast(kAccount, labels, 42, json::parse(row.message));
    EXPECT_EQ(toast.title, row.title) << row.message;
    EXPECT_EQ(toast.body, row.body) << row.message;
    // The uid is passed as text, and `from` and `subject` hold the texts shown, fallback labels
    // included.
    EXPECT_EQ(toast.extra, (json{{"accountId", "acc-1"},
                                 {"email", "me@mail.test"},
                                 {"folder", "INBOX"},
                                 {"uid", "42"},
                                 {"from", row.title},
                                 {"subject", row.body}}))
        << row.message;
  }
  // A uuid is taken over only when it is text; otherwise the key is left out.
  EXPECT_EQ(message_toast(kAccount, labels, 7, json::parse(R"({"uuid":"u-7"})")).extra["uuid"], "u-7");
  EXPECT_FALSE(message_toast(kAccount, labels, 7, json::parse(R"({"uuid":7})")).extra.contains("uuid"));
}

// A summary stands for several messages, so its extra has no uid, and a label without a
// placeholder is used as it is.
TEST(SummaryToast, ReplacesEveryPlaceholder) {
  const Toast toast = summary_toast(kAccount, WatchLabels{"", "", "{count} new, {count} in all"}, 7);
  EXPECT_EQ(toast.title, "me@mail.test");
  EXPECT_EQ(toast.body, "7 new, 7 in all");
  EXPECT_EQ(toast.extra, (json{{"accountId", "acc-1"}, {"email", "me@mail.test"}, {"folder", "INBOX"}}));
  EXPECT_EQ(summary_toast(kAccount, WatchLabels{"", "", "Mail!"}, 4).body, "Mail!");
}

}  // namespace
}  // namespace orvanta::mail_watcher
