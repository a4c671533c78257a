/*
 * Packs a failure into the message of an Error as JSON and reads its code back out, so callers can
 * pass it on as an ordinary Error.
 */
#include "updater/update_failure.hpp"

#include <nlohmann/json.hpp>

#include "json/bounded_parse.hpp"

namespace orvanta::updater {
namespace {

bool kept(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
         c == '_';
}

std::string cleaned(std::string_view value) {
  std::string out;
  for (const char c : value) {
    if (out.size() == kMaxFailureValueLength) break;
    // "1.0.3 beta" becomes "1.0.3beta"; with only ASCII kept, a value cannot make dump() throw
    // over invalid UTF-8.
    if (kept(c)) out.push_back(c);
  }
  return out;
}

}  // namespace

Error update_failure(std::string_view code,
                     std::initializer_list<std::pair<std::string_view, std::string_view>> values) {
  nlohmann::json failure = {{"code", std::string(code)}};
  for (const auto& [name, value] : values) failure[std::string(name)] = cleaned(value);
  return Error{failure.dump()};
}

std::string failure_code(const Error& error) {
  const auto value = orvanta::json::parse_bounded(error.message, 1);
  // A plain-text message is not a JSON object, so it yields an empty code.
  if (!value || !value->is_object()) return {};
  const auto code = value->find("code");
  return code != value->end() && code->is_string() ? code->get<std::string>() : std::string();
}

}  // namespace orvanta::updater
