#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace orvanta::json {

// The reader's messages. Every refusal of a record or argument is worded by one of these, so the
// page sees one consistent vocabulary.
std::string missing_field(std::string_view member);
std::string invalid_type(const nlohmann::json& found, std::string_view expected);
std::string invalid_length(std::size_t found, std::string_view expected);
std::string invalid_value(const nlohmann::json& found, std::string_view expected);

// How a message names the value it found: `string "3"`, integer `-1`, floating point `1.5`,
// boolean `true`, null, sequence, map.
std::string describe_value(const nlohmann::json& value);

}  // namespace orvanta::json
