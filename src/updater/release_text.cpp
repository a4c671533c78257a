#include "updater/release_text.hpp"

#include <cstdint>
#include <optional>

namespace orvanta::updater {
namespace {

struct CodePoint {
  char32_t value;
  std::size_t length;
};

// The code point at the start of `text`; nothing when it does not start with well-formed UTF-8
// (overlong forms, surrogates and values past U+10FFFF included).
std::optional<CodePoint> next_code_point(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
  const std::uint8_t lead = byte(0);
  if (lead < 0x80) return CodePoint{lead, 1};
  std::size_t length = 0;
  char32_t value = 0;
  char32_t least = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, value = lead & 0x1F, least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, value = lead & 0x0F, least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, value = lead & 0x07, least = 0x10000;
  } else {
    return std::nullopt;
  }
  if (text.size() < length) return std::nullopt;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return std::nullopt;
    value = (value << 6) | (byte(i) & 0x3F);
  }
  if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return std::nullopt;
  return CodePoint{value, length};
}

bool is_control(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// The marks of the Unicode bidirectional algorithm: embeddings, overrides, isolates and the
// invisible direction marks.
bool reorders_text(char32_t c) {
  return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2066 && c <= 0x2069);
}

}  // namespace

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
