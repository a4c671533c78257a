/*
 * Words the refusals that the record reader returns. The type and value messages describe what was
 * found through `describe_value`; the length message takes a bare count.
 */
#include "json/reader_messages.hpp"

namespace orvanta::json {

namespace {

std::string backquoted(const std::string& text) { return "`" + text + "`"; }

std::string compact(const nlohmann::json& value) {
  // Writes one line without indentation. The replace handler substitutes invalid UTF-8, where the
  // default one would throw while an error is being reported.
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

std::string missing_field(std::string_view member) { return "missing field `" + std::string(member) + "`"; }

std::string invalid_type(const nlohmann::json& found, std::string_view expected) {
  return "invalid type: " + describe_value(found) + ", expected " + std::string(expected);
}

std::string invalid_length(std::size_t found, std::string_view expected) {
  // A three-member record given two elements, the third being required, reads "invalid length 2,
  // expected struct NAME with 3 elements".
  return "invalid length " + std::to_string(found) + ", expected " + std::string(expected);
}

std::string invalid_value(const nlohmann::json& found, std::string_view expected) {
  return "invalid value: " + describe_value(found) + ", expected " + std::string(expected);
}

std::string describe_value(const nlohmann::json& value) {
  // Arrays and objects are named by kind alone, so their size cannot swell a message.
  switch (value.type()) {
    case nlohmann::json::value_t::null:
      return "null";
    case nlohmann::json::value_t::boolean:
      return "boolean " + backquoted(compact(value));
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
      return "integer " + backquoted(compact(value));
    case nlohmann::json::value_t::number_float:
      return "floating point " + backquoted(compact(value));
    case nlohmann::json::value_t::string:
      // No backquotes here: the dump already adds double quotes and escapes line breaks.
      return "string " + compact(value);
    case nlohmann::json::value_t::array:
      return "sequence";
    case nlohmann::json::value_t::object:
      return "map";
    case nlohmann::json::value_t::binary:
      return "byte array";
    case nlohmann::json::value_t::discarded:
      break;
  }
  return "unknown value";
}

}  // namespace orvanta::json
