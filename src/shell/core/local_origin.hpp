#pragma once

#include <string_view>

namespace orvanta::shell::core {

// The application's own origin: the custom scheme the asset server answers.
inline constexpr std::string_view kLocalScheme = "orvanta";
inline constexpr std::string_view kLocalHost = "localhost";
inline constexpr std::string_view kLocalOrigin = "orvanta://localhost";

// Whether `url` is a page of the local origin (any path; no user information, no port).
bool is_local_origin_url(std::string_view url);

}  // namespace orvanta::shell::core
