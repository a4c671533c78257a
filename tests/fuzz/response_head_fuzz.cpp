// The head of an HTTP answer, as libcurl hands it over line by line, before the page sees it. Whatever
// the server sent, a head not refused as malformed gives the page header names that are tokens,
// values without CR, LF or NUL and without blanks at either end, and a status text without line
// breaks.
#include <string_view>

#include "fuzz_input.hpp"
#include "fuzz_target.hpp"
#include "net/page_http_response_head.hpp"

namespace {

bool is_token(std::string_view name) {
  constexpr std::string_view kSymbols = "!#$%&'*+-.^_`|~";
  if (name.empty()) return false;
  for (const char c : name) {
    const bool alnum = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    if (!alnum && kSymbols.find(c) == std::string_view::npos) return false;
  }
  return true;
}

bool breaks_lines(std::string_view text) {
  return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

bool blank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  orvanta::fuzz::FuzzInput input(data, size);
  orvanta::net::PageHttpResponseHead head;
  // libcurl hands over one line at a time, each with its line end.
  while (!input.empty()) head.add_line(std::string(input.line()) + "\n");

  if (head.malformed()) return 0;  // the page gets an error instead of this head
  FUZZ_CHECK(!breaks_lines(head.status_text()));
  for (const auto& [name, value] : head.headers()) {
    FUZZ_CHECK(is_token(name));
    FUZZ_CHECK(!breaks_lines(value));
    if (!value.empty()) FUZZ_CHECK(!blank(value.front()) && !blank(value.back()));
  }
  return 0;
}
