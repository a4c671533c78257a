/*
 * Feeds response head lines, line ends included, to a PageHttpResponseHead and checks the status
 * text, fields and malformed flag that result. Lines go in one at a time through add_line, and the
 * results are read after the last. Order matters: a folded line continues the field before it, and
 * a new status line starts the head afresh.
 */
#include "net/page_http_response_head.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvanta::net {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;

PageHttpResponseHead head_of(std::initializer_list<std::string_view> lines) {
  PageHttpResponseHead head;
  for (auto line : lines) head.add_line(line);
  return head;
}

// Inner spacing survives but trailing space is dropped. A status line with no phrase gives an
// empty text, with or without a space after the code.
TEST(PageHttpResponseHead, TakesTheReasonPhraseOfTheStatusLine) {
  EXPECT_EQ(head_of({"HTTP/1.1 404 Not Found\r\n"}).status_text(), "Not Found");
  EXPECT_EQ(head_of({"HTTP/1.1 200 OK\r\n"}).status_text(), "OK");
  EXPECT_EQ(head_of({"HTTP/1.0 500 Internal  Server Error \r\n"}).status_text(), "Internal  Server Error");
  EXPECT_EQ(head_of({"HTTP/2 200 \r\n"}).status_text(), "");
  EXPECT_EQ(head_of({"HTTP/2 204\r\n"}).status_text(), "");
}

// Repeated fields stay separate entries, so the two cookies are not merged. The space after the
// colon is optional, and an all-blank value becomes empty.
TEST(PageHttpResponseHead, KeepsFieldsInOrderWithNamesAsReceived) {
  auto head = head_of({"HTTP/1.1 200 OK\r\n", "content-TYPE: text/html\r\n", "Set-Cookie: a=1\r\n",
                       "Set-Cookie:b=2\r\n", "X-Blank:   \r\n", "\r\n"});
  EXPECT_THAT(head.headers(), ElementsAre(Pair("content-TYPE", "text/html"), Pair("Set-Cookie", "a=1"),
                                          Pair("Set-Cookie", "b=2"), Pair("X-Blank", "")));
}

// The fold's leading tab and space become one space, giving "first second", and a whitespace-only
// fold adds nothing. A line without a colon is skipped without making the head malformed.
TEST(PageHttpResponseHead, JoinsFoldedLinesAndSkipsNonFields) {
  auto head = head_of({"HTTP/1.1 200 OK\r\n", "X-Long: first\r\n", "\t second\r\n", " \t \r\n",
                       "no colon here\r\n", "X-Empty:\r\n", "   \r\n", "\r\n"});
  EXPECT_THAT(head.headers(), ElementsAre(Pair("X-Long", "first second"), Pair("X-Empty", "")));
  EXPECT_FALSE(head.malformed());
}

// Lines the page must never see: the whole answer is refused.
TEST(PageHttpResponseHead, ControlCharactersAndNamesThatAreNotTokensMakeItMalformed) {
  const std::vector<std::vector<std::string>> heads = {
      {"HTTP/1.1 200 O\rK\r\n"},
      {"HTTP/1.1 200 OK\r\r\n"},
      {std::string("HTTP/1.1 200 O\0K\r\n", 15)},
      {"HTTP/1.1 200 OK\r\n", "X-Split: a\rSet-Cookie: b=1\r\n"},
      {"HTTP/1.1 200 OK\r\n", std::string("X-Nul: a\0b\r\n", 13)},
      {"HTTP/1.1 200 OK\r\n", "X Space: 1\r\n"},
      {"HTTP/1.1 200 OK\r\n", "X-Tab\t: 1\r\n"},
      {"HTTP/1.1 200 OK\r\n", ": no name\r\n"},
      {"HTTP/1.1 200 OK\r\n", "X(Paren): 1\r\n"},
      {"HTTP/1.1 200 OK\r\n", "X-Bell\x07: 1\r\n"},
      {"HTTP/1.1 200 OK\r\n", "X-Long: a\r\n", " b\x7f\r\n"},
  };
  for (const auto& lines : heads) {
    PageHttpResponseHead head;
    // The rows are vectors, which head_of's initializer list cannot take.
    for (const auto& line : lines) head.add_line(line);
    EXPECT_TRUE(head.malformed()) << testing::PrintToString(lines);
  }
  // Tabs, symbols a token allows and bytes beyond ASCII are well formed.
  EXPECT_FALSE(head_of({"HTTP/1.1 200 OK\r\n", "X-A_b.c~1!#$%&'*+^`|: a\tb \xC3\xA9\r\n"}).malformed());
}

// The second status line discards X-Interim along with "Continue".
TEST(PageHttpResponseHead, AnInterimAnswerIsReplacedByTheFinalOne) {
  auto head = head_of({"HTTP/1.1 100 Continue\r\n", "X-Interim: 1\r\n", "\r\n", "HTTP/1.1 201 Created\r\n",
                       "X-Final: 2\r\n", "\r\n"});
  EXPECT_EQ(head.status_text(), "Created");
  EXPECT_THAT(head.headers(), ElementsAre(Pair("X-Final", "2")));
  EXPECT_THAT(head_of({}).headers(), IsEmpty());
}

}  // namespace
}  // namespace orvanta::net
