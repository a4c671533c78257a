#include "host/program/libnotify_toasts.hpp"

#include <gio/gio.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "fake_notification_service.hpp"
#include "mail_watcher/main_loop_toasts.hpp"

namespace orvanta::host {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using testing::FakeNotificationService;

// Each test process gets a session bus of its own, on which no notification service runs until a
// test starts one.
class PrivateSessionBus final : public ::testing::Environment {
 public:
  void SetUp() override {
    bus_ = g_test_dbus_new(G_TEST_DBUS_NONE);
    g_test_dbus_up(bus_);
  }
  void TearDown() override {
    // libnotify keeps its connection for the life of the process, and the last reference to the
    // bus object would wait for that connection to go: stop the bus and leave the object be.
    g_test_dbus_stop(bus_);
  }

 private:
  GTestDBus* bus_ = nullptr;
};
const auto* const kBus = ::testing::AddGlobalTestEnvironment(new PrivateSessionBus);

// Runs the default main context (this thread's main loop) until `done`, at most a minute (a bound
// a loaded machine meets; it ends as soon as `done` holds).
bool run_main_loop_until(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

// libnotify addresses the service by the owner its connection last heard of, and hears of a new one
// on the main loop: a round trip to the bus puts the news of a service started before it into the
// main context, and the main loop takes it in.
void let_the_main_loop_hear_of_the_service() {
  GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
  ASSERT_NE(bus, nullptr);
  GVariant* id = g_dbus_connection_call_sync(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                             "org.freedesktop.DBus", "GetId", nullptr, nullptr,
                                             G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr);
  if (id != nullptr) g_variant_unref(id);
  g_object_unref(bus);
  while (g_main_context_iteration(nullptr, FALSE)) {
  }
}

// Posts to the default main context, as the program's application handle does.
void post_to_main_loop(std::function<void()> task) {
  g_idle_add_full(
      G_PRIORITY_DEFAULT,
      +[](gpointer data) {
        (*static_cast<std::function<void()>*>(data))();
        return G_SOURCE_REMOVE;
      },
      new std::function<void()>(std::move(task)),
      +[](gpointer data) { delete static_cast<std::function<void()>*>(data); });
}

void ignore_click(const std::string&, const json&) {}

const std::string kSubject = "Lunch <b>&</b> more";
const std::string kEscapedSubject = "Lunch &lt;b&gt;&amp;&lt;/b&gt; more";

// Whether the service reads markup decides whether a subject is escaped; a service that did not
// answer is asked again at the next toast (a program started before its notification service must
// not send subjects unescaped for the rest of its life).
TEST(LibnotifyToasts, EscapesTheBodyForAServiceThatReadsMarkupOnceOneHasAnswered) {
  LibnotifyToasts toasts(ignore_click);
  EXPECT_FALSE(toasts.show({"No service yet", kSubject}));

  FakeNotificationService service({"body", "body-markup", "actions"});
  let_the_main_loop_hear_of_the_service();
  EXPECT_TRUE(toasts.show({"Service up", kSubject}));
  EXPECT_EQ(service.bodies(), std::vector<std::string>{kEscapedSubject});
}

TEST(LibnotifyToasts, SendsTheBodyAsItIsToAServiceThatReadsNoMarkup) {
  const std::vector<std::string> capability_sets[] = {{"body", "actions"}, {}};
  for (const auto& capabilities : capability_sets) {
    LibnotifyToasts toasts(ignore_click);
    FakeNotificationService service(capabilities);
    let_the_main_loop_hear_of_the_service();
    EXPECT_TRUE(toasts.show({"Plain", kSubject}));
    EXPECT_EQ(service.bodies(), std::vector<std::string>{kSubject}) << capabilities.size();
  }
}

// All libnotify work happens on the main thread: the watcher's toast waits for the main loop, and
// the main thread's commands never wait for the watcher. The service holds the watcher's toast (a
// slow notification service); if a command had to wait for it, the service would have to give up
// holding first.
TEST(LibnotifyToasts, CommandsAnswerWhileAToastFromTheWatcherIsPending) {
  FakeNotificationService service({"body", "actions"}, "From the watcher");
  let_the_main_loop_hear_of_the_service();
  LibnotifyToasts toasts(ignore_click);
  LibnotifyProbe probe;
  mail_watcher::Watcher watcher;
  const UrlScope scope;
  NativeCommandServices services{watcher, toasts, probe, scope};
  std::atomic<int> posted{0};
  mail_watcher::MainLoopToasts watcher_toasts(
      [&](std::function<void()> task) {
        ++posted;
        post_to_main_loop(std::move(task));
      },
      [&](const mail_watcher::Toast& toast) { return toasts.show(toast); });

  auto from_watcher = std::async(std::launch::async, [&] {
    return watcher_toasts.show({"From the watcher", "New mail"});
  });
  // Pending: handed to the main loop (or, were libnotify used on the watcher's thread, held by the
  // service).
  ASSERT_TRUE(run_main_loop_until([&] { return posted > 0 || service.held() > 0; }));

  const std::pair<const char*, const char*> commands[] = {
      {"notification_auth_status", R"("authorized")"},
      {"request_notification_auth", R"("authorized")"},
      {"show_native_notification", "null"},
  };
  const InvokeArgs args(json{{"payload", {{"title", "From the page"}, {"body", "b"}}}});
  for (const auto& [command, answer] : commands) {
    const auto reply = dispatch_native_command(command, args, services);
    ASSERT_TRUE(reply) << command << ": " << reply.error().message;
    EXPECT_EQ(reply->dump(), answer) << command;
  }
  EXPECT_FALSE(service.gave_up_holding());
  EXPECT_EQ(from_watcher.wait_for(0s), std::future_status::timeout);

  service.release();
  ASSERT_TRUE(run_main_loop_until([&] { return from_watcher.wait_for(0s) == std::future_status::ready; }));
  EXPECT_TRUE(from_watcher.get());
  // The watcher's toast was shown by the main loop, after the command's.
  EXPECT_EQ(service.summaries(), (std::vector<std::string>{"From the page", "From the watcher"}));
}

}  // namespace
}  // namespace orvanta::host
