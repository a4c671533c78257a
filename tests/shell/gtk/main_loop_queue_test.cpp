#include "shell/gtk/main_loop_queue.hpp"

#include <glib.h>
#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace orvanta::shell {
namespace {

// Host events are posted from the watcher, HTTP and notification threads: each thread's tasks
// must run on the main loop in the order that thread posted them, and none may be lost.
TEST(MainLoopQueue, RunsEveryTaskInPostingOrderFromManyThreads) {
  constexpr int kThreads = 4;
  constexpr int kTasksEach = 2000;
  MainLoopQueue queue;
  GMainLoop* loop = g_main_loop_new(nullptr, FALSE);
  std::vector<std::vector<int>> seen(kThreads);
  int done = 0;

  std::vector<std::thread> posters;
  for (int t = 0; t < kThreads; ++t) {
    posters.emplace_back([&, t] {
      for (int i = 0; i < kTasksEach; ++i) {
        queue.post([&, t, i] {
          seen[static_cast<std::size_t>(t)].push_back(i);
          if (++done == kThreads * kTasksEach) g_main_loop_quit(loop);
        });
      }
    });
  }
  // Tasks posted from the main loop itself run after those already queued.
  std::vector<int> main_order;
  queue.post([&] {
    queue.post([&] { main_order.push_back(2); });
    main_order.push_back(1);
  });
  g_main_loop_run(loop);
  for (auto& poster : posters) poster.join();
  while (g_main_context_iteration(nullptr, FALSE)) {
  }
  g_main_loop_unref(loop);

  for (const auto& order : seen) {
    ASSERT_EQ(order.size(), static_cast<std::size_t>(kTasksEach));
    for (int i = 0; i < kTasksEach; ++i) ASSERT_EQ(order[static_cast<std::size_t>(i)], i);
  }
  EXPECT_EQ(main_order, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace orvanta::shell
