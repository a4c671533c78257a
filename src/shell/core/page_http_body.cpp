/*
 * Converts an HTTP body between raw bytes and the JSON value that carries it. Writing picks the
 * form by checking the bytes as UTF-8; reading goes by the JSON type alone, so a plain string is
 * never tried as base64.
 */
#include "shell/core/page_http_body.hpp"

#include <string_view>

#include "base/unicode_text.hpp"
#include "json/reader_messages.hpp"
#include "shell/core/base64.hpp"

namespace orvanta::shell::core {
namespace {

using Json = nlohmann::json;

constexpr const char* kExpected = "text or {\"base64\": text}";

bool is_well_formed_utf8(std::string_view text) {
  while (!text.empty()) {
    const auto code_point = next_code_point(text);
    if (!code_point) return false;
    text.remove_prefix(code_point->length);
  }
  return true;
}

}  // namespace

Json page_http_body_json(std::span<const std::uint8_t> bytes) {
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  // An empty body passes the check and becomes an empty string, not null; the reader takes both.
  if (is_well_formed_utf8(text)) return Json(std::string(text));
  return Json{{"base64", encode_base64(bytes)}};
}

Result<std::vector<std::uint8_t>> read_page_http_body(const Json& value) {
  if (value.is_null()) return std::vector<std::uint8_t>{};
  if (value.is_string()) {
    const auto& text = value.get_ref<const std::string&>();
    return std::vector<std::uint8_t>(text.begin(), text.end());
  }
  // An object with a second key also ends up as end(), so it is refused with the same type error
  // as a number or an array.
  const auto encoded = value.is_object() && value.size() == 1 ? value.find("base64") : value.end();
  if (encoded == value.end() || !encoded->is_string()) return Error{json::invalid_type(value, kExpected)};
  auto bytes = decode_base64(encoded->get_ref<const std::string&>());
  // The text itself is left out of the message: it may be megabytes long.
  if (!bytes) return Error{"invalid value: a string that is not base64, expected base64 text"};
  return std::move(*bytes);
}

}  // namespace orvanta::shell::core
