/*
 * Turns JSON texts, as a page would send them, into requests through read_page_http_request and
 * checks the outcome. One test follows a full request member by member, one leaves the optional
 * members out, one pins the exact error texts, and the last pins how the connect time-out is
 * rounded and clamped. The tests share no state, only the outcome helper, so they can run in any
 * order.
 */
#include "shell/core/page_http_request.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace orvanta::shell::core {
namespace {

using nlohmann::json;

// Folds success into "ok", so a row that is wrongly accepted shows up as a text mismatch and
// error() is read only from a failed Result.
std::string outcome(const Result<PageHttpRequest>& read) { return read ? "ok" : read.error().message; }

TEST(PageHttpRequest, ReadsThePagesFetch) {
  // The "signal" member has no counterpart in the checks below: a member the reader does not use
  // must not make the request fail.
  const auto read = read_page_http_request(json::parse(R"({
      "method": "POST", "url": "https://mail.example.test/api/send?x=1",
      "headers": [["Content-Type", "application/json"], ["X-Two", "a, b"], ["X-Two", "c"]],
      "body": {"base64": "AAH/"}, "maxRedirections": 0, "connectTimeout": 30000, "signal": "ignored"})"));
  ASSERT_TRUE(read) << read.error().message;
  EXPECT_EQ(read->method, "POST");
  EXPECT_EQ(read->url, "https://mail.example.test/api/send?x=1");
  // The list is compared as a whole, so order and the repeated X-Two must survive, and "a, b" must
  // stay one value instead of being split at its comma.
  EXPECT_EQ(read->headers,
            (HeaderList{{"Content-Type", "application/json"}, {"X-Two", "a, b"}, {"X-Two", "c"}}));
  // The four base64 digits AAH/ stand for 0, 0, 7 and 63, six bits each, which regroup into the
  // bytes 0, 1 and 255.
  EXPECT_EQ(read->body, (std::vector<std::uint8_t>{0, 1, 255}));
  // Zero is a value of its own, distinct from the nullopt that an absent or null member gives.
  EXPECT_EQ(read->max_redirections, 0);
  EXPECT_EQ(read->connect_timeout_ms, 30000);
}

TEST(PageHttpRequest, OptionalMembersMayBeAbsentOrNull) {
  // The last text is the positional form: an array lists the members in order, method first and
  // url second, and may stop once these two are given.
  for (const char* text : {R"({"method": "GET", "url": "https://a.test/"})",
                           R"({"method": "GET", "url": "https://a.test/", "headers": null, "body": null,
                               "maxRedirections": null, "connectTimeout": null})",
                           R"(["GET", "https://a.test/"])"}) {
    const auto read = read_page_http_request(json::parse(text));
    // A fatal check, because the lines below dereference the result and a failed one holds no
    // request.
    ASSERT_TRUE(read) << text << ": " << read.error().message;
    EXPECT_EQ(read->method, "GET");
    EXPECT_TRUE(read->headers.empty()) << text;
    EXPECT_TRUE(read->body.empty()) << text;
    EXPECT_EQ(read->max_redirections, std::nullopt) << text;
    EXPECT_EQ(read->connect_timeout_ms, std::nullopt) << text;
  }
}

TEST(PageHttpRequest, RefusesEachBadMemberWithTheReadersWords) {
  // Most rows spoil one member of an otherwise complete request, so the message can come only from
  // that member. The first and last rows spoil the shape of the arguments instead: a bare string,
  // and an array with one element too many. For redirections the limit is inclusive, so 101 is the
  // first count refused.
  const struct {
    const char* args;
    const char* expected;
  } table[] = {
      {R"("GET")", R"(invalid type: string "GET", expected struct PageHttpRequest)"},
      {R"({"url": "https://a.test/"})", "missing field `method`"},
      {R"({"method": "GET"})", "missing field `url`"},
      {R"({"method": 1, "url": "https://a.test/"})", "invalid type: integer `1`, expected a string"},
      {R"({"method": "GET", "url": null})", "invalid type: null, expected a string"},
      {R"({"method": "GET", "url": "https://a.test/", "headers": {"a": "b"}})",
       "invalid type: map, expected a sequence"},
      {R"({"method": "GET", "url": "https://a.test/", "headers": ["a: b"]})",
       R"(invalid type: string "a: b", expected a sequence)"},
      {R"({"method": "GET", "url": "https://a.test/", "headers": [["a"]]})",
       "invalid length 1, expected a [name, value] pair"},
      {R"({"method": "GET", "url": "https://a.test/", "headers": [["a", "b", "c"]]})",
       "invalid length 3, expected a [name, value] pair"},
      {R"({"method": "GET", "url": "https://a.test/", "headers": [["a", 1]]})",
       "invalid type: integer `1`, expected a string"},
      {R"({"method": "GET", "url": "https://a.test/", "body": [0, 1]})",
       R"(invalid type: sequence, expected text or {"base64": text})"},
      {R"({"method": "GET", "url": "https://a.test/", "body": {"base64": "not base64!"}})",
       "invalid value: a string that is not base64, expected base64 text"},
      {R"({"method": "GET", "url": "https://a.test/", "maxRedirections": -1})",
       "invalid value: integer `-1`, expected u64"},
      {R"({"method": "GET", "url": "https://a.test/", "maxRedirections": 2.5})",
       "invalid type: floating point `2.5`, expected u64"},
      {R"({"method": "GET", "url": "https://a.test/", "maxRedirections": 101})",
       "invalid value: integer `101`, expected at most 100 redirections"},
      {R"({"method": "GET", "url": "https://a.test/", "maxRedirections": "3"})",
       R"(invalid type: string "3", expected u64)"},
      {R"({"method": "GET", "url": "https://a.test/", "connectTimeout": "30000"})",
       R"(invalid type: string "30000", expected a number of milliseconds)"},
      {R"({"method": "GET", "url": "https://a.test/", "connectTimeout": 0})",
       "invalid value: integer `0`, expected a positive number of milliseconds"},
      {R"({"method": "GET", "url": "https://a.test/", "connectTimeout": -5})",
       "invalid value: integer `-5`, expected a positive number of milliseconds"},
      {R"({"method": "GET", "url": "https://a.test/", "connectTimeout": -1e300})",
       "invalid value: floating point `-1e+300`, expected a positive number of milliseconds"},
      {R"(["GET", "https://a.test/", [], null, null, null, "extra"])",
       "invalid length 7, expected fewer elements in array"},
  };
  for (const auto& row : table) {
    EXPECT_EQ(outcome(read_page_http_request(json::parse(row.args))), row.expected) << row.args;
  }
}

// Whatever number the page passes, the time-out handed to libcurl is a whole number of
// milliseconds from 1 to the cap: converting an out-of-range double to an integer is undefined.
TEST(PageHttpRequest, ClampsTheConnectTimeout) {
  // The time-out is held as json so that a row can carry a signed, an unsigned or a floating point
  // number. 0.25 must give 1, as 0 is no positive time-out, and 1999.5 gives 2000, so the fraction
  // is not just cut off. 18446744073709551615 is the largest unsigned 64-bit number and does not
  // fit a signed one.
  const struct {
    json timeout;
    long expected;
  } table[] = {
      {30000, 30000},
      {0.25, 1},
      {1999.5, 2000},
      {json(kMaxConnectTimeoutMs), kMaxConnectTimeoutMs},
      {json(kMaxConnectTimeoutMs + 1), kMaxConnectTimeoutMs},
      {1e300, kMaxConnectTimeoutMs},
      {json::parse("18446744073709551615"), kMaxConnectTimeoutMs},
      {std::numeric_limits<double>::max(), kMaxConnectTimeoutMs},
  };
  for (const auto& row : table) {
    // The nested braces become a JSON object because each inner pair starts with a string; the
    // row's number goes in as it is, without being printed and parsed again.
    const auto read = read_page_http_request(
        json{{"method", "GET"}, {"url", "https://a.test/"}, {"connectTimeout", row.timeout}});
    ASSERT_TRUE(read) << row.timeout.dump() << ": " << read.error().message;
    EXPECT_EQ(read->connect_timeout_ms, row.expected) << row.timeout.dump();
  }
}

}  // namespace
}  // namespace orvanta::shell::core
