// The URL checks in front of every connection the page asks for, with the program's own compiled-in
// scopes. Whatever the URL: one the checker accepts holds no byte a browser or libcurl might read
// differently; a URL the page's HTTP scope or the mail service's lets through reaches, as libcurl
// (the client that connects) reads it, exactly an origin the scope names, without user
// information; and no URL the opener lets through carries user information.
#include <curl/curl.h>

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "compiled_in_context.hpp"
#include "fuzz_target.hpp"
#include "net/url_origin.hpp"
#include "shell/core/local_origin.hpp"
#include "shell/core/url.hpp"

namespace {

using orvanta::net::origin_of;
using orvanta::net::UrlOrigin;

UrlOrigin origin_named(std::string_view url) {
  const auto origin = origin_of(url);
  FUZZ_CHECK(origin.has_value());
  return *origin;
}

// Whether libcurl finds user information in the URL (it would send it as credentials).
bool curl_sees_user(std::string_view text) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
  if (curl_url_set(url.get(), CURLUPART_URL, std::string(text).c_str(), 0) != CURLUE_OK) return false;
  for (const CURLUPart part : {CURLUPART_USER, CURLUPART_PASSWORD, CURLUPART_OPTIONS}) {
    char* value = nullptr;
    if (curl_url_get(url.get(), part, &value, 0) == CURLUE_OK) {
      curl_free(value);
      return true;
    }
  }
  return false;
}

void check_parse(std::string_view text) {
  const auto url = orvanta::shell::core::parse_url(text);
  if (!url) return;
  for (const char c : text) FUZZ_CHECK(c > ' ' && c < 0x7f && c != '\\');
  FUZZ_CHECK(orvanta::shell::core::parse_scheme(url->scheme) == url->scheme);
  if (url->scheme == "http" || url->scheme == "https") FUZZ_CHECK(!url->host.empty());
  if (orvanta::shell::core::is_local_origin_url(text)) {
    FUZZ_CHECK(url->scheme == "orvanta" && url->host == "localhost" && !url->has_userinfo && !url->port);
  }
}

// A URL a scope of connections allows reaches, as libcurl reads it, one of `origins`, and libcurl
// finds no credentials in it.
void check_connection_scope(const orvanta::shell::core::UrlScope& scope, const std::set<std::string>& origins,
                            std::string_view text) {
  if (!scope.allows(text)) return;
  const auto url = orvanta::shell::core::parse_url(text);
  FUZZ_CHECK(url.has_value() && !url->has_userinfo);
  const auto reached = origin_of(text);
  FUZZ_CHECK(reached.has_value());
  FUZZ_CHECK(!curl_sees_user(text));
  bool named = false;
  for (const auto& origin : origins) named = named || origin_named(origin) == *reached;
  FUZZ_CHECK(named);
}

// The opener hands a URL to the desktop, which may read it in its own way: no user information
// that anyone could find in it.
void check_opener_scope(const orvanta::shell::core::UrlScope& scope, std::string_view text) {
  if (!scope.allows(text)) return;
  const auto url = orvanta::shell::core::parse_url(text);
  FUZZ_CHECK(url.has_value() && !url->has_userinfo);
  FUZZ_CHECK(!curl_sees_user(text));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view url(reinterpret_cast<const char*>(data), size);
  const auto& context = orvanta::fuzz::compiled_in_context();
  check_parse(url);
  const std::set<std::string> service{ORVANTA_SERVICE_ORIGIN};
  check_connection_scope(context.mail_service_scope, service, url);
  const auto* http = context.authority.scope_for("http.fetch");
  FUZZ_CHECK(http != nullptr);
  check_connection_scope(*http, {ORVANTA_SERVICE_ORIGIN, ORVANTA_UPDATE_ORIGIN}, url);
  const auto* opener = context.authority.scope_for("opener.open_url");
  FUZZ_CHECK(opener != nullptr);
  check_opener_scope(*opener, url);
  return 0;
}
