/*
 * Parses the text of a page's message into a command name and its arguments, which are either JSON
 * or bytes decoded from base64. Size is tested before parsing and depth during it, so oversized
 * input costs little. Each rejection is returned as an Error with its own reason.
 */
#include "shell/core/bridge_message.hpp"

#include "shell/core/base64.hpp"

namespace orvanta::shell::core {
namespace {

// Thrown out of the parser callback to stop parsing at once; being no JSON exception, it keeps its
// own error message.
struct TooDeep {};

}  // namespace

Result<BridgeRequest> parse_bridge_request(std::string_view text) {
  if (text.size() > kMaxBridgeMessageBytes) return Error{"malformed bridge message: too large"};
  nlohmann::json message;
  try {
    // Deeply nested input would exhaust the stack of every later recursive walk: refuse it here.
    message = nlohmann::json::parse(text, [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
      if (depth > kMaxBridgeJsonDepth) throw TooDeep{};
      return true;
    });
  } catch (const TooDeep&) {
    return Error{"malformed bridge message: nested too deeply"};
  } catch (const nlohmann::json::exception&) {
    return Error{"malformed bridge message: not JSON"};
  }
  if (!message.is_object()) return Error{"malformed bridge message: expected an object"};
  const auto command = message.find("cmd");
  // The type test must come first: get_ref throws on a non-string, and no try block covers this
  // part.
  if (command == message.end() || !command->is_string() || command->get_ref<const std::string&>().empty()) {
    return Error{"malformed bridge message: no command name"};
  }
  BridgeRequest request{command->get<std::string>(), nlohmann::json::object()};
  // When both keys are present, "bytes" wins and "args" is ignored; with neither, the arguments
  // stay an empty object.
  if (const auto bytes = message.find("bytes"); bytes != message.end()) {
    if (!bytes->is_string()) return Error{"malformed bridge message: bytes must be base64 text"};
    auto decoded = decode_base64(bytes->get_ref<const std::string&>());
    if (!decoded) return Error{"malformed bridge message: bytes must be base64 text"};
    request.args = std::move(*decoded);
  } else if (const auto args = message.find("args"); args != message.end()) {
    request.args = std::move(*args);
  }
  return request;
}

}  // namespace orvanta::shell::core
