#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "poll_fixture.hpp"

namespace orvanta::mail_watcher {
namespace {

using namespace std::chrono_literals;
using testing::account;
using testing::PollTest;

// The main thread's commands must never wait for a poll that waits for the network.
TEST_F(PollTest, ConfigureAndSessionLossDoNotWaitForAHangingPoll) {
  service_.deliver("token-a", 1, 3);
  service_.server().route("/api/mail/messages?folder=INBOX&page=1",
                          [this](const httplib::Request&, httplib::Response& response) {
                            service_.server().hold(20s);
                            response.status = 500;
                          });
  watcher_.configure(config({account("a"), account("b")}));
  auto poll = std::async(std::launch::async, [this] { return watcher_.poll_once(*client_); });
  ASSERT_TRUE(service_.server().wait_until_holding());

  watcher_.configure(config({account("b")}));
  watcher_.request_poll_now();
  EXPECT_EQ(watcher_.current_config()->accounts.size(), 1u);
  EXPECT_TRUE(watcher_.take_poll_now_request());
  // Still hanging: everything above ran while the poll was inside its request.
  EXPECT_EQ(poll.wait_for(0s), std::future_status::timeout);

  service_.server().release_held();
  EXPECT_EQ(poll.get(), 300u);
}

}  // namespace
}  // namespace orvanta::mail_watcher
