#include "net/page_http_redirect.hpp"

#include <algorithm>
#include <array>
#include <optional>

#include "net/page_http_header_names.hpp"
#include "net/url_origin.hpp"

namespace orvanta::net {
namespace {

// Fields that describe a body; they go when the body does.
constexpr std::array<std::string_view, 4> kBodyHeaders = {"Content-Type", "Content-Encoding",
                                                          "Content-Language", "Content-Location"};

// Fields that prove who the user is to the origin that asked for them; another origin never sees
// them, whether the page or the proxy set them.
constexpr std::array<std::string_view, 3> kCredentialHeaders = {"Authorization", "Cookie",
                                                                "Proxy-Authorization"};

bool is_one_of(std::string_view name, const auto& names) {
  return std::any_of(names.begin(), names.end(),
                     [&](std::string_view listed) { return equals_ignoring_case(name, listed); });
}

void remove_headers(shell::core::HeaderList& headers, auto matches) {
  headers.erase(
      std::remove_if(headers.begin(), headers.end(), [&](const auto& h) { return matches(h.first); }),
      headers.end());
}

}  // namespace

shell::core::PageHttpRequest redirected_request(shell::core::PageHttpRequest previous, int status,
                                                std::string next_url) {
  const bool becomes_get = (status == 303 && previous.method != "GET" && previous.method != "HEAD") ||
                           ((status == 301 || status == 302) && previous.method == "POST");
  if (becomes_get) {
    previous.method = "GET";
    previous.body.clear();
    remove_headers(previous.headers, [](std::string_view name) { return is_one_of(name, kBodyHeaders); });
  }
  if (!same_origin(previous.url, next_url)) {
    remove_headers(previous.headers,
                   [](std::string_view name) { return is_one_of(name, kCredentialHeaders); });
  }
  previous.url = std::move(next_url);
  return previous;
}

}  // namespace orvanta::net
