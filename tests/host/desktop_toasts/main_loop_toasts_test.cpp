#include "host/desktop_toasts/main_loop_toasts.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace orvanta::host {
namespace {

using mail_watcher::Toast;
using mail_watcher::ToastPresenter;

using namespace std::chrono_literals;

// A stand-in for the main loop: one thread running posted tasks in order.
class TaskThread {
 public:
  TaskThread() : thread_([this] { run(); }) {}
  ~TaskThread() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
  }

  void post(std::function<void()> task) {
    {
      std::lock_guard lock(mutex_);
      tasks_.push_back(std::move(task));
    }
    changed_.notify_all();
  }
  std::thread::id id() const { return thread_.get_id(); }

 private:
  void run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      changed_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
      if (tasks_.empty()) return;
      auto task = std::move(tasks_.front());
      tasks_.pop_front();
      lock.unlock();
      task();
      lock.lock();
    }
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::function<void()>> tasks_;
  bool stopping_ = false;
  std::thread thread_;
};

TEST(MainLoopToasts, ShowsEachToastOnTheMainLoopAndHandsBackItsStatus) {
  TaskThread main_loop;
  std::mutex mutex;
  std::vector<std::thread::id> shown_on;
  MainLoopToasts toasts([&](std::function<void()> task) { main_loop.post(std::move(task)); },
                        [&](const Toast& toast) -> Status {
                          std::lock_guard lock(mutex);
                          shown_on.push_back(std::this_thread::get_id());
                          if (toast.title == "refused") return Error{"no notification server"};
                          return success();
                        });
  EXPECT_TRUE(toasts.show(Toast{"shown", "b"}));
  const Status refused = toasts.show(Toast{"refused", "b"});
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().message, "no notification server");
  std::lock_guard lock(mutex);
  EXPECT_EQ(shown_on, (std::vector<std::thread::id>{main_loop.id(), main_loop.id()}));
}

// A main loop that never gets to the toast (it is busy, or the program is ending) costs the watcher
// the bound, not its thread; the toast may still run later.
TEST(MainLoopToasts, GivesUpOnAStatusThatDoesNotComeWithinTheBound) {
  std::vector<std::function<void()>> stalled;
  int shown = 0;
  MainLoopToasts toasts([&](std::function<void()> task) { stalled.push_back(std::move(task)); },
                        [&](const Toast&) {
                          ++shown;
                          return success();
                        },
                        20ms);
  const Status status = toasts.show(Toast{"t", "b"});
  ASSERT_FALSE(status);
  EXPECT_EQ(status.error().message, "the main loop did not show the notification within 20 ms");
  ASSERT_EQ(stalled.size(), 1u);
  stalled.front()();
  EXPECT_EQ(shown, 1);
}

}  // namespace
}  // namespace orvanta::host
