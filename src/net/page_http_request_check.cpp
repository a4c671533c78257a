/*
 * Vets a page's request in one pass and stops at the first rule it breaks, so the returned error
 * names a single problem. Nothing is rewritten: the request either passes as it stands or is
 * refused. The URL is not looked at by check_page_http_request; is_http_url is a separate test
 * that callers make themselves.
 */
#include "net/page_http_request_check.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "net/page_http_header_names.hpp"

namespace orvanta::net {
namespace {

bool starts_with_ignoring_case(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && equals_ignoring_case(text.substr(0, prefix.size()), prefix);
}

bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool is_token_char(char c) {
  constexpr std::string_view kSymbols = "!#$%&'*+-.^_`|~";
  return is_letter(c) || (c >= '0' && c <= '9') || kSymbols.find(c) != std::string_view::npos;
}

// libcurl works these out from the URL and the body; a page value would contradict them.
constexpr std::array<std::string_view, 3> kReservedHeaders = {"Host", "Content-Length", "Transfer-Encoding"};

}  // namespace

bool is_http_url(std::string_view url) {
  return starts_with_ignoring_case(url, "http://") || starts_with_ignoring_case(url, "https://");
}

Status check_page_http_request(const shell::core::PageHttpRequest& request, std::size_t max_body) {
  if (request.method.empty() || !std::all_of(request.method.begin(), request.method.end(), is_letter)) {
    return Error{"invalid request method"};
  }
  for (const auto& [name, value] : request.headers) {
    if (name.empty() || !std::all_of(name.begin(), name.end(), is_token_char)) {
      return Error{"invalid header name"};
    }
    // The explicit length 3 keeps the NUL in the searched set; built from the bare literal, the
    // view would end before it.
    if (value.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) {
      return Error{"invalid value of header " + name};
    }
    for (std::string_view reserved : kReservedHeaders) {
      if (equals_ignoring_case(name, reserved)) return Error{"header " + name + " cannot be set"};
    }
  }
  if ((request.method == "GET" || request.method == "HEAD") && !request.body.empty()) {
    return Error{"a " + request.method + " request cannot have a body"};
  }
  // A body of exactly max_body bytes still passes.
  if (request.body.size() > max_body) return Error{"request body too large"};
  // An unset limit is skipped, and zero is accepted.
  if (request.max_redirections && *request.max_redirections < 0) {
    return Error{"invalid redirect limit"};
  }
  if (request.connect_timeout_ms && *request.connect_timeout_ms < 0) {
    return Error{"invalid connect time-out"};
  }
  return success();
}

}  // namespace orvanta::net
