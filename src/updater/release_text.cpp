/*
 * Filters UTF-8 text for display in one pass: each code point is decoded off the front of the view
 * and its bytes are copied, replaced or dropped.
 */
#include "updater/release_text.hpp"

#include "base/unicode_text.hpp"

namespace orvanta::updater {

std::string displayable_text(std::string_view text, std::size_t max_characters) {
  std::string out;
  std::size_t characters = 0;
  while (!text.empty()) {
    const auto point = next_code_point(text);
    if (!point) {
      text.remove_prefix(1);
      continue;
    }
    const std::string_view bytes = text.substr(0, point->length);
    text.remove_prefix(point->length);
    if (reorders_text(point->value) ||
        (is_control(point->value) && point->value != '\n' && point->value != '\t')) {
      continue;
    }
    // Reached only when another showable character follows, so text of exactly max_characters gets
    // no "…".
    if (characters == max_characters) {
      out += "…";
      break;
    }
    out += point->value == '\t' ? std::string_view(" ") : bytes;
    ++characters;
  }
  return out;
}

}  // namespace orvanta::updater
