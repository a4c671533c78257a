/*
 * Splits an absolute URL into the parts that permission checks compare, refusing text whose
 * characters or shape parsers may disagree on. parse_url vets the characters, cuts off the scheme,
 * then the fragment, then hands the authority to parse_authority; what remains becomes path and
 * query. The scheme has to be stored first, because the default port is looked up from it. Nothing
 * is percent-decoded, and no state outlives a call.
 */
#include "shell/core/url.hpp"

#include <algorithm>
#include <charconv>

namespace orvanta::shell::core {
namespace {

char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string lower_copy(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), lower);
  return out;
}

bool is_alpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool valid_scheme(std::string_view scheme) {
  if (scheme.empty() || !is_alpha(scheme.front())) return false;
  return std::all_of(scheme.begin(), scheme.end(),
                     [](char c) { return is_alpha(c) || is_digit(c) || c == '+' || c == '-' || c == '.'; });
}

// Printable ASCII only, and no backslash: WebKit reads "\" as "/" in http URLs, curl does not.
bool plain_text(std::string_view text) {
  // The bounds also drop bytes of 0x80 and up: a signed char makes them negative and fails the
  // first test, an unsigned one fails the second.
  return std::all_of(text.begin(), text.end(), [](char c) { return c > ' ' && c < 0x7f && c != '\\'; });
}

bool valid_host_name(std::string_view host) {
  if (host.empty()) return false;
  return std::all_of(host.begin(), host.end(),
                     [](char c) { return is_alpha(c) || is_digit(c) || c == '.' || c == '-' || c == '_'; });
}

bool valid_ipv6_literal(std::string_view host) {  // "[...]" with hex digits, ":" and "."
  if (host.size() < 4 || host.front() != '[' || host.back() != ']') return false;
  const auto inner = host.substr(1, host.size() - 2);
  return std::all_of(inner.begin(), inner.end(), [](char c) {
    return is_digit(c) || (lower(c) >= 'a' && lower(c) <= 'f') || c == ':' || c == '.';
  });
}

std::optional<std::uint16_t> default_port(std::string_view scheme) {
  if (scheme == "http") return 80;
  if (scheme == "https") return 443;
  return std::nullopt;
}

bool requires_host(std::string_view scheme) { return scheme == "http" || scheme == "https"; }

// Fills host and port from an authority ("user@host:port"); false when it is malformed.
bool parse_authority(std::string_view authority, Url& url) {
  // The last "@" ends the user part, so "a@b@host" gives the host "host".
  if (const auto at = authority.rfind('@'); at != std::string_view::npos) {
    url.has_userinfo = true;
    authority.remove_prefix(at + 1);
  }
  std::string_view host = authority;
  std::optional<std::string_view> port_text;
  if (authority.starts_with('[')) {
    const auto close = authority.find(']');
    if (close == std::string_view::npos) return false;
    host = authority.substr(0, close + 1);
    const auto rest = authority.substr(close + 1);
    if (!rest.empty()) {
      if (rest.front() != ':') return false;
      port_text = rest.substr(1);
    }
    if (!valid_ipv6_literal(host)) return false;
  } else {
    // An unbracketed IPv6 address fails here: "::1" splits into an empty host and the port text
    // ":1", which is not a number.
    if (const auto colon = authority.find(':'); colon != std::string_view::npos) {
      host = authority.substr(0, colon);
      port_text = authority.substr(colon + 1);
    }
    if (!host.empty() && !valid_host_name(host)) return false;
  }
  url.host = lower_copy(host);
  url.port = default_port(url.scheme);
  if (port_text) {
    unsigned value = 0;
    const auto* end = port_text->data() + port_text->size();
    const auto [ptr, ec] = std::from_chars(port_text->data(), end, value);
    // The whole text must be digits: "80x" stops before the end, "70000" exceeds the range, and a
    // bare "host:" leaves empty text.
    if (port_text->empty() || ec != std::errc{} || ptr != end || value > 65535) return false;
    url.port = static_cast<std::uint16_t>(value);
  }
  return true;
}

}  // namespace

std::optional<std::string> parse_scheme(std::string_view text) {
  if (!valid_scheme(text)) return std::nullopt;
  return lower_copy(text);
}

std::optional<Url> parse_url(std::string_view text) {
  if (!plain_text(text)) return std::nullopt;
  const auto colon = text.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  auto scheme = parse_scheme(text.substr(0, colon));
  if (!scheme) return std::nullopt;

  Url url;
  url.scheme = std::move(*scheme);
  std::string_view rest = text.substr(colon + 1);
  if (const auto hash = rest.find('#'); hash != std::string_view::npos) rest = rest.substr(0, hash);

  if (rest.starts_with("//")) {
    rest.remove_prefix(2);
    // Without a "/" or "?" the search returns npos, the largest value, so the minimum takes all
    // that is left.
    const auto end = std::min(rest.find_first_of("/?"), rest.size());
    url.has_authority = true;
    if (!parse_authority(rest.substr(0, end), url)) return std::nullopt;
    rest.remove_prefix(end);
  }
  // Also catches "http:path", which has no authority at all.
  if (requires_host(url.scheme) && url.host.empty()) return std::nullopt;

  const auto question = rest.find('?');
  url.path = std::string(rest.substr(0, question));
  if (question != std::string_view::npos) url.query = std::string(rest.substr(question + 1));
  return url;
}

}  // namespace orvanta::shell::core
