#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/result.hpp"
#include "shell/core/invoke.hpp"

namespace orvanta::shell::core {

// One command from the page, as the shell's page script sends it:
//   {"id": N, "cmd": "name", "args": <JSON>}   or   {"id": N, "cmd": "name", "bytes": "<base64>"}
struct BridgeRequest {
  std::string command;
  InvokeArgs args;
};

inline constexpr std::size_t kMaxBridgeMessageBytes = 96u << 20;  // a 64 MiB body, base64-encoded
inline constexpr int kMaxBridgeJsonDepth = 256;

Result<BridgeRequest> parse_bridge_request(std::string_view text);

}  // namespace orvanta::shell::core
