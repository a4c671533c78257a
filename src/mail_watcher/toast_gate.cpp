/*
 * Forwards toasts to a presenter that is installed once, and answers with an error until then.
 */
#include "mail_watcher/toast_gate.hpp"

#include "mail_watcher/never_destroyed.hpp"

namespace orvanta::mail_watcher {

bool ToastGate::install(std::shared_ptr<ToastPresenter> presenter) {
  // Null is refused before it can take the only slot, because `show` dereferences the stored
  // pointer unchecked.
  if (!presenter) return false;
  return presenter_.set(std::move(presenter));
}

Status ToastGate::show(const Toast& toast) {
  const auto* presenter = presenter_.get();
  if (presenter == nullptr) return Error{std::string(kToastsNotInitialized)};
  return (*presenter)->show(toast);
}

ToastGate& toast_gate() {
  static NeverDestroyed<ToastGate> gate;
  return gate.value;
}

}  // namespace orvanta::mail_watcher
