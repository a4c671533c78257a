#include "net/page_http_response_head.hpp"

namespace orvanta::net {
namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view trim_blanks(std::string_view text) {
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// The line without its LF and the one CR before it.
std::string_view without_line_end(std::string_view line) {
  if (line.ends_with('\n')) line.remove_suffix(1);
  if (line.ends_with('\r')) line.remove_suffix(1);
  return line;
}

// Any control character but the tab, which separates words in a value.
bool has_control(std::string_view text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte < 0x20 && c != '\t') || byte == 0x7f) return true;
  }
  return false;
}

bool is_token(std::string_view name) {
  constexpr std::string_view kSymbols = "!#$%&'*+-.^_`|~";
  if (name.empty()) return false;
  for (const char c : name) {
    const bool alphanumeric = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (!alphanumeric && kSymbols.find(c) == std::string_view::npos) return false;
  }
  return true;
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
    malformed_ = has_control(line);
    status_text_ = std::string(reason_phrase(line));
    headers_.clear();
    return;
  }
  if (line.empty()) return;  // the end of a head
  if (has_control(line)) {
    malformed_ = true;
    return;
  }
  if (line.front() == ' ' || line.front() == '\t') {
    // An obsolete folded continuation of the previous field's value; a blank one adds nothing.
    const std::string_view more = trim_blanks(line);
    if (!headers_.empty() && !more.empty()) {
      auto& value = headers_.back().second;
      value += value.empty() ? "" : " ";
      value += more;
    }
    return;
  }
  const auto colon = line.find(':');
  if (colon == std::string_view::npos) return;  // not a field: ignored, as browsers do
  const std::string_view name = line.substr(0, colon);
  if (!is_token(name)) {
    malformed_ = true;
    return;
  }
  headers_.emplace_back(std::string(name), std::string(trim_blanks(line.substr(colon + 1))));
}

}  // namespace orvanta::net
