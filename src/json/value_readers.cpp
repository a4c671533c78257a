#include "json/value_readers.hpp"

namespace orvanta::json {

Result<std::string> read_string(const nlohmann::json& value) {
  if (!value.is_string()) return Error{invalid_type(value, "a string")};
  return value.get<std::string>();
}

Result<bool> read_bool(const nlohmann::json& value) {
  if (!value.is_boolean()) return Error{invalid_type(value, "a boolean")};
  return value.get<bool>();
}

// nlohmann keeps a non-negative integer as unsigned and a negative one as signed; an integer beyond
// 64 bits, or one written with a fraction or an exponent, becomes a floating-point number.
Result<std::int64_t> read_i64(const nlohmann::json& value) {
  if (value.is_number_integer() && !value.is_number_unsigned()) return value.get<std::int64_t>();
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    if (number > static_cast<std::uint64_t>(INT64_MAX)) return Error{invalid_value(value, "i64")};
    return static_cast<std::int64_t>(number);
  }
  return Error{invalid_type(value, "i64")};
}

Result<std::uint64_t> read_u64(const nlohmann::json& value) {
  if (value.is_number_unsigned()) return value.get<std::uint64_t>();
  // A signed integer that is not negative: "-0", or a value built in code from a signed number.
  if (value.is_number_integer() && value.get<std::int64_t>() >= 0) return value.get<std::uint64_t>();
  if (value.is_number_integer()) return Error{invalid_value(value, "u64")};
  return Error{invalid_type(value, "u64")};
}

Result<nlohmann::json> read_map(const nlohmann::json& value) {
  if (!value.is_object()) return Error{invalid_type(value, "a map")};
  return value;
}

}  // namespace orvanta::json
