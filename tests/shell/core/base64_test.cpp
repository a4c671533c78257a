#include "shell/core/base64.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace orvanta::shell::core {
namespace {

TEST(Base64, RoundTripsAndRejectsNonCanonicalText) {
  for (std::size_t length = 0; length < 8; ++length) {
    std::vector<std::uint8_t> bytes(length);
    for (std::size_t i = 0; i < length; ++i) bytes[i] = static_cast<std::uint8_t>(250 + i);
    const auto decoded = decode_base64(encode_base64(bytes));
    ASSERT_TRUE(decoded) << length;
    EXPECT_EQ(*decoded, bytes);
  }
  EXPECT_EQ(encode_base64(std::vector<std::uint8_t>{'M', 'a'}), "TWE=");
  // Only the canonical text: "TWF=" and "TR==" carry the bytes of "TWE=" and "TQ==", with pad
  // bits set.
  for (const char* bad : {"TWE", "TW=E", "T===", "TWE=TWE=", "TW\nE=", "TWF=", "TWH=", "TR==", "TV=="})
    EXPECT_FALSE(decode_base64(bad)) << bad;
}

}  // namespace
}  // namespace orvanta::shell::core
