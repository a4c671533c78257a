#include "net/page_http_response_head.hpp"

namespace orvanta::net {
namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view trim_blanks(std::string_view text) {
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string_view without_line_end(std::string_view line) {
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
  return line;
}

// "HTTP/1.1 404 Not Found" -> "Not Found"; "HTTP/2 200" -> "".
std::string_view reason_phrase(std::string_view status_line) {
  const auto after_version = status_line.find(' ');
  if (after_version == std::string_view::npos) return {};
  const auto after_code = status_line.find(' ', after_version + 1);
  if (after_code == std::string_view::npos) return {};
  return trim_blanks(status_line.substr(after_code + 1));
}

}  // namespace

void PageHttpResponseHead::add_line(std::string_view raw_line) {
  const std::string_view line = without_line_end(raw_line);
  if (line.substr(0, 5) == "HTTP/") {
    status_text_ = std::string(reason_phrase(line));
    headers_.clear();
    return;
  }
  if (line.empty()) return;  // the end of a head
  if (line.front() == ' ' || line.front() == '\t') {
    // An obsolete folded continuation of the previous field's value.
    if (!headers_.empty()) {
      auto& value = headers_.back().second;
      value += value.empty() ? "" : " ";
      value += trim_blanks(line);
    }
    return;
  }
  const auto colon = line.find(':');
  if (colon == std::string_view::npos || colon == 0) return;  // not a field: ignored, as browsers do
  headers_.emplace_back(std::string(line.substr(0, colon)), std::string(trim_blanks(line.substr(colon + 1))));
}

}  // namespace orvanta::net
