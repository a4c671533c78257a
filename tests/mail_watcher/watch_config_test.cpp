/*
 * Feeds JSON to read_watch_config and checks both the values it yields and the exact text of its
 * errors. One test covers accepted records, written as an object or as a positional array, along
 * with the defaults for whatever they omit. The other walks a table of malformed records through
 * the refusal helper, which reduces each read to a single string to compare.
 */
#include "mail_watcher/watch_config.hpp"

#include <gtest/gtest.h>

#include <string>

namespace orvanta::mail_watcher {
namespace {

using nlohmann::json;

// Returns the reader's error message, or "accepted" when the read succeeds. The text must be
// well-formed JSON, because json::parse throws before the reader is reached.
std::string refusal(const char* text) {
  auto read = read_watch_config(json::parse(text));
  return read ? "accepted" : read.error().message;
}

TEST(WatchConfigReader, ReadsBothFormsWithTheirDefaults) {
  // The two accounts use different forms inside one object. The first leaves out its notify flag
  // and gets true, while the unknown keys displayName and theme are ignored instead of refused.
  const auto object = read_watch_config(json::parse(R"({"baseUrl":"https://m.test","enabled":true,
      "intervalSecs":180,"accounts":[{"accountId":"a1","email":"a@m.test","token":"t1","displayName":"A"},
      ["a2","b@m.test","t2",false]],"theme":"dark"})"));
  ASSERT_TRUE(object.ok()) << object.error().message;
  EXPECT_EQ(object->base_url, "https://m.test");
  EXPECT_TRUE(object->enabled);
  EXPECT_EQ(object->interval_secs, 180u);
  ASSERT_EQ(object->accounts.size(), 2u);
  EXPECT_EQ(object->accounts[0], (WatchAccount{"a1", "a@m.test", "t1", true}));
  EXPECT_EQ(object->accounts[1], (WatchAccount{"a2", "b@m.test", "t2", false}));
  EXPECT_EQ(object->labels, WatchLabels{});
  EXPECT_EQ(object->labels.summary, "{count} new messages");

  // Four elements are enough in the positional form, since the labels may be left off the end. The
  // trailing slash of the URL and an interval of 0 are accepted, so the reader neither normalises
  // the one nor sets a minimum for the other.
  const auto array = read_watch_config(json::parse(R"(["https://m.test/",false,0,[]])"));
  ASSERT_TRUE(array.ok());
  EXPECT_EQ(array->base_url, "https://m.test/");
  EXPECT_TRUE(array->accounts.empty());
  EXPECT_EQ(array->labels, WatchLabels{});

  // An empty summary that is present stays empty; only absent labels take their default. The
  // interval of 100000 comes back unchanged, so there is no upper clamp at that size either.
  const auto labels = read_watch_config(json::parse(
      R"({"baseUrl":"","enabled":true,"intervalSecs":100000,"accounts":[],"labels":{"summary":""}})"));
  ASSERT_TRUE(labels.ok());
  EXPECT_EQ(labels->interval_secs, 100000u);
  EXPECT_EQ(labels->labels, (WatchLabels{"New message", "(no subject)", ""}));
  // Positional labels fill from the front: ["N"] sets the first and leaves the other two at their
  // defaults.
  const auto positional = read_watch_config(json::parse(R"(["u",true,1,[],["N"]])"));
  ASSERT_TRUE(positional.ok());
  EXPECT_EQ(positional->labels, (WatchLabels{"N", "(no subject)", "{count} new messages"}));
  EXPECT_EQ(refusal(R"(["u",true,1,[],{}])"), "accepted");
  EXPECT_EQ(refusal(R"(["u",true,1,[],[]])"), "accepted");
}

struct Refusal {
  const char* input;
  const char* message;
};

TEST(WatchConfigReader, RefusesMalformedRecordsWithTheReadersMessage) {
  // Numbers fail in two ways: -1 is an integer outside the range, hence "invalid value", while 1.5
  // is the wrong kind of number, hence "invalid type". Arrays are also checked at both ends: an
  // account with 2 elements lacks its required third, and one with 5 exceeds the 4 allowed. An
  // explicit null is refused even for fields that may be absent, such as notify and labels.
  const Refusal table[] = {
      {R"("config")", R"(invalid type: string "config", expected struct WatchConfig)"},
      {"null", "invalid type: null, expected struct WatchConfig"},
      {R"({"enabled":true,"intervalSecs":1,"accounts":[]})", "missing field `baseUrl`"},
      {R"({"baseUrl":"u","intervalSecs":1,"accounts":[]})", "missing field `enabled`"},
      {R"({"baseUrl":"u","enabled":true,"accounts":[]})", "missing field `intervalSecs`"},
      {R"({"baseUrl":"u","enabled":true,"intervalSecs":1})", "missing field `accounts`"},
      {R"({"baseUrl":1,"enabled":true,"intervalSecs":1,"accounts":[]})",
       "invalid type: integer `1`, expected a string"},
      {R"({"baseUrl":"u","enabled":"yes","intervalSecs":1,"accounts":[]})",
       R"(invalid type: string "yes", expected a boolean)"},
      {R"({"baseUrl":"u","enabled":true,"intervalSecs":-1,"accounts":[]})",
       "invalid value: integer `-1`, expected u64"},
      {R"({"baseUrl":"u","enabled":true,"intervalSecs":1.5,"accounts":[]})",
       "invalid type: floating point `1.5`, expected u64"},
      {R"({"baseUrl":"u","enabled":true,"intervalSecs":1,"accounts":{}})",
       "invalid type: map, expected a sequence"},
      {R"({"baseUrl":"u","enabled":true,"intervalSecs":1,"accounts":["a"]})",
       R"(invalid type: string "a", expected struct WatchAccount)"},
      {R"({"baseUrl":"u","enabled":true,"intervalSecs":1,"accounts":[{"accountId":"a","email":"e"}]})",
       "missing field `token`"},
      {R"({"baseUrl":"u","enabled":true,"intervalSecs":1,"accounts":[{"accountId":"a","email":"e","token":"t","notify":null}]})",
       "invalid type: null, expected a boolean"},
      {R"({"baseUrl":"u","enabled":true,"intervalSecs":1,"accounts":[["a","e"]]})",
       "invalid length 2, expected struct WatchAccount with 4 elements"},
      {R"({"baseUrl":"u","enabled":true,"intervalSecs":1,"accounts":[["a","e","t",true,5]]})",
       "invalid length 5, expected fewer elements in array"},
      {R"({"baseUrl":"u","enabled":true,"intervalSecs":1,"accounts":[],"labels":null})",
       "invalid type: null, expected struct WatchLabels"},
      {R"({"baseUrl":"u","enabled":true,"intervalSecs":1,"accounts":[],"labels":{"newMessage":7}})",
       "invalid type: integer `7`, expected a string"},
      {R"({"baseUrl":"u","enabled":true,"intervalSecs":1,"accounts":[],"labels":["a","b","c","d"]})",
       "invalid length 4, expected fewer elements in array"},
      {R"(["u",true,180])", "invalid length 3, expected struct WatchConfig with 5 elements"},
      {R"(["u",true,180,[],{},6])", "invalid length 6, expected fewer elements in array"},
      {R"(["u",1,180,[]])", "invalid type: integer `1`, expected a boolean"},
  };
  // The input is streamed into the failure text because the expected message alone may not tell
  // which row failed.
  for (const auto& row : table) EXPECT_EQ(refusal(row.input), row.message) << row.input;
}

}  // namespace
}  // namespace orvanta::mail_watcher
