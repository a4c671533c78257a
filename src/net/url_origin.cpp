/*
 * Reduces URLs to comparable origins with libcurl's URL parser. Each part is copied out of the
 * parsed handle, then letter case and default ports are evened out so that plain member equality
 * decides.
 */
#include "net/url_origin.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace orvanta::net {
namespace {

struct CurlUrlDeleter {
  void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

std::optional<std::string> url_part(CURLU* url, CURLUPart part, unsigned int flags) {
  char* text = nullptr;
  if (curl_url_get(url, part, &text, flags) != CURLUE_OK) return std::nullopt;
  std::string value(text);
  // libcurl allocated the text, so it is released here once copied.
  curl_free(text);
  return value;
}

void lower(std::string& text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
}

}  // namespace

std::optional<UrlOrigin> origin_of(std::string_view text) {
  const std::unique_ptr<CURLU, CurlUrlDeleter> url(curl_url());
  if (!url || curl_url_set(url.get(), CURLUPART_URL, std::string(text).c_str(), 0) != CURLUE_OK) {
    return std::nullopt;
  }
  auto scheme = url_part(url.get(), CURLUPART_SCHEME, 0);
  auto host = url_part(url.get(), CURLUPART_HOST, 0);
  auto port = url_part(url.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT);
  if (!scheme || !host || !port) return std::nullopt;
  lower(*scheme);
  lower(*host);
  return UrlOrigin{std::move(*scheme), std::move(*host), std::move(*port)};
}

bool same_origin(std::string_view a, std::string_view b) {
  const auto first = origin_of(a);
  // Two empty optionals compare equal, so without testing `first` two unparsable URLs would count
  // as one origin.
  return first && first == origin_of(b);
}

bool is_followed_redirect(long status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

}  // namespace orvanta::net
