#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.hpp"
#include "shell/core/invoke.hpp"

namespace orvanta {

// One command from the page, as the shell's page script sends it:
//   {"id": N, "cmd": "name", "args": <JSON>}   or   {"id": N, "cmd": "name", "bytes": "<base64>"}
struct BridgeRequest {
  std::string command;
  InvokeArgs args;
};

inline constexpr std::size_t kMaxBridgeMessageBytes = 96u << 20;  // a 64 MiB body, base64-encoded
inline constexpr int kMaxBridgeJsonDepth = 256;

Result<BridgeRequest> parse_bridge_request(std::string_view text);

// Strict standard base64 (padding required); nullopt for anything else.
std::optional<std::vector<std::uint8_t>> decode_base64(std::string_view text);
std::string encode_base64(std::span<const std::uint8_t> bytes);

}  // namespace orvanta
