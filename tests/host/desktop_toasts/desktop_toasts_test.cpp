#include "host/desktop_toasts/desktop_toasts.hpp"

#include <gio/gio.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "fake_notification_service.hpp"
#include "main_loop.hpp"

namespace orvanta::host {
namespace {

using nlohmann::json;
using testing::FakeNotificationService;
using testing::run_main_loop_until;

struct Click {
  std::string activation_token;
  json extra;
};

// Toasts whose clicks and news of the service are recorded.
struct RecordedToasts {
  std::vector<Click> clicks;
  std::vector<bool> presence;
  DesktopToasts toasts{[this](const std::string& token, const json& extra) {
                         clicks.push_back({token, extra});
                       },
                       [this](bool present) { presence.push_back(present); }};

  // What the permission commands would hear now; nothing while the bus has not told.
  std::optional<bool> asked_present() {
    std::optional<bool> answer;
    toasts.ask_present([&answer](bool present) { answer = present; });
    return answer;
  }

  // Until the bus has told the toasts whether the service is there.
  bool hear_of_service() {
    return run_main_loop_until([&] { return toasts.service_present().has_value(); });
  }
  bool hear_of_service_change(bool present) {
    return run_main_loop_until([&] { return toasts.service_present() == present; });
  }
};

bool wait_for_notifications(const FakeNotificationService& service, std::size_t count) {
  return run_main_loop_until([&] { return service.notifications().size() >= count; });
}

const std::string kSubject = "Lunch <b>&</b> more";
const std::string kEscapedSubject = "Lunch &lt;b&gt;&amp;&lt;/b&gt; more";

// Whether the service reads markup decides whether a subject is escaped.
TEST(DesktopToasts, SendsTheToastAsTextWhateverTheServiceReads) {
  const struct {
    std::vector<std::string> capabilities;
    std::string body;
  } cases[] = {
      {{"body", "body-markup", "actions"}, kEscapedSubject},
      {{"body", "actions"}, kSubject},
      {{}, kSubject},
  };
  for (const auto& row : cases) {
    FakeNotificationService service(row.capabilities);
    RecordedToasts recorded;
    ASSERT_TRUE(recorded.hear_of_service_change(true));
    ASSERT_TRUE(recorded.toasts.show({"Grace", kSubject}));
    ASSERT_TRUE(wait_for_notifications(service, 1));
    const auto sent = service.notifications().front();
    EXPECT_EQ(sent.body, row.body) << row.capabilities.size();
    EXPECT_EQ(sent.summary, "Grace");
    EXPECT_EQ(sent.app_name, "Orvanta Mail");
    EXPECT_EQ(sent.actions, (std::vector<std::string>{"default", "Open"}));
    EXPECT_EQ(sent.desktop_entry, "com.orvanta.mail.desktop");
  }
}

// The service may come after the program and go again; each new one is asked what it reads (a
// program started before its notification service must not send subjects unescaped for the rest of
// its life), and while none is there a toast fails at once and the permission reads as absent.
TEST(DesktopToasts, FollowsTheServiceAsItComesAndGoes) {
  RecordedToasts recorded;
  ASSERT_TRUE(recorded.hear_of_service());
  EXPECT_EQ(recorded.asked_present(), false);
  const Status without = recorded.toasts.show({"No service yet", kSubject});
  ASSERT_FALSE(without);
  EXPECT_EQ(without.error().message, "no notification service is running on this desktop");

  {
    FakeNotificationService plain({"body"});
    ASSERT_TRUE(recorded.hear_of_service_change(true));
    EXPECT_EQ(recorded.asked_present(), true);
    ASSERT_TRUE(recorded.toasts.show({"Plain", kSubject}));
    ASSERT_TRUE(wait_for_notifications(plain, 1));
    EXPECT_EQ(plain.notifications().front().body, kSubject);
  }
  ASSERT_TRUE(recorded.hear_of_service_change(false));
  EXPECT_EQ(recorded.asked_present(), false);
  EXPECT_FALSE(recorded.toasts.show({"Gone", kSubject}));

  FakeNotificationService markup({"body", "body-markup"});
  ASSERT_TRUE(recorded.hear_of_service_change(true));
  ASSERT_TRUE(recorded.toasts.show({"Markup", kSubject}));
  ASSERT_TRUE(wait_for_notifications(markup, 1));
  EXPECT_EQ(markup.notifications().front().body, kEscapedSubject);
  EXPECT_EQ(recorded.presence, (std::vector<bool>{false, true, false, true}));
}

// The permission asked before the bus has told waits for it, and hears the first answer.
TEST(DesktopToasts, AnswersWhetherTheServiceIsThereOnceTheBusHasTold) {
  FakeNotificationService service({"body"});
  RecordedToasts recorded;
  std::vector<bool> heard;
  recorded.toasts.ask_present([&heard](bool present) { heard.push_back(present); });
  EXPECT_TRUE(heard.empty());
  ASSERT_TRUE(recorded.hear_of_service());
  EXPECT_EQ(heard, std::vector<bool>{true});
}

// A page's toast hears the service's own answer to it: taken, or refused with a reason the page
// can translate (the service's words go to standard error), and at once when there is no service.
TEST(DesktopToasts, TellsThePageWhatTheServiceAnswered) {
  const auto answer_of = [](RecordedToasts& recorded, const std::string& title) {
    std::optional<std::string> answer;
    recorded.toasts.show_answered({title, "b"}, [&answer](const Status& status) {
      answer = status ? "shown" : status.error().message;
    });
    EXPECT_TRUE(run_main_loop_until([&] { return answer.has_value(); })) << title;
    return answer.value_or("");
  };
  {
    RecordedToasts recorded;
    ASSERT_TRUE(recorded.hear_of_service());
    EXPECT_EQ(answer_of(recorded, "No service"), "no notification service is running on this desktop");
  }
  FakeNotificationService service({"body"});
  RecordedToasts recorded;
  ASSERT_TRUE(recorded.hear_of_service_change(true));
  EXPECT_EQ(answer_of(recorded, "Taken"), "shown");
  service.refuse_notifications("org.freedesktop.Notifications.Error.Refused");
  EXPECT_EQ(answer_of(recorded, "Refused"), "the notification service refused the notification");
  // The watcher's toasts are only handed over: the refusal comes later, on standard error.
  EXPECT_TRUE(recorded.toasts.show({"Handed over", "b"}));
  ASSERT_TRUE(wait_for_notifications(service, 3));
}

// Only the service's own default action on a toast it still shows is a click; the target comes
// back exactly as it was given, numbers and objects included.
TEST(DesktopToasts, HandsAClickOnAShownToastToTheClickPathWithItsTarget) {
  FakeNotificationService service({"body", "actions"});
  RecordedToasts recorded;
  ASSERT_TRUE(recorded.hear_of_service_change(true));
  const json target = {
      {"accountId", "acc-1"}, {"uid", "8"}, {"count", 3}, {"nested", {{"a", json::array({1})}}}};
  ASSERT_TRUE(recorded.toasts.show({"With target", "b", target}));
  ASSERT_TRUE(recorded.toasts.show({"Without target", "b"}));
  ASSERT_TRUE(recorded.toasts.show({"Closed later", "b", {{"k", "v"}}}));
  ASSERT_TRUE(wait_for_notifications(service, 3));

  // Sent by someone else on the bus than the service: not a click.
  gchar* address = g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
  ASSERT_NE(address, nullptr);
  GDBusConnection* stranger = g_dbus_connection_new_for_address_sync(
      address,
      static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                        G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
      nullptr, nullptr, nullptr);
  g_free(address);
  ASSERT_NE(stranger, nullptr);
  g_dbus_connection_emit_signal(stranger, nullptr, "/org/freedesktop/Notifications",
                                "org.freedesktop.Notifications", "ActionInvoked",
                                g_variant_new("(us)", 1u, "default"), nullptr);
  g_dbus_connection_flush_sync(stranger, nullptr, nullptr);
  g_object_unref(stranger);
  // Another action than the default one, a toast that is closed, one that was never ours.
  service.invoke_action(1, "reply");
  service.closed(3);
  service.click(3, "token-closed");
  service.click(99, "token-unknown");

  service.click(1, "token-1");
  service.click(2, "");
  ASSERT_TRUE(run_main_loop_until([&] { return recorded.clicks.size() >= 2; }));
  ASSERT_EQ(recorded.clicks.size(), 2u);
  EXPECT_EQ(recorded.clicks[0].activation_token, "token-1");
  EXPECT_EQ(recorded.clicks[0].extra, target);
  EXPECT_EQ(recorded.clicks[1].activation_token, "");
  EXPECT_EQ(recorded.clicks[1].extra, json::object());
}

// The targets of shown toasts are bounded: the oldest toast is closed rather than left on screen
// with a click that does nothing.
TEST(DesktopToasts, ClosesTheOldestToastBeyondTheBoundAndForgetsItsTarget) {
  FakeNotificationService service({"body", "actions"});
  RecordedToasts recorded;
  ASSERT_TRUE(recorded.hear_of_service_change(true));
  for (std::size_t i = 0; i <= kKeptToasts; ++i) {
    ASSERT_TRUE(recorded.toasts.show({"Toast " + std::to_string(i), "b", {{"index", i}}}));
  }
  ASSERT_TRUE(run_main_loop_until([&] { return !service.close_requests().empty(); }));
  EXPECT_EQ(service.close_requests(), std::vector<unsigned>{1});

  service.click(1, "");
  service.click(2, "");
  ASSERT_TRUE(run_main_loop_until([&] { return !recorded.clicks.empty(); }));
  ASSERT_EQ(recorded.clicks.size(), 1u);
  EXPECT_EQ(recorded.clicks.front().extra, (json{{"index", 1}}));
}

}  // namespace
}  // namespace orvanta::host
