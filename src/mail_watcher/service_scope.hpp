#pragma once

#include "mail_watcher/watch_config.hpp"
#include "shell/core/url_scope.hpp"

namespace orvanta::mail_watcher {

// The page names the watcher's base URL, and the watcher sends each account's bearer token there:
// only the mail service's HTTP scope (the one the page's own requests are held to) may receive it.
// Returns `config` without the accounts whose base URL lies outside `scope`, each left out with a
// line on standard error.
WatchConfig within_service_scope(WatchConfig config, const shell::core::UrlScope& scope);

}  // namespace orvanta::mail_watcher
