#include "shell/core/download_name.hpp"

#include "base/unicode_text.hpp"

namespace orvanta::shell::core {
namespace {

// An extension longer than this is part of the name, not a file type worth keeping whole.
constexpr std::size_t kMaxExtensionBytes = 32;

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
