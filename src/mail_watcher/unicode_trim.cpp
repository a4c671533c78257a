/*
 * Trims by shrinking a view one UTF-8 sequence at a time, first from the front and then from the
 * back, until a sequence does not decode to white space. Nothing is copied, so the result is valid
 * only as long as the caller's text.
 */
#include "mail_watcher/unicode_trim.hpp"

#include <cstddef>

namespace orvanta::mail_watcher {

namespace {

bool is_white_space(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

bool is_continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The code point of a well-formed UTF-8 sequence; anything malformed counts as not white space.
char32_t decode(std::string_view sequence) {
  // Needs at least one byte, which both trimming loops ensure. For the bytes C2 A0, the lead
  // leaves 2, and 2 << 6 joined with hex 20 gives A0, the no-break space.
  const auto lead = static_cast<unsigned char>(sequence[0]);
  if (lead < 0x80) return lead;
  std::size_t length = 0;
  char32_t value = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    value = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    value = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    value = lead & 0x07;
  } else {
    return 0xFFFD;
  }
  // U+FFFD is not in the white space list, so returning it ends the trimming at that side.
  if (sequence.size() != length) return 0xFFFD;
  for (std::size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(sequence[i]);
    if (!is_continuation(byte)) return 0xFFFD;
    value = (value << 6) | (byte & 0x3F);
  }
  return value;
}

std::size_t sequence_length(std::string_view text) {
  std::size_t length = 1;
  while (length < text.size() && length < 4 && is_continuation(static_cast<unsigned char>(text[length]))) {
    ++length;
  }
  return length;
}

}  // namespace

std::string_view trim_unicode_whitespace(std::string_view text) {
  while (!text.empty()) {
    const std::size_t length = sequence_length(text);
    if (!is_white_space(decode(text.substr(0, length)))) break;
    text.remove_prefix(length);
  }
  while (!text.empty()) {
    std::size_t start = text.size() - 1;
    // Steps back over at most three continuation bytes, since a UTF-8 sequence is at most four
    // bytes long.
    while (start > 0 && text.size() - start < 4 && is_continuation(static_cast<unsigned char>(text[start]))) {
      --start;
    }
    if (!is_white_space(decode(text.substr(start)))) break;
    text.remove_suffix(text.size() - start);
  }
  return text;
}

}  // namespace orvanta::mail_watcher
