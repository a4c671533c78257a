#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvanta::shell::core {

// The parts of an absolute URL that permission checks compare. Scheme and host are lower-cased.
struct Url {
  std::string scheme;
  bool has_authority = false;  // "scheme://..." rather than "scheme:..."
  bool has_userinfo = false;
  std::string host;                   // empty without an authority
  std::optional<std::uint16_t> port;  // the explicit port, else 80 or 443 for http and https
  std::string path;                   // everything before "?" or "#"; the opaque part without an authority
  std::string query;                  // without the "?"
};

// The lower-cased scheme, if `text` is a valid URL scheme (a letter, then letters, digits, "+-.").
std::optional<std::string> parse_scheme(std::string_view text);

// Parses an absolute URL. Anything a browser or curl might read differently (spaces, control
// characters, backslashes, a malformed host or port) is refused rather than guessed at, so that the
// URL that passes a check is the URL that is used.
std::optional<Url> parse_url(std::string_view text);

}  // namespace orvanta::shell::core
