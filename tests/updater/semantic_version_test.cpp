/*
 * Holds the version parser to plain three-part numbers: a table of ordered pairs checks the
 * comparison and the way back to text, and a list of near misses must give no value.
 */
#include "updater/semantic_version.hpp"

#include <gtest/gtest.h>

namespace orvanta::updater {
namespace {

TEST(SemanticVersion, ComparesPartByPartAsNumbers) {
  struct Row {
    const char* older;
    const char* newer;
  };
  // Sorted as text, "1.0.10" would come before "1.0.9" and "10.0.0" before "9.0.0", so these rows
  // fail under such an order.
  const Row rows[] = {
      {"1.0.2", "1.0.3"},  {"1.0.9", "1.0.10"},  {"1.9.0", "1.10.0"},
      {"1.0.99", "1.1.0"}, {"0.99.99", "1.0.0"}, {"9.0.0", "10.0.0"},
  };
  for (const auto& row : rows) {
    const auto older = parse_semantic_version(row.older);
    const auto newer = parse_semantic_version(row.newer);
    ASSERT_TRUE(older && newer) << row.older << " " << row.newer;
    EXPECT_LT(*older, *newer) << row.older << " < " << row.newer;
    EXPECT_EQ(older->text(), row.older);
  }
  EXPECT_EQ(*parse_semantic_version("1.0.2"), *parse_semantic_version("1.0.2"));
}

TEST(SemanticVersion, RefusesWhatIsNotAReleaseNumber) {
  // The last entry begins with a number near 1e23, past what 64 bits hold: it must be refused, not
  // wrapped.
  for (const char* text : {"", "1", "1.0", "1.0.2.3", "1.0.2-beta", "v1.0.2", "1.0.02", "01.0.2", "1..2",
                           " 1.0.2", "1.0.2 ", "-1.0.2", "1.0.x", "99999999999999999999999.0.0"}) {
    EXPECT_FALSE(parse_semantic_version(text)) << '"' << text << '"';
  }
}

}  // namespace
}  // namespace orvanta::updater
