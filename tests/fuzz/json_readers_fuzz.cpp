// The typed JSON readers every command argument and every service answer goes through. Whatever the
// text: the bounded parse keeps only values within its depth, and writing one out and parsing it
// again gives the same value; each reader accepts exactly the values of its type (the numbers
// checked against their own decimal text) and words every refusal; a record read from the page
// reads back the same from its object form and from its array form.
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_target.hpp"
#include "host/native_commands.hpp"
#include "json/bounded_parse.hpp"
#include "json/value_readers.hpp"
#include "mail_watcher/watch_config.hpp"

namespace {

namespace json = orvanta::json;
using orvanta::mail_watcher::WatchAccount;
using orvanta::mail_watcher::WatchConfig;

// Counts the levels of arrays and objects: a scalar is 0, an empty array 1, and [[1]] is 2.
// Iterating an object visits its values, so keys add nothing. The recursion goes as deep as the
// value, which is why it is run on what the bounded parse returned.
std::size_t depth_of(const nlohmann::json& value) {
  if (!value.is_structured()) return 0;
  std::size_t deepest = 0;
  for (const auto& member : value) deepest = std::max(deepest, depth_of(member));
  return deepest + 1;
}

// The expected answer for the integer readers, reached through the printed digits instead of the
// library's own conversions. For std::uint64_t, "-1" yields nothing because from_chars takes no
// minus sign for unsigned types; for std::int64_t, 18446744073709551615 yields nothing because it
// is out of range.
template <class Integer>
std::optional<Integer> integer_from_text(const nlohmann::json& value) {
  // True for signed and unsigned storage alike, but not for floats, so 1.0 is expected to be
  // refused even though it is whole.
  if (!value.is_number_integer()) return std::nullopt;
  const std::string text = value.dump();
  Integer number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

// Aborts on a mismatch, so callers may dereference the expected value, or take a typed reference,
// once a read has succeeded.
template <class T>
void check_reader_outcome(const orvanta::Result<T>& read, bool should_accept) {
  FUZZ_CHECK(read.ok() == should_accept);
  if (!read) FUZZ_CHECK(!read.error().message.empty());
}

void check_value_readers(const nlohmann::json& value) {
  const auto text = json::read_string(value);
  check_reader_outcome(text, value.is_string());
  if (text) FUZZ_CHECK(*text == value.get_ref<const std::string&>());
  const auto flag = json::read_bool(value);
  check_reader_outcome(flag, value.is_boolean());

  const auto signed_number = json::read_i64(value);
  const auto expected_signed = integer_from_text<std::int64_t>(value);
  check_reader_outcome(signed_number, expected_signed.has_value());
  if (signed_number) FUZZ_CHECK(*signed_number == *expected_signed);
  const auto unsigned_number = json::read_u64(value);
  const auto expected_unsigned = integer_from_text<std::uint64_t>(value);
  check_reader_outcome(unsigned_number, expected_unsigned.has_value());
  if (unsigned_number) FUZZ_CHECK(*unsigned_number == *expected_unsigned);

  check_reader_outcome(json::read_map(value), value.is_object());
  // Acceptance is not compared here, since it also depends on the elements; an accepted sequence
  // must only have lost or gained none.
  const auto strings = json::read_sequence<std::string>(value, json::read_string);
  if (strings) FUZZ_CHECK(strings->size() == value.size());
  FUZZ_CHECK(!json::describe_value(value).empty());
}

nlohmann::json object_form(const WatchAccount& account) {
  return {{"accountId", account.account_id},
          {"email", account.email},
          {"token", account.token},
          {"notify", account.notify}};
}

// Position alone identifies a field here, so this order has to match the one the reader expects.
// The leading string also makes the braces build an array, not an object.
nlohmann::json array_form(const WatchAccount& account) {
  return {account.account_id, account.email, account.token, account.notify};
}

template <class Form>
nlohmann::json config_form(const WatchConfig& config, Form account_form, bool as_object) {
  // Made an array explicitly: with no accounts, a default value would stay null and be written as
  // null instead of [].
  nlohmann::json accounts = nlohmann::json::array();
  for (const auto& account : config.accounts) accounts.push_back(account_form(account));
  const auto& labels = config.labels;
  if (as_object) {
    return {{"baseUrl", config.base_url},
            {"enabled", config.enabled},
            {"intervalSecs", config.interval_secs},
            {"accounts", accounts},
            {"labels",
             {{"newMessage", labels.new_message},
              {"noSubject", labels.no_subject},
              {"summary", labels.summary}}}};
  }
  return {config.base_url, config.enabled, config.interval_secs, accounts,
          nlohmann::json{labels.new_message, labels.no_subject, labels.summary}};
}

// Compares each reread with the record read first, not with the input, so members that the written
// forms leave out play no part.
void check_records(const nlohmann::json& value) {
  const auto config = orvanta::mail_watcher::read_watch_config(value);
  if (!config) FUZZ_CHECK(!config.error().message.empty());
  if (config) {
    const auto from_object =
        orvanta::mail_watcher::read_watch_config(config_form(*config, object_form, true));
    FUZZ_CHECK(from_object.ok() && *from_object == *config);
    const auto from_array = orvanta::mail_watcher::read_watch_config(config_form(*config, array_form, false));
    FUZZ_CHECK(from_array.ok() && *from_array == *config);
  }

  const auto request = orvanta::host::read_native_notification_request(value);
  if (!request) FUZZ_CHECK(!request.error().message.empty());
  if (request) {
    nlohmann::json again{{"title", request->title}, {"body", request->body}};
    // Written only when set, so that an absent extra must also come back absent.
    if (request->extra) {
      FUZZ_CHECK(request->extra->is_object());
      again["extra"] = *request->extra;
    }
    const auto reread = orvanta::host::read_native_notification_request(again);
    FUZZ_CHECK(reread.ok() && reread->title == request->title && reread->body == request->body &&
               reread->extra == request->extra);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto value = json::parse_bounded(text);
  if (!value) return 0;
  FUZZ_CHECK(depth_of(*value) <= json::kMaxNestingDepth);
  // The second parse applies the depth bound too, so printing must not add nesting.
  const auto again = json::parse_bounded(value->dump());
  FUZZ_CHECK(again.has_value() && *again == *value);

  check_value_readers(*value);
  check_records(*value);
  // The members and elements one level down are what records are read from.
  if (value->is_structured()) {
    // For [1, "a"] the checks see the array, then 1, then "a"; deeper values are not visited on
    // their own.
    for (const auto& member : *value) {
      check_value_readers(member);
      check_records(member);
    }
  }
  return 0;
}
