#pragma once

#include <memory>
#include <string_view>

#include "mail_watcher/set_once.hpp"
#include "mail_watcher/toast.hpp"

namespace orvanta::mail_watcher {

// The failure of a toast before the program's toast code is set up (the page shows this text).
inline constexpr std::string_view kToastsNotInitialized = "Windows notifications not initialized";

// The program's one path to the desktop's toasts, taken on the main thread (the watcher's toasts
// reach it through the main loop). Until the set-up step installs the presenter, every toast fails
// with the text the page knows for that case.
class ToastGate final : public ToastPresenter {
 public:
  // First installation wins; later ones are refused (false).
  bool install(std::shared_ptr<ToastPresenter> presenter);
  Status show(const Toast& toast) override;

 private:
  SetOnce<std::shared_ptr<ToastPresenter>> presenter_;
};

// The process-wide gate, created on first use and never destroyed.
ToastGate& toast_gate();

}  // namespace orvanta::mail_watcher
