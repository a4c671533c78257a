#pragma once

#include <deque>
#include <functional>
#include <mutex>

namespace orvanta::shell {

// Runs tasks on the GLib main loop in exactly the order they were posted, from any thread.
// GLib gives no ordering promise between separate idle sources, so all tasks share one queue
// drained by a single idle source.
class MainLoopQueue {
 public:
  MainLoopQueue() = default;
  MainLoopQueue(const MainLoopQueue&) = delete;
  MainLoopQueue& operator=(const MainLoopQueue&) = delete;
  ~MainLoopQueue();

  void post(std::function<void()> task);

 private:
  static int drain(void* self);

  std::mutex mutex_;
  std::deque<std::function<void()>> tasks_;
  unsigned source_ = 0;  // the pending idle source, 0 when none
};

}  // namespace orvanta::shell
