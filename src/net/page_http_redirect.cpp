#include "net/page_http_redirect.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

#include "net/page_http_header_names.hpp"

namespace orvanta::net {
namespace {

struct Origin {
  std::string scheme;
  std::string host;
  std::string port;
};

struct CurlUrlDeleter {
  void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

std::optional<std::string> url_part(CURLU* url, CURLUPart part, unsigned int flags) {
  char* text = nullptr;
  if (curl_url_get(url, part, &text, flags) != CURLUE_OK) return std::nullopt;
  std::string value(text);
  curl_free(text);
  return value;
}

std::optional<Origin> origin_of(std::string_view text) {
  const std::unique_ptr<CURLU, CurlUrlDeleter> url(curl_url());
  if (!url || curl_url_set(url.get(), CURLUPART_URL, std::string(text).c_str(), 0) != CURLUE_OK) {
    return std::nullopt;
  }
  auto scheme = url_part(url.get(), CURLUPART_SCHEME, 0);
  auto host = url_part(url.get(), CURLUPART_HOST, 0);
  auto port = url_part(url.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT);
  if (!scheme || !host || !port) return std::nullopt;
  return Origin{std::move(*scheme), std::move(*host), std::move(*port)};
}

// Fields that describe a body; they go when the body does.
constexpr std::array<std::string_view, 4> kBodyHeaders = {"Content-Type", "Content-Encoding",
                                                          "Content-Language", "Content-Location"};

void remove_headers(HeaderList& headers, auto matches) {
  headers.erase(
      std::remove_if(headers.begin(), headers.end(), [&](const auto& h) { return matches(h.first); }),
      headers.end());
}

}  // namespace

bool is_followed_redirect(int status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

bool same_origin(std::string_view a, std::string_view b) {
  const auto first = origin_of(a);
  const auto second = origin_of(b);
  return first && second && equals_ignoring_case(first->scheme, second->scheme) &&
         equals_ignoring_case(first->host, second->host) && first->port == second->port;
}

PageHttpRequest redirected_request(PageHttpRequest previous, int status, std::string next_url) {
  const bool becomes_get = (status == 303 && previous.method != "GET" && previous.method != "HEAD") ||
                           ((status == 301 || status == 302) && previous.method == "POST");
  if (becomes_get) {
    previous.method = "GET";
    previous.body.clear();
    remove_headers(previous.headers, [](std::string_view name) {
      return std::any_of(kBodyHeaders.begin(), kBodyHeaders.end(), [&](std::string_view body_header) {
        return equals_ignoring_case(name, body_header);
      });
    });
  }
  if (!same_origin(previous.url, next_url)) {
    remove_headers(previous.headers,
                   [](std::string_view name) { return equals_ignoring_case(name, "Authorization"); });
  }
  previous.url = std::move(next_url);
  return previous;
}

}  // namespace orvanta::net
