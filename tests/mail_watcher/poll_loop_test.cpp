#include "mail_watcher/poll_loop.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace orvanta::mail_watcher {
namespace {

using namespace std::chrono_literals;

class FakeClock final : public TickClock {
 public:
  time_point now() override { return now_; }
  void sleep_for(std::chrono::milliseconds duration) override { now_ += duration; }
  void advance(std::chrono::milliseconds duration) { now_ += duration; }

 private:
  time_point now_{};
};

// Runs the loop's ticks with their 500 ms sleeps; each poll takes `poll_duration` of fake time.
class PollLoopTest : public ::testing::Test {
 protected:
  std::vector<int> run_ticks(int ticks) {
    std::vector<int> polled_at;
    for (int i = 0; i < ticks; ++i) {
      if (loop_.tick()) polled_at.push_back(i);
      clock_.sleep_for(kTick);
    }
    return polled_at;
  }

  FakeClock clock_;
  Watcher watcher_;
  std::chrono::milliseconds poll_duration_{0};
  std::uint64_t wait_secs_ = 60;
  int polls_ = 0;
  PollLoop loop_{watcher_,
                 [this] {
                   ++polls_;
                   clock_.advance(poll_duration_);
                   return wait_secs_;
                 },
                 clock_};
};

TEST_F(PollLoopTest, PollsAtOnceThenWhenTheDeadlineHasPassed) {
  // 60 s are 120 ticks: the first tick polls, the next poll is at tick 120.
  EXPECT_EQ(run_ticks(241), (std::vector<int>{0, 120, 240}));
}

TEST_F(PollLoopTest, TheIntervalCountsFromTheEndOfThePoll) {
  // The first poll ends at 5 s, so the next is due at 65 s: tick 120 (5 s + 120 x 0.5 s), not
  // tick 110 as it would be if the interval were counted from the start of the poll.
  poll_duration_ = 5s;
  EXPECT_EQ(run_ticks(122), (std::vector<int>{0, 120}));
}

TEST_F(PollLoopTest, APollNowRequestIsServedAtTheNextTickOnce) {
  wait_secs_ = kUnconfiguredPollSecs;
  EXPECT_EQ(run_ticks(1), (std::vector<int>{0}));
  EXPECT_TRUE(run_ticks(10).empty());
  watcher_.configure(WatchConfig{});
  watcher_.request_poll_now();  // folds into the request of the configuration
  EXPECT_EQ(run_ticks(10), (std::vector<int>{0}));
  EXPECT_EQ(polls_, 2);
}

TEST_F(PollLoopTest, ARequestDuringAPollIsServedAtTheTickAfterIt) {
  PollLoop loop(
      watcher_,
      [this] {
        ++polls_;
        if (polls_ == 1) watcher_.request_poll_now();  // arrives while the poll runs
        return std::uint64_t{1800};
      },
      clock_);
  EXPECT_TRUE(loop.tick());
  clock_.sleep_for(kTick);
  EXPECT_TRUE(loop.tick());
  clock_.sleep_for(kTick);
  EXPECT_FALSE(loop.tick());
  EXPECT_EQ(polls_, 2);
}

}  // namespace
}  // namespace orvanta::mail_watcher
