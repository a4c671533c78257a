/*
 * Compares the parsed parts of a URL rather than its leading text, so a longer host beginning with
 * "localhost" is refused.
 */
#include "shell/core/local_origin.hpp"

#include "shell/core/url.hpp"

namespace orvanta::shell::core {

bool is_local_origin_url(std::string_view url) {
  const auto parsed = parse_url(url);
  return parsed && parsed->scheme == kLocalScheme && parsed->has_authority && !parsed->has_userinfo &&
         parsed->host == kLocalHost && !parsed->port;
}

}  // namespace orvanta::shell::core
