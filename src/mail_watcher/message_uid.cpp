/*
 * Accepts a message's uid as a JSON number or as text, sending the text through a trimming decimal
 * parser; other shapes yield nothing.
 */
#include "mail_watcher/message_uid.hpp"

#include <charconv>
#include <string_view>

#include "mail_watcher/unicode_trim.hpp"

namespace orvanta::mail_watcher {

namespace {

std::optional<std::uint64_t> parse_decimal(std::string_view text) {
  text = trim_unicode_whitespace(text);
  // One plus is dropped here because from_chars would refuse it: " +42 " gives 42, while "++42"
  // gives nothing.
  if (text.starts_with('+')) text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  std::uint64_t value = 0;
  // from_chars accepts only digits here (no sign, no blank) and reports overflow.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // An end short of the text means trailing characters: "12a" parses as 12 but is refused.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::uint64_t> usable_uid(const nlohmann::json& message) {
  if (!message.is_object()) return std::nullopt;
  const auto uid = message.find("uid");
  if (uid == message.end()) return std::nullopt;
  if (uid->is_number_unsigned()) return uid->get<std::uint64_t>();
  if (uid->is_string()) return parse_decimal(uid->get_ref<const std::string&>());
  return std::nullopt;
}

}  // namespace orvanta::mail_watcher
