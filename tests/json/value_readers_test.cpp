#include "json/value_readers.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "json/bounded_parse.hpp"

namespace orvanta::json {
namespace {

using nlohmann::json;

// The message of a refused read, or "ok".
template <class T>
std::string outcome(const Result<T>& read) {
  return read ? "ok" : read.error().message;
}

struct Row {
  const char* input;
  std::function<std::string(const json&)> read;
  const char* expected;
};

TEST(ValueReaders, RefuseWrongKindsAndRangesWithTheReadersWords) {
  const auto string = [](const json& v) { return outcome(read_string(v)); };
  const auto boolean = [](const json& v) { return outcome(read_bool(v)); };
  const auto i64 = [](const json& v) { return outcome(read_i64(v)); };
  const auto u64 = [](const json& v) { return outcome(read_u64(v)); };
  const auto map = [](const json& v) { return outcome(read_map(v)); };
  const Row table[] = {
      {R"("text")", string, "ok"},
      {"3", string, "invalid type: integer `3`, expected a string"},
      {"null", string, "invalid type: null, expected a string"},
      {"[1]", string, "invalid type: sequence, expected a string"},
      {"{}", string, "invalid type: map, expected a string"},
      {"true", boolean, "ok"},
      {R"("true")", boolean, R"(invalid type: string "true", expected a boolean)"},
      {"-5", i64, "ok"},
      {"0", i64, "ok"},
      {"9223372036854775807", i64, "ok"},
      {"9223372036854775808", i64, "invalid value: integer `9223372036854775808`, expected i64"},
      {"1.5", i64, "invalid type: floating point `1.5`, expected i64"},
      {R"("3")", i64, R"(invalid type: string "3", expected i64)"},
      {"18446744073709551615", u64, "ok"},
      {"-1", u64, "invalid value: integer `-1`, expected u64"},
      {"1.5", u64, "invalid type: floating point `1.5`, expected u64"},
      {"1e3", u64, "invalid type: floating point `1000.0`, expected u64"},
      {"false", u64, "invalid type: boolean `false`, expected u64"},
      {R"({"a":1})", map, "ok"},
      {"[]", map, "invalid type: sequence, expected a map"},
  };
  for (const auto& row : table) {
    EXPECT_EQ(row.read(json::parse(row.input)), row.expected) << row.input;
  }
}

TEST(ValueReaders, ReadValues) {
  EXPECT_EQ(*read_i64(json(-5)), -5);
  EXPECT_EQ(*read_u64(json::parse("18446744073709551615")), UINT64_MAX);
  // nlohmann keeps these as signed integers; they are still unsigned numbers.
  EXPECT_EQ(*read_u64(json::parse("-0")), 0u);
  EXPECT_EQ(*read_u64(json(60)), 60u);
  EXPECT_EQ(*read_string(json("é")), "é");
  const auto numbers = read_sequence<std::int64_t>(json::parse("[1,-2]"), read_i64);
  ASSERT_TRUE(numbers.ok());
  EXPECT_EQ(*numbers, (std::vector<std::int64_t>{1, -2}));
  EXPECT_EQ(outcome(read_sequence<std::int64_t>(json::parse("[1,\"x\"]"), read_i64)),
            R"(invalid type: string "x", expected i64)");
  EXPECT_EQ(outcome(read_sequence<std::int64_t>(json::parse("{}"), read_i64)),
            "invalid type: map, expected a sequence");
}

std::string nested(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(BoundedParse, RefusesInvalidTextAndNestingBeyondTheBound) {
  EXPECT_EQ(*parse_bounded(R"({"a":[1,{"b":null}]})"), json::parse(R"({"a":[1,{"b":null}]})"));
  EXPECT_TRUE(parse_bounded("null")->is_null());
  EXPECT_FALSE(parse_bounded(""));
  EXPECT_FALSE(parse_bounded("<html>"));
  EXPECT_FALSE(parse_bounded("[1,]"));
  EXPECT_FALSE(parse_bounded("{} trailing"));
  EXPECT_TRUE(parse_bounded(nested(kMaxNestingDepth)));
  EXPECT_FALSE(parse_bounded(nested(kMaxNestingDepth + 1)));
  EXPECT_FALSE(parse_bounded(nested(200000)));
  EXPECT_TRUE(parse_bounded(R"({"a":{"b":{}}})", 3));
  EXPECT_FALSE(parse_bounded(R"({"a":{"b":{}}})", 2));
}

}  // namespace
}  // namespace orvanta::json
