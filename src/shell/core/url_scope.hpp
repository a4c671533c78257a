#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.hpp"

namespace orvanta::shell::core {

// Which origins may appear as exact-origin entries of a scope.
enum class OriginRule {
  https_only,
  https_or_loopback_http,  // development builds: also http://127.0.0.1, http://localhost, http://[::1]
};

// The URLs a command may reach, from a list of allowed patterns:
//   "https://host[:port]"      that origin's root
//   "https://host[:port]/**"   every path on that origin
//   "<scheme>:*"               every URL of that scheme ("mailto:*", "tel:*")
//   "http://*", "https://*"    every URL of that scheme with a host
// URLs are compared by their parsed scheme, host and effective port, never by text prefix, and a URL
// carrying user information is refused: it is the classic way to dress one host up as another.
class UrlScope {
 public:
  UrlScope() = default;  // allows nothing

  static Result<UrlScope> from_patterns(const std::vector<std::string>& patterns, OriginRule rule);

  bool allows(std::string_view url) const;

 private:
  struct Entry {
    std::string scheme;
    bool any_host = false;  // the whole scheme
    std::string host;
    std::uint16_t port = 0;
    bool any_path = false;  // false: the origin's root only
  };

  static Result<Entry> read_pattern(std::string_view pattern, OriginRule rule);

  std::vector<Entry> entries_;
};

}  // namespace orvanta::shell::core
