#pragma once

#include <chrono>
#include <functional>

#include "mail_watcher/toast.hpp"

namespace orvanta::host {

// How long the watcher waits for the main loop to show its toast before it gives up on the status.
inline constexpr std::chrono::seconds kMainLoopToastBound{30};

// The watcher thread's toasts. The desktop's toasts may be touched from the main thread only, so each
// toast is posted to the main loop and shown there; the caller waits, at most `bound`, for the status
// (which the watcher logs) and holds no lock meanwhile. Never call it on the main loop's own thread:
// it would wait for a task that only that thread can run.
class MainLoopToasts final : public mail_watcher::ToastPresenter {
 public:
  // Runs a task on the main loop, after those posted before it.
  using Post = std::function<void(std::function<void()>)>;
  // Shows a toast; called on the main loop only.
  using Show = std::function<Status(const mail_watcher::Toast&)>;

  MainLoopToasts(Post post, Show show_on_main_loop, std::chrono::milliseconds bound = kMainLoopToastBound);

  Status show(const mail_watcher::Toast& toast) override;

 private:
  Post post_;
  Show show_;
  std::chrono::milliseconds bound_;
};

}  // namespace orvanta::host
