#include "host/desktop_toasts/main_loop_toasts.hpp"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

namespace orvanta::host {

namespace {

// Shared by the waiting thread and the posted task, which may run after the wait gave up.
struct PendingStatus {
  std::mutex mutex;
  std::condition_variable answered;
  std::optional<Status> status;  // guarded by mutex
};

}  // namespace

MainLoopToasts::MainLoopToasts(Post post, Show show_on_main_loop, std::chrono::milliseconds bound)
    : post_(std::move(post)), show_(std::move(show_on_main_loop)), bound_(bound) {}

Status MainLoopToasts::show(const mail_watcher::Toast& toast) {
  auto pending = std::make_shared<PendingStatus>();
  post_([pending, show = show_, toast] {
    Status status = show(toast);
    std::lock_guard lock(pending->mutex);
    pending->status = std::move(status);
    pending->answered.notify_all();
  });
  std::unique_lock lock(pending->mutex);
  if (!pending->answered.wait_for(lock, bound_, [&] { return pending->status.has_value(); })) {
    return Error{"the main loop did not show the notification within " + std::to_string(bound_.count()) +
                 " ms"};
  }
  return std::move(*pending->status);
}

}  // namespace orvanta::host
