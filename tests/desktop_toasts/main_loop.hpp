#pragma once

#include <gio/gio.h>

#include <chrono>
#include <functional>
#include <thread>

namespace orvanta::host::testing {

// Runs the default main context (this thread's main loop) until `done`; false when `bound` passed
// first (a bound for a hang, not a measure).
inline bool run_main_loop_until(const std::function<bool()>& done,
                                std::chrono::seconds bound = std::chrono::seconds(10)) {
  const auto deadline = std::chrono::steady_clock::now() + bound;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// Posts to the default main context, as the program's application handle does.
inline void post_to_main_loop(std::function<void()> task) {
  g_idle_add_full(
      G_PRIORITY_DEFAULT,
      +[](gpointer data) {
        (*static_cast<std::function<void()>*>(data))();
        return G_SOURCE_REMOVE;
      },
      new std::function<void()>(std::move(task)),
      +[](gpointer data) { delete static_cast<std::function<void()>*>(data); });
}

}  // namespace orvanta::host::testing
