#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "poll_fixture.hpp"
#include "shell/core/host_events.hpp"

namespace orvanta::mail_watcher {
namespace {

using namespace std::chrono_literals;
using testing::account;
using testing::PollTest;

// The main thread's commands must never wait for a poll that waits for the network: while a poll
// hangs inside its request, configure, session loss and poll-now all return. The deadline is
// generous; only a wait for the hanging poll (which the server holds for a minute) runs past it.
TEST_F(PollTest, ConfigureAndSessionLossDoNotWaitForAHangingPoll) {
  constexpr auto kDeadline = 10s;
  service_.deliver("token-a", 1, 3);
  service_.deliver("token-b", 1, 3);
  service_.server().route("/api/mail/messages?folder=INBOX&page=1",
                          [this](const httplib::Request&, httplib::Response& response) {
                            service_.server().hold(60s);
                            response.status = 500;
                          });
  watcher_.configure(config({account("a"), account("b")}));
  // The poll's requests outlast the deadline, so that a command waiting for one would miss it.
  const auto patient = client_with_timeout(120s);
  auto poll = std::async(std::launch::async, [&] { return watcher_.poll_once(*patient); });
  ASSERT_TRUE(service_.server().wait_until_holding());

  auto configured = std::async(std::launch::async, [this] {
    watcher_.configure(config({account("b")}));
    watcher_.request_poll_now();
  });
  auto lost = std::async(std::launch::async, [this] { watcher_.report_session_lost("b"); });
  const bool configure_returned = configured.wait_for(kDeadline) == std::future_status::ready;
  const bool session_loss_returned = lost.wait_for(kDeadline) == std::future_status::ready;
  const bool poll_still_hanging = poll.wait_for(0s) == std::future_status::timeout;
  // Let the poll go before anything can fail, so that a failure does not wait for it as well.
  service_.server().release_held();
  EXPECT_TRUE(configure_returned);
  EXPECT_TRUE(session_loss_returned);
  EXPECT_TRUE(poll_still_hanging);

  EXPECT_EQ(watcher_.current_config()->accounts.size(), 1u);
  EXPECT_EQ(host_->events_named(shell::core::kSessionLostEvent).size(), 1u);
  EXPECT_TRUE(watcher_.take_poll_now_request());
  EXPECT_EQ(poll.get(), 300u);
}

}  // namespace
}  // namespace orvanta::mail_watcher
