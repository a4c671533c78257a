/*
 * Finds a content type from the extension of a path, or from leading signature bytes when the
 * extension is absent or unknown. The same extension table also tells static files from pages, so
 * adding an entry changes both answers. The returned views refer to string constants and stay
 * valid for the whole run.
 */
#include "shell/core/content_type.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>

namespace orvanta::shell::core {
namespace {

constexpr std::string_view kHtml = "text/html; charset=utf-8";

constexpr std::array<std::pair<std::string_view, std::string_view>, 20> kByExtension{{
    {".html", kHtml},
    {".htm", kHtml},
    {".js", "text/javascript"},
    {".mjs", "text/javascript"},
    {".css", "text/css"},
    {".json", "application/json"},
    {".map", "application/json"},
    {".webmanifest", "application/manifest+json"},
    {".wasm", "application/wasm"},
    {".png", "image/png"},
    {".jpg", "image/jpeg"},
    {".jpeg", "image/jpeg"},
    {".gif", "image/gif"},
    {".svg", "image/svg+xml"},
    {".webp", "image/webp"},
    {".ico", "image/x-icon"},
    {".woff", "font/woff"},
    {".woff2", "font/woff2"},
    {".ttf", "font/ttf"},
    {".txt", "text/plain; charset=utf-8"},
}};

// Only the part after the last slash is searched, so "/v1.2/page" has no extension, while
// "/v1.2/App.JS" gives ".js". The dot is kept because the table's keys include it.
std::string lower_extension(std::string_view path) {
  const auto slash = path.rfind('/');
  const auto name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const auto dot = name.rfind('.');
  if (dot == std::string_view::npos) return {};
  std::string extension(name.substr(dot));
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; });
  return extension;
}

bool starts_with(std::span<const std::uint8_t> content, std::string_view signature, std::size_t at = 0) {
  // The length test keeps the comparison within short or empty content.
  if (content.size() < at + signature.size()) return false;
  return std::equal(
      signature.begin(), signature.end(), content.begin() + static_cast<std::ptrdiff_t>(at),
      [](char expected, std::uint8_t actual) { return static_cast<std::uint8_t>(expected) == actual; });
}

std::string_view sniff(std::span<const std::uint8_t> content) {
  using namespace std::string_view_literals;
  if (starts_with(content, "\x89PNG\r\n\x1a\n"sv)) return "image/png";
  if (starts_with(content, "\xff\xd8\xff"sv)) return "image/jpeg";
  if (starts_with(content, "GIF8"sv)) return "image/gif";
  // RIFF is a container for several formats; the four bytes after it hold a size, so the format
  // name is compared at offset 8.
  if (starts_with(content, "RIFF"sv) && starts_with(content, "WEBP"sv, 8)) return "image/webp";
  if (starts_with(content, "wOF2"sv)) return "font/woff2";
  if (starts_with(content, "wOFF"sv)) return "font/woff";
  // The sv suffix keeps the zero bytes: a plain C string would end at the first one, and an empty
  // signature would match everything.
  if (starts_with(content, "\x00\x00\x01\x00"sv)) return "image/x-icon";
  return "application/octet-stream";
}

std::optional<std::string_view> type_by_extension(std::string_view path) {
  const auto extension = lower_extension(path);
  if (extension.empty()) return std::nullopt;
  for (const auto& [known, type] : kByExtension) {
    if (known == extension) return type;
  }
  return std::nullopt;
}

}  // namespace

std::string_view content_type_for(std::string_view path, std::span<const std::uint8_t> content) {
  // The argument of value_or is evaluated even when the extension is known; sniffing reads just a
  // few bytes, so this stays cheap.
  return type_by_extension(path).value_or(sniff(content));
}

bool names_static_file(std::string_view path) {
  const auto type = type_by_extension(path);
  // An unknown extension gives false, so "/user/jane.doe" still counts as a page route.
  return type && !is_html_content_type(*type);
}

// A prefix test, because the type may carry a charset parameter.
bool is_html_content_type(std::string_view content_type) { return content_type.starts_with("text/html"); }

}  // namespace orvanta::shell::core
