#pragma once

#include <memory>

#include "base/set_once.hpp"
#include "mail_watcher/toast.hpp"

namespace orvanta::host {

// The program's one path to the desktop's toasts, taken on the main thread (the watcher's toasts
// reach it through the main loop). Until the set-up step installs the presenter, every toast fails
// with the text the page knows for that case.
class ToastGate final : public mail_watcher::ToastPresenter {
 public:
  // First installation wins; later ones are refused (false).
  bool install(std::shared_ptr<mail_watcher::ToastPresenter> presenter);
  Status show(const mail_watcher::Toast& toast) override;

 private:
  SetOnce<std::shared_ptr<mail_watcher::ToastPresenter>> presenter_;
};

// The process-wide gate, created on first use and never destroyed.
ToastGate& toast_gate();

}  // namespace orvanta::host
