#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "base/result.hpp"
#include "json/reader_messages.hpp"

namespace orvanta::json {

// Readers of one JSON value as a native type. A refusal carries the reader's message.
Result<std::string> read_string(const nlohmann::json& value);
Result<bool> read_bool(const nlohmann::json& value);
Result<std::int64_t> read_i64(const nlohmann::json& value);
Result<std::uint64_t> read_u64(const nlohmann::json& value);
// A JSON object, kept as it is.
Result<nlohmann::json> read_map(const nlohmann::json& value);

// A JSON array whose every element is read by `read_element`; the first refusal ends the reading.
template <class Element, class ReadElement>
Result<std::vector<Element>> read_sequence(const nlohmann::json& value, ReadElement read_element) {
  if (!value.is_array()) return Error{invalid_type(value, "a sequence")};
  std::vector<Element> elements;
  elements.reserve(value.size());
  for (const auto& element : value) {
    Result<Element> read = read_element(element);
    if (!read) return read.error();
    elements.push_back(std::move(read).value());
  }
  return elements;
}

}  // namespace orvanta::json
