/*
 * Forwards toasts to a presenter that is stored once, and answers with an error until then.
 */
#include "host/toast_gate.hpp"

#include "base/never_destroyed.hpp"

namespace orvanta::host {

bool ToastGate::install(std::shared_ptr<mail_watcher::ToastPresenter> presenter) {
  // A null would use up the only installation and then be dereferenced by `show`.
  if (!presenter) return false;
  return presenter_.set(std::move(presenter));
}

Status ToastGate::show(const mail_watcher::Toast& toast) {
  const auto* presenter = presenter_.get();
  if (presenter == nullptr) return Error{std::string(mail_watcher::kToastsNotInitialized)};
  return (*presenter)->show(toast);
}

ToastGate& toast_gate() {
  static NeverDestroyed<ToastGate> gate;
  return gate.value;
}

}  // namespace orvanta::host
