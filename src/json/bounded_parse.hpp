#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace orvanta::json {

// Deeper nesting than this is refused: writing a value out recurses once per level, so an answer
// from outside must not be able to choose the depth.
inline constexpr std::size_t kMaxNestingDepth = 128;

// Parses a complete JSON text from outside the program. Nothing when the text is not valid JSON or
// nests arrays and objects deeper than `max_depth`.
std::optional<nlohmann::json> parse_bounded(std::string_view text, std::size_t max_depth = kMaxNestingDepth);

}  // namespace orvanta::json
