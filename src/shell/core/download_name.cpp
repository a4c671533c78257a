#include "shell/core/download_name.hpp"

#include <cstdint>
#include <optional>

namespace orvanta::shell::core {
namespace {

// An extension longer than this is part of the name, not a file type worth keeping whole.
constexpr std::size_t kMaxExtensionBytes = 32;

// The length of the well-formed UTF-8 sequence at the start of `text` (no overlong forms, no
// surrogates, nothing above U+10FFFF), with its code point; nothing when the first byte starts none.
struct CodePoint {
  std::size_t length;
  std::uint32_t value;
};

std::optional<CodePoint> next_code_point(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return CodePoint{1, lead};
  std::size_t length = 0;
  std::uint32_t value = 0;
  std::uint32_t minimum = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, value = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, value = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, value = lead & 0x07, minimum = 0x10000;
  } else {
    return std::nullopt;
  }
  if (text.size() < length) return std::nullopt;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return std::nullopt;
    value = (value << 6) | (byte(i) & 0x3F);
  }
  if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return std::nullopt;
  return CodePoint{length, value};
}

bool is_control(std::uint32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

bool reorders_text(std::uint32_t c) {
  return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2066 && c <= 0x2069);
}

// The longest prefix of `text` of at most `bytes` bytes that ends on a character boundary.
std::string_view whole_characters(std::string_view text, std::size_t bytes) {
  if (text.size() <= bytes) return text;
  while (bytes > 0 && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80) --bytes;
  return text.substr(0, bytes);
}

std::string_view without_trailing_blanks(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// The extension kept when a name is shortened or numbered: from the last dot, when that is not the
// first character and the extension is short.
std::size_t extension_start(std::string_view name) {
  const auto dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0 || name.size() - dot > kMaxExtensionBytes) return name.size();
  return dot;
}

// The whole name cut to fit `max_bytes` beside `suffix`, no extension kept.
std::string fitted_whole(std::string_view name, std::string_view suffix, std::size_t max_bytes) {
  const std::size_t room = max_bytes > suffix.size() ? max_bytes - suffix.size() : 1;
  return std::string(without_trailing_blanks(whole_characters(name, room))).append(suffix);
}

// `stem` + `suffix` + the extension, the stem cut to fit `max_bytes`. Under a limit too short for
// the suffix and the whole extension beside one character of stem, the extension is cut like the
// rest of the name: the limit holds over the file type. So it is when the stem's first character is
// wider than the room left, which would leave ".ext" or " (1).ext", a name cleaning again changes.
std::string fitted(std::string_view name, std::string_view suffix, std::size_t max_bytes) {
  const std::size_t dot = extension_start(name);
  const std::string_view extension = name.substr(dot);
  const std::size_t fixed = suffix.size() + extension.size();
  if (extension.empty() || fixed >= max_bytes) return fitted_whole(name, suffix, max_bytes);
  const std::string_view stem =
      without_trailing_blanks(whole_characters(name.substr(0, dot), max_bytes - fixed));
  if (stem.empty()) return fitted_whole(name, suffix, max_bytes);
  return std::string(stem).append(suffix).append(extension);
}

}  // namespace

std::string safe_download_name(std::string_view suggested, std::size_t max_bytes) {
  const auto separator = suggested.find_last_of("/\\");
  std::string_view rest = separator == std::string_view::npos ? suggested : suggested.substr(separator + 1);
  std::string name;
  while (!rest.empty()) {
    const auto character = next_code_point(rest);
    if (!character) {
      rest.remove_prefix(1);  // not UTF-8: the byte goes
      continue;
    }
    if (!is_control(character->value) && !reorders_text(character->value))
      name.append(rest.substr(0, character->length));
    rest.remove_prefix(character->length);
  }
  const auto first = name.find_first_not_of(" .");
  if (first == std::string::npos) return "download";
  const std::string_view kept = without_trailing_blanks(std::string_view(name).substr(first));
  if (kept.size() <= max_bytes) return std::string(kept);
  return fitted(kept, "", max_bytes);
}

std::string numbered_download_name(std::string_view name, int copy, std::size_t max_bytes) {
  if (copy == 0) return std::string(name);
  return fitted(name, " (" + std::to_string(copy) + ")", max_bytes);
}

}  // namespace orvanta::shell::core
