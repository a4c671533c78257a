#include "shell/core/page_http_body.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/core/bridge_message.hpp"

namespace orvanta::shell::core {
namespace {

using nlohmann::json;

std::vector<std::uint8_t> bytes_of(std::string_view text) { return {text.begin(), text.end()}; }

std::string outcome(const Result<std::vector<std::uint8_t>>& read) {
  return read ? std::string(read->begin(), read->end()) : "refused: " + read.error().message;
}

// Each body goes out as the bridge's reply writes its JSON text and is read back from that text: what
// arrives is what was sent, byte for byte, and only what is not UTF-8 pays for base64.
TEST(PageHttpBody, EveryBodySurvivesTheJsonText) {
  const struct {
    const char* name;
    std::string bytes;
    bool as_text;
  } table[] = {
      {"empty", "", true},
      {"plain text", "{\"ok\":true}", true},
      // Control characters are escaped by the writer, NUL too, and come back as themselves.
      {"a NUL inside", std::string("a\0b", 3), true},
      {"every C0 control and DEL",
       [] {
         std::string all;
         for (char c = 0; c < 0x20; ++c) all += c;
         return all + "\x7f";
       }(),
       true},
      {"quote, backslash, slash", "\" \\ /", true},
      {"line and paragraph separators", "\u2028\u2029", true},
      {"characters of two, three and four bytes", "é€😀", true},
      // Not UTF-8: these would be replaced or refused by a JSON text, so they go as base64.
      {"a byte that starts nothing", "ok\xff", false},
      {"a surrogate written as UTF-8", "\xed\xa0\x80", false},
      {"an overlong NUL", "\xc0\x80", false},
      {"a character cut short", "\xe2\x82", false},
      {"past U+10FFFF", "\xf4\x90\x80\x80", false},
      {"binary with NULs", std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\x80", 17), false},
  };
  for (const auto& row : table) {
    const json written = page_http_body_json(bytes_of(row.bytes));
    EXPECT_EQ(written.is_string(), row.as_text) << row.name << ": " << written.dump();
    const std::string text = written.dump(-1, ' ', false, json::error_handler_t::replace);
    EXPECT_EQ(text.find('\0'), std::string::npos) << row.name;
    EXPECT_EQ(outcome(read_page_http_body(json::parse(text))), row.bytes) << row.name;
  }
}

// What the page's JSON text may hold: escaped controls and surrogate pairs are the bytes they name;
// a lone surrogate names no character, so the message carrying it is refused rather than altered.
TEST(PageHttpBody, ReadsThePagesEscapes) {
  EXPECT_EQ(outcome(read_page_http_body(json::parse(R"("\u0000\u001f\"\ud83d\ude00")"))),
            std::string("\0\x1f\"\xf0\x9f\x98\x80", 7));
  EXPECT_EQ(outcome(read_page_http_body(json::parse(R"({"base64": "AAH/"})"))), std::string("\0\x01\xff", 3));
  EXPECT_EQ(outcome(read_page_http_body(nullptr)), "");
  for (const char* text : {R"({"id":1,"cmd":"http.fetch","args":{"body":"a\ud800b"}})",
                           R"({"id":1,"cmd":"http.fetch","args":{"body":"\udc00"}})"}) {
    EXPECT_FALSE(parse_bridge_request(text)) << text;
  }
}

TEST(PageHttpBody, RefusesWhatIsNeitherTextNorMarkedBase64) {
  const struct {
    const char* value;
    const char* expected;
  } table[] = {
      {"[0, 1]", R"(refused: invalid type: sequence, expected text or {"base64": text})"},
      {"12", R"(refused: invalid type: integer `12`, expected text or {"base64": text})"},
      {R"({"base64": 12})", R"(refused: invalid type: map, expected text or {"base64": text})"},
      {R"({"text": "a"})", R"(refused: invalid type: map, expected text or {"base64": text})"},
      {R"({"base64": "AA==", "more": 1})",
       R"(refused: invalid type: map, expected text or {"base64": text})"},
      {R"({"base64": "not base64!"})",
       "refused: invalid value: a string that is not base64, expected base64 text"},
  };
  for (const auto& row : table) {
    EXPECT_EQ(outcome(read_page_http_body(json::parse(row.value))), row.expected) << row.value;
  }
}

}  // namespace
}  // namespace orvanta::shell::core
