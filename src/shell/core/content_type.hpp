#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace orvanta::shell::core {

// The content type of an asset: by its file name's extension, else by the first bytes of its
// content (a few well-known signatures), else "application/octet-stream".
std::string_view content_type_for(std::string_view path, std::span<const std::uint8_t> content);

bool is_html_content_type(std::string_view content_type);

// Whether `path` names a file by a known extension other than HTML's (a script, a style sheet, a
// picture, a font): never a page of the interface, whatever the rest of the path.
bool names_static_file(std::string_view path);

}  // namespace orvanta::shell::core
