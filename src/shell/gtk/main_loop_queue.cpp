#include "shell/gtk/main_loop_queue.hpp"

#include <glib.h>

namespace orvanta::shell {

MainLoopQueue::~MainLoopQueue() {
  std::lock_guard lock(mutex_);
  if (source_ != 0) g_source_remove(source_);
}

void MainLoopQueue::post(std::function<void()> task) {
  std::lock_guard lock(mutex_);
  tasks_.push_back(std::move(task));
  if (source_ == 0) source_ = g_idle_add_full(G_PRIORITY_DEFAULT, &MainLoopQueue::drain, this, nullptr);
}

int MainLoopQueue::drain(void* self) {
  auto& queue = *static_cast<MainLoopQueue*>(self);
  std::deque<std::function<void()>> batch;
  {
    std::lock_guard lock(queue.mutex_);
    batch.swap(queue.tasks_);
    queue.source_ = 0;
  }
  // Tasks posted while this batch runs go to a fresh source and so run after it.
  for (auto& task : batch) task();
  return G_SOURCE_REMOVE;
}

}  // namespace orvanta::shell
