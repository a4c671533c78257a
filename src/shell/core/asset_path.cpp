/*
 * Turns the path of a request into an asset key by trimming one slash, decoding percent escapes in
 * one pass and ensuring a leading slash.
 */
#include "shell/core/asset_path.hpp"

#include <optional>

namespace orvanta::shell::core {
namespace {

std::optional<int> hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

}  // namespace

std::string percent_decode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Both digits must lie inside the text, so "%4" at the end is copied unchanged.
    if (text[i] == '%' && i + 2 < text.size()) {
      const auto high = hex_value(text[i + 1]);
      const auto low = hex_value(text[i + 2]);
      if (high && low) {
        out.push_back(static_cast<char>(*high * 16 + *low));
        i += 2;
        continue;
      }
    }
    out.push_back(text[i]);
  }
  return out;
}

std::string asset_key_for_request(std::string_view request_path) {
  // Trimming precedes decoding, so "/a/" gives "/a" but "/a%2F" gives "/a/".
  if (request_path.ends_with('/')) request_path.remove_suffix(1);
  std::string key = percent_decode(request_path);
  if (key.empty()) return "/index.html";
  if (!key.starts_with('/')) key.insert(key.begin(), '/');
  return key;
}

}  // namespace orvanta::shell::core
