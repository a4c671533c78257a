// The arguments of the page's HTTP requests, read and checked before anything is sent, and the
// request of the hop after a redirect. Whatever the page passes: a request that passes the check has
// a method of letters, header names that are tokens, values that cannot split the request, none of
// the fields libcurl owns, no body on a GET or HEAD, and limits in their ranges. After a redirect
// the headers are the request's own, the credentials stay with their origin, and a request turned
// into a GET carries no body and no field that describes one.
#include <algorithm>
#include <string>
#include <string_view>

#include "fuzz_input.hpp"
#include "fuzz_target.hpp"
#include "json/bounded_parse.hpp"
#include "net/page_http_header_names.hpp"
#include "net/page_http_redirect.hpp"
#include "net/page_http_request_check.hpp"
#include "net/url_origin.hpp"
#include "shell/core/page_http_request.hpp"

namespace {

using orvanta::net::equals_ignoring_case;
using orvanta::shell::core::PageHttpRequest;

constexpr std::size_t kMaxBody = 1 << 20;

bool is_token(std::string_view name) {
  constexpr std::string_view kSymbols = "!#$%&'*+-.^_`|~";
  return !name.empty() && std::all_of(name.begin(), name.end(), [&](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           kSymbols.find(c) != std::string_view::npos;
  });
}

bool has_header(const PageHttpRequest& request, std::string_view name) {
  return orvanta::net::has_header(request.headers, name);
}

void check_passed_request(const PageHttpRequest& request) {
  FUZZ_CHECK(!request.method.empty());
  FUZZ_CHECK(std::all_of(request.method.begin(), request.method.end(),
                         [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }));
  for (const auto& [name, value] : request.headers) {
    FUZZ_CHECK(is_token(name));
    FUZZ_CHECK(value.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos);
  }
  for (std::string_view owned : {"Host", "Content-Length", "Transfer-Encoding"}) {
    FUZZ_CHECK(!has_header(request, owned));
  }
  if (request.method == "GET" || request.method == "HEAD") FUZZ_CHECK(request.body.empty());
  FUZZ_CHECK(request.body.size() <= kMaxBody);
  if (request.max_redirections) {
    FUZZ_CHECK(*request.max_redirections >= 0 &&
               *request.max_redirections <= orvanta::shell::core::kMaxPageRedirections);
  }
  if (request.connect_timeout_ms) {
    FUZZ_CHECK(*request.connect_timeout_ms > 0 &&
               *request.connect_timeout_ms <= orvanta::shell::core::kMaxConnectTimeoutMs);
  }
}

// The headers of `after` are some of those of `before`, in their order.
bool is_subsequence(const orvanta::shell::core::HeaderList& after,
                    const orvanta::shell::core::HeaderList& before) {
  auto next = before.begin();
  for (const auto& header : after) {
    next = std::find(next, before.end(), header);
    if (next == before.end()) return false;
    ++next;
  }
  return true;
}

void check_redirect(const PageHttpRequest& request, int status, std::string_view next_url) {
  const auto next = orvanta::net::redirected_request(request, status, std::string(next_url));
  FUZZ_CHECK(next.url == next_url);
  FUZZ_CHECK(is_subsequence(next.headers, request.headers));
  if (!orvanta::net::same_origin(request.url, next_url)) {
    for (std::string_view credential : {"Authorization", "Cookie", "Proxy-Authorization"}) {
      FUZZ_CHECK(!has_header(next, credential));
    }
  }
  if (next.method != request.method) {
    FUZZ_CHECK(next.method == "GET");
    FUZZ_CHECK(next.body.empty());
    FUZZ_CHECK(!has_header(next, "Content-Type"));
  } else {
    FUZZ_CHECK(next.body == request.body);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  orvanta::fuzz::FuzzInput input(data, size);
  // Line 1: the redirect status's last digit choice; line 2: where it leads; the rest: the arguments.
  const std::uint8_t choice = input.choice();
  const std::string_view next_url = input.line();
  const auto args = orvanta::json::parse_bounded(input.rest());
  if (!args) return 0;

  const auto request = orvanta::shell::core::read_page_http_request(*args);
  if (!request) {
    FUZZ_CHECK(!request.error().message.empty());
    return 0;
  }
  const auto checked = orvanta::net::check_page_http_request(*request, kMaxBody);
  if (!checked) {
    FUZZ_CHECK(!checked.error().message.empty());
    return 0;
  }
  check_passed_request(*request);
  constexpr int kRedirects[] = {301, 302, 303, 307, 308, 300, 304};
  check_redirect(*request, kRedirects[choice % std::size(kRedirects)], next_url);
  return 0;
}
