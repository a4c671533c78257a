/*
 * Checks the JSON message built from an HTTP response, with the body as plain text in one case and
 * as base64 in the other.
 */
#include "net/page_http_answer.hpp"

#include <gtest/gtest.h>

namespace orvanta::net {
namespace {

using nlohmann::json;

TEST(PageHttpAnswer, CarriesTheHeadAndTheBodyInOneMessage) {
  PageHttpResponse response;
  response.status = 201;
  response.status_text = "Created";
  response.url = "https://mail.example.test/api/final";
  // The repeated Set-Cookie is why headers travel as an array of pairs: an object would keep only
  // one of them.
  response.headers = {{"Content-Type", "application/json"}, {"Set-Cookie", "a=1"}, {"Set-Cookie", "b=2"}};
  const std::string text = "{\"ok\":true}";
  response.body.assign(text.begin(), text.end());
  EXPECT_EQ(page_http_answer(response), json::parse(R"({
      "status": 201, "statusText": "Created", "url": "https://mail.example.test/api/final",
      "headers": [["Content-Type", "application/json"], ["Set-Cookie", "a=1"], ["Set-Cookie", "b=2"]],
      "body": "{\"ok\":true}"})"));

  response.headers.clear();
  // The byte 0xff cannot occur in UTF-8, so the body cannot be a JSON string; 00 ff becomes "AP8="
  // in base64.
  response.body = {0x00, 0xff};
  EXPECT_EQ(page_http_answer(response)["body"], json::parse(R"({"base64": "AP8="})"));
  EXPECT_EQ(page_http_answer(response)["headers"], json::array());
}

}  // namespace
}  // namespace orvanta::net
