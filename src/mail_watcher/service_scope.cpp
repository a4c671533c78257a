#include "mail_watcher/service_scope.hpp"

#include <iostream>

namespace orvanta::mail_watcher {

WatchConfig within_service_scope(WatchConfig config, const shell::core::UrlScope& scope) {
  if (scope.allows(config.base_url)) return config;
  // The URL itself is not logged: it may carry user information.
  for (const auto& account : config.accounts) {
    std::cerr << "orvanta: mail watcher leaves out account " << account.account_id
              << ": its base URL is outside the mail service's HTTP scope\n";
  }
  config.accounts.clear();
  return config;
}

}  // namespace orvanta::mail_watcher
