#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <span>
#include <vector>

#include "base/result.hpp"

namespace orvanta::shell::core {

// An HTTP body inside a bridge message, either way. Well-formed UTF-8 travels as a JSON string: the
// JSON writer escapes the control characters (NUL among them), so any text survives. Bytes that are
// not well-formed UTF-8 travel as {"base64": "<standard base64>"}, an object, so that the reader
// knows to decode them and a text body never needs decoding.
nlohmann::json page_http_body_json(std::span<const std::uint8_t> bytes);

// The body as written by page_http_body_json; null is the empty body. A refusal carries the JSON
// reader's words.
Result<std::vector<std::uint8_t>> read_page_http_body(const nlohmann::json& value);

}  // namespace orvanta::shell::core
