/*
 * Decides whether a URL falls within a list of allowed patterns. from_patterns turns each pattern
 * into an Entry through read_pattern, and allows parses the candidate and looks for one Entry that
 * fits. Origins on both sides go through parse_url, so letter case in the host or an omitted
 * default port cannot make equal origins differ.
 */
#include "shell/core/url_scope.hpp"

#include <algorithm>

#include "shell/core/url.hpp"

namespace orvanta::shell::core {
namespace {

bool is_loopback_host(std::string_view host) {
  return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

Error bad_pattern(std::string_view pattern, std::string_view why) {
  return Error{"invalid url scope entry \"" + std::string(pattern) + "\": " + std::string(why)};
}

}  // namespace

Result<UrlScope::Entry> UrlScope::read_pattern(std::string_view pattern, OriginRule rule) {
  Entry entry;
  const auto colon = pattern.find(':');
  // Keeps the colon, so "mailto:*" leaves ":*"; a pattern without a colon leaves nothing and fails
  // further down as an origin.
  const auto after_scheme = colon == std::string_view::npos ? std::string_view{} : pattern.substr(colon);
  if (after_scheme == ":*" || after_scheme == "://*") {
    auto scheme = parse_scheme(pattern.substr(0, colon));
    if (!scheme) return bad_pattern(pattern, "not a scheme");
    entry.scheme = std::move(*scheme);
    entry.any_host = true;
    return entry;
  }

  std::string_view origin = pattern;
  if (origin.ends_with("/**")) {
    origin.remove_suffix(3);
    entry.any_path = true;
  }
  const auto url = parse_url(origin);
  if (!url || !url->has_authority || url->has_userinfo || !url->path.empty() || !url->query.empty() ||
      !url->port || origin.find_first_of("?#") != std::string_view::npos) {
    return bad_pattern(pattern, "expected scheme://host[:port] or scheme://host[:port]/**");
  }
  const bool https = url->scheme == "https";
  const bool loopback_http =
      url->scheme == "http" && is_loopback_host(url->host) && rule == OriginRule::https_or_loopback_http;
  if (!https && !loopback_http) return bad_pattern(pattern, "only https origins are allowed");
  entry.scheme = url->scheme;
  entry.host = url->host;
  entry.port = *url->port;
  return entry;
}

Result<UrlScope> UrlScope::from_patterns(const std::vector<std::string>& patterns, OriginRule rule) {
  UrlScope scope;
  for (const auto& pattern : patterns) {
    auto entry = read_pattern(pattern, rule);
    // One bad pattern fails the whole list instead of being skipped.
    if (!entry) return entry.error();
    scope.entries_.push_back(std::move(entry).value());
  }
  return scope;
}

bool UrlScope::allows(std::string_view text) const {
  const auto url = parse_url(text);
  if (!url || url->has_userinfo) return false;
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& entry) {
    if (entry.scheme != url->scheme) return false;
    if (entry.any_host) return true;  // http and https URLs always carry a host (parse_url)
    if (!url->has_authority || url->host != entry.host || url->port != entry.port) return false;
    return entry.any_path || ((url->path.empty() || url->path == "/") && url->query.empty());
  });
}

}  // namespace orvanta::shell::core
