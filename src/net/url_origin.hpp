#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvanta::net {

// The origin of an absolute URL as libcurl parses it (the parser that also makes the request):
// scheme and host lower-cased, the port filled in from the scheme when the URL names none.
struct UrlOrigin {
  std::string scheme;
  std::string host;
  std::string port;

  friend bool operator==(const UrlOrigin&, const UrlOrigin&) = default;
};

std::optional<UrlOrigin> origin_of(std::string_view url);

// Whether two absolute URLs share scheme, host and port.
bool same_origin(std::string_view a, std::string_view b);

// The redirect statuses that are followed when the answer names a Location.
bool is_followed_redirect(long status);

}  // namespace orvanta::net
