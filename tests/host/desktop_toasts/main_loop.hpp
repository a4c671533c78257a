#pragma once

#include <gio/gio.h>

#include <chrono>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace orvanta::host::testing {

// Runs the default main context (this thread's main loop) until `done`; false when `bound` passed
// first (a bound for a hang that a loaded machine meets, not a measure).
inline bool run_main_loop_until(const std::function<bool()>& done,
                                std::chrono::seconds bound = std::chrono::seconds(60)) {
  const auto deadline = std::chrono::steady_clock::now() + bound;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// Posts to the default main context, as the program's application handle does. The tasks wait in a
// queue under a lock of our own, which ThreadSanitizer sees (it does not see GLib's).
inline void post_to_main_loop(std::function<void()> task) {
  static std::mutex mutex;
  static std::deque<std::function<void()>> tasks;
  {
    std::lock_guard lock(mutex);
    tasks.push_back(std::move(task));
  }
  g_idle_add(
      +[](gpointer) -> gboolean {
        std::function<void()> next;
        {
          std::lock_guard lock(mutex);
          next = std::move(tasks.front());
          tasks.pop_front();
        }
        next();
        return G_SOURCE_REMOVE;
      },
      nullptr);
}

}  // namespace orvanta::host::testing
