/*
 * Pins the event name alphabet: letters, digits, hyphen, underscore, colon and slash pass, while
 * empty text, spaces, quotes, dots and non-ASCII letters do not.
 */
#include "shell/core/event_name.hpp"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

TEST(EventName, AcceptsOnlyTheNameAlphabet) {
  for (const char* name : {"orvanta://new-mail", "orvanta://notification-click", "a_b:c/d-1"}) {
    EXPECT_TRUE(is_valid_event_name(name)) << name;
  }
  for (const char* name : {"", "a b", "a'b", "a\"b", "a.b", "a\\b", "a\nb", "ü"}) {
    EXPECT_FALSE(is_valid_event_name(name)) << name;
  }
}

}  // namespace
}  // namespace orvanta
