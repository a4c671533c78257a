#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <string>
#include <vector>

#include "fake_notification_service.hpp"
#include "host/desktop_toasts/desktop_toasts.hpp"
#include "host/desktop_toasts/main_loop_toasts.hpp"
#include "main_loop.hpp"

namespace orvanta::host {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using testing::FakeNotificationService;
using testing::post_to_main_loop;
using testing::run_main_loop_until;

// What the main loop did on each turn of a repeating source while the service sat on our calls.
struct LoopWitness {
  const FakeNotificationService& service;
  NativeCommandServices& commands;
  int turns_before_the_service_had_the_toasts = 0;
  int turns_while_it_sat_on_them = 0;
  std::vector<std::string> answers;

  void turn() {
    const auto received = service.notifications().size();
    if (service.unanswered() > 0 && received == 0) ++turns_before_the_service_had_the_toasts;
    if (service.unanswered() > 0 && received == 2) ++turns_while_it_sat_on_them;
    dispatch_native_command("notification_auth_status", json::object(), commands,
                            [this](const shell::core::InvokeReply& reply) {
                              answers.push_back(reply ? reply->dump() : reply.error().message);
                            });
  }
};

// A service that answers every call 20 s late (the bus's own time-out is 25 s): the window's main
// loop keeps turning and answering commands all along, the watcher gets its toast's status without
// waiting for the service, and both toasts still reach the service, in order. A call that waited on
// the main loop would leave no turn before the service had the toasts (the capability question),
// or none while it sat on them (the Notify calls).
TEST(DesktopToasts, KeepsTheMainLoopTurningWhileASlowServiceSitsOnItsCalls) {
  FakeNotificationService service({"body", "actions"}, 20s);
  DesktopToasts toasts([](const std::string&, const json&) {});
  ASSERT_TRUE(run_main_loop_until([&] { return toasts.service_present() == true; }));
  mail_watcher::Watcher watcher;
  const shell::core::UrlScope scope;
  NativeCommandServices commands{watcher, toasts, toasts, scope};
  LoopWitness witness{service, commands, 0, 0, {}};
  const guint turns = g_timeout_add(
      10,
      +[](gpointer data) -> gboolean {
        static_cast<LoopWitness*>(data)->turn();
        return G_SOURCE_CONTINUE;
      },
      &witness);

  ASSERT_TRUE(toasts.show({"From the page", "b"}));
  MainLoopToasts watcher_toasts(post_to_main_loop,
                                [&](const mail_watcher::Toast& toast) { return toasts.show(toast); });
  auto from_watcher = std::async(std::launch::async, [&] {
    return watcher_toasts.show({"From the watcher", "New mail"});
  });
  ASSERT_TRUE(run_main_loop_until([&] { return from_watcher.wait_for(0s) == std::future_status::ready; }));
  EXPECT_TRUE(from_watcher.get());
  EXPECT_TRUE(service.notifications().empty()) << "the watcher's status came only after the service";

  ASSERT_TRUE(run_main_loop_until([&] { return witness.turns_while_it_sat_on_them > 0; }, 60s));
  g_source_remove(turns);
  EXPECT_GT(witness.turns_before_the_service_had_the_toasts, 0);
  ASSERT_EQ(service.notifications().size(), 2u);
  EXPECT_EQ(service.notifications()[0].summary, "From the page");
  EXPECT_EQ(service.notifications()[1].summary, "From the watcher");
  for (const auto& answer : witness.answers) EXPECT_EQ(answer, R"("authorized")");
}

}  // namespace
}  // namespace orvanta::host
