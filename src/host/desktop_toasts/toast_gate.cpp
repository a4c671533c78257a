/*
 * Forwards toasts to a desktop service that is installed once; until then both show paths fail
 * with the same fixed error. The service is looked up at each call, so the gate can be handed out
 * before installation.
 */
#include "host/desktop_toasts/toast_gate.hpp"

#include <string>
#include <utility>

#include "base/never_destroyed.hpp"
#include "shell/core/host_events.hpp"

namespace orvanta::host {

bool ToastGate::install(std::shared_ptr<DesktopToastService> service) {
  // Refusing null here lets the show methods call through a stored pointer after checking only
  // that one was stored.
  if (!service) return false;
  return service_.set(std::move(service));
}

Status ToastGate::show(const mail_watcher::Toast& toast) {
  const auto* service = service_.get();
  if (service == nullptr) return Error{std::string(shell::core::kToastsNotInitialized)};
  return (*service)->show(toast);
}

void ToastGate::show_answered(const mail_watcher::Toast& toast, std::function<void(const Status&)> answered) {
  const auto* service = service_.get();
  if (service == nullptr) return answered(Error{std::string(shell::core::kToastsNotInitialized)});
  (*service)->show_answered(toast, std::move(answered));
}

ToastGate& toast_gate() {
  static NeverDestroyed<ToastGate> gate;
  return gate.value;
}

}  // namespace orvanta::host
