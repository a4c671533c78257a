#pragma once

#include <string>
#include <string_view>

namespace orvanta::shell::core {

// Decodes "%XX" escapes once. A "%" not followed by two hex digits stays as it is.
std::string percent_decode(std::string_view text);

// The asset key a request path names: one trailing "/" removed, percent-decoded, with a leading "/";
// the empty path names the entry page "/index.html".
std::string asset_key_for_request(std::string_view request_path);

}  // namespace orvanta::shell::core
