/*
 * Reads a version by eating the view from the front, part and dot in turn, and accepts it only
 * when nothing is left over.
 */
#include "updater/semantic_version.hpp"

#include <charconv>

namespace orvanta::updater {
namespace {

// One part: decimal digits without a leading zero (as semantic versions require), no sign.
bool read_part(std::string_view& text, unsigned long& part) {
  std::size_t digits = 0;
  while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') ++digits;
  // "0" is a part, but "01" and an empty one are refused.
  if (digits == 0 || (digits > 1 && text[0] == '0')) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + digits, part);
  // A part too large for unsigned long ends here instead of wrapping.
  if (error != std::errc()) return false;
  text.remove_prefix(digits);
  return true;
}

bool read_dot(std::string_view& text) {
  if (text.empty() || text[0] != '.') return false;
  text.remove_prefix(1);
  return true;
}

}  // namespace

std::string SemanticVersion::text() const {
  return std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(patch);
}

std::optional<SemanticVersion> parse_semantic_version(std::string_view text) {
  SemanticVersion version;
  // For "1.0.3-rc" the three parts read well, but "-rc" is left and the text is refused.
  if (!read_part(text, version.major) || !read_dot(text) || !read_part(text, version.minor) ||
      !read_dot(text) || !read_part(text, version.patch) || !text.empty()) {
    return std::nullopt;
  }
  return version;
}

}  // namespace orvanta::updater
