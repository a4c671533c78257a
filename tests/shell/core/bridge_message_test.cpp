/*
 * Checks how parse_bridge_request turns message text into a command with its arguments, or into an
 * error. The arguments arrive as a variant: JSON, or raw bytes when the message carries "bytes".
 * Refusals are told apart by their text, a fixed prefix followed by the reason.
 */
#include "shell/core/bridge_message.hpp"

#include <gtest/gtest.h>

#include <string>

namespace orvanta::shell::core {
namespace {

TEST(BridgeMessage, ReadsJsonArgumentsAndBytes) {
  auto json =
      parse_bridge_request(R"({"id":1,"cmd":"watcher_configure","args":{"config":{"enabled":true}}})");
  ASSERT_TRUE(json);
  EXPECT_EQ(json->command, "watcher_configure");
  EXPECT_EQ(std::get<nlohmann::json>(json->args), nlohmann::json::parse(R"({"config":{"enabled":true}})"));

  // The four base64 characters carry 24 bits: A, A, H and / are 0, 0, 7 and 63, which regroup into
  // the bytes 0, 1 and 255.
  auto bytes = parse_bridge_request(R"({"id":2,"cmd":"watcher_poll_now","bytes":"AAH/"})");
  ASSERT_TRUE(bytes);
  EXPECT_EQ(std::get<std::vector<std::uint8_t>>(bytes->args), (std::vector<std::uint8_t>{0, 1, 255}));

  auto no_args = parse_bridge_request(R"({"id":3,"cmd":"watcher_poll_now"})");
  ASSERT_TRUE(no_args);
  EXPECT_EQ(std::get<nlohmann::json>(no_args->args), nlohmann::json::object());
}

TEST(BridgeMessage, RefusesMalformedMessages) {
  // The brackets balance, so the text is well-formed JSON and depth alone can be the reason for
  // refusing it.
  const std::string deep = std::string(10000, '[') + std::string(10000, ']');
  const struct {
    std::string text;
    const char* expected;
  } cases[] = {
      {"", "not JSON"},
      {R"({"id":1,)", "not JSON"},
      {"[1,2]", "expected an object"},
      {R"({"id":1})", "no command name"},
      {R"({"id":1,"cmd":""})", "no command name"},
      {R"({"id":1,"cmd":7})", "no command name"},
      {R"({"id":1,"cmd":"x","bytes":"***"})", "bytes must be base64"},
      {R"({"id":1,"cmd":"x","bytes":42})", "bytes must be base64"},
      {R"({"id":1,"cmd":"x","args":)" + deep + "}", "nested too deeply"},
  };
  for (const auto& c : cases) {
    auto request = parse_bridge_request(c.text);
    ASSERT_FALSE(request) << c.text.substr(0, 40);
    EXPECT_NE(request.error().message.find(c.expected), std::string::npos) << request.error().message;
    // rfind with position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(request.error().message.rfind("malformed bridge message: ", 0), 0u);
  }
}

TEST(BridgeMessage, RefusesAnOversizedMessageBeforeParsingIt) {
  std::string huge = R"({"id":1,"cmd":"http.fetch","args":{"body":")";
  // The filler alone is as long as the limit, so the JSON around it takes the message over.
  huge.append(kMaxBridgeMessageBytes, 'A');
  huge += R"("}})";
  auto request = parse_bridge_request(huge);
  ASSERT_FALSE(request);
  EXPECT_EQ(request.error().message, "malformed bridge message: too large");
}

}  // namespace
}  // namespace orvanta::shell::core
