#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shell/core/url_scope.hpp"

namespace orvanta::mail_watcher::testing {

// The HTTP scope a development build's configuration gives a mail service at these origins.
inline shell::core::UrlScope service_scope_of(const std::vector<std::string>& origins) {
  std::vector<std::string> patterns;
  for (const auto& origin : origins) {
    patterns.push_back(origin);
    patterns.push_back(origin + "/**");
  }
  return std::move(
             shell::core::UrlScope::from_patterns(patterns, shell::core::OriginRule::https_or_loopback_http))
      .value();
}

// The watcher client's URL check for that scope.
inline auto allow_in(shell::core::UrlScope scope) {
  return [scope = std::move(scope)](std::string_view url) { return scope.allows(url); };
}

}  // namespace orvanta::mail_watcher::testing
