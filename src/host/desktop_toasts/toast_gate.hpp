#pragma once

#include <functional>
#include <memory>

#include "base/set_once.hpp"
#include "host/native_commands.hpp"
#include "mail_watcher/toast.hpp"

namespace orvanta::host {

// The desktop's toasts as the gate hands them on: the watcher's, which only need handing over, and
// the page's, whose command waits for the notification service's answer.
class DesktopToastService : public mail_watcher::ToastPresenter, public AnsweredToasts {};

// The program's one path to the desktop's toasts, taken on the main thread (the watcher's toasts
// reach it through the main loop). Until the set-up step installs the service, every toast fails
// with the text the page knows for that case.
class ToastGate final : public mail_watcher::ToastPresenter, public AnsweredToasts {
 public:
  // First installation wins; later ones are refused (false).
  bool install(std::shared_ptr<DesktopToastService> service);
  Status show(const mail_watcher::Toast& toast) override;
  void show_answered(const mail_watcher::Toast& toast, std::function<void(const Status&)> answered) override;

 private:
  SetOnce<std::shared_ptr<DesktopToastService>> service_;
};

// The process-wide gate, created on first use and never destroyed.
ToastGate& toast_gate();

}  // namespace orvanta::host
