/*
 * Repeats a tick that polls on request or at a deadline, with time and sleep taken from the
 * injected clock.
 */
#include "mail_watcher/poll_loop.hpp"

#include <thread>
#include <utility>

namespace orvanta::mail_watcher {

SteadyTickClock::time_point SteadyTickClock::now() { return std::chrono::steady_clock::now(); }

void SteadyTickClock::sleep_for(std::chrono::milliseconds duration) { std::this_thread::sleep_for(duration); }

PollLoop::PollLoop(Watcher& watcher, std::function<std::uint64_t()> poll, TickClock& clock)
    : watcher_(watcher), poll_(std::move(poll)), clock_(clock), deadline_(clock.now()) {}

bool PollLoop::tick() {
  // Taken before the deadline test, so a request pending when a poll is due is served by that same
  // poll.
  const bool requested = watcher_.take_poll_now_request();
  if (!requested && clock_.now() < deadline_) return false;
  const std::uint64_t wait_secs = poll_();
  // Set after requested polls too: a poll that ends at 100 s and returns 60 moves the deadline to
  // 160 s.
  deadline_ = clock_.now() + std::chrono::seconds(static_cast<std::chrono::seconds::rep>(wait_secs));
  return true;
}

void PollLoop::run() {
  for (;;) {
    tick();
    clock_.sleep_for(kTick);
  }
}

}  // namespace orvanta::mail_watcher
