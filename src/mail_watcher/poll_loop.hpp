#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

#include "mail_watcher/watcher.hpp"

namespace orvanta::mail_watcher {

// The monotonic time and the sleep of the watcher thread, replaceable in tests.
class TickClock {
 public:
  using time_point = std::chrono::steady_clock::time_point;
  virtual ~TickClock() = default;
  virtual time_point now() = 0;
  virtual void sleep_for(std::chrono::milliseconds duration) = 0;
};

class SteadyTickClock final : public TickClock {
 public:
  time_point now() override;
  void sleep_for(std::chrono::milliseconds duration) override;
};

inline constexpr std::chrono::milliseconds kTick{500};

// The watcher thread's schedule: every tick it polls when a poll-now request is pending or the
// deadline has passed; the deadline is counted from the end of a poll.
class PollLoop {
 public:
  // `poll` runs one poll and returns the seconds to the next regular one.
  PollLoop(Watcher& watcher, std::function<std::uint64_t()> poll, TickClock& clock);

  // One tick without its sleep; true when it polled. The first tick after construction polls.
  bool tick();
  // Ticks and sleeps for ever.
  [[noreturn]] void run();

 private:
  Watcher& watcher_;
  std::function<std::uint64_t()> poll_;
  TickClock& clock_;
  TickClock::time_point deadline_;
};

}  // namespace orvanta::mail_watcher
