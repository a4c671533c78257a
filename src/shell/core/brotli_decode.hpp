#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace orvanta::shell::core {

// Decompresses a brotli stream whose decompressed size is known. Nothing when the stream is corrupt
// or does not decompress to exactly `size` bytes.
std::optional<std::vector<std::uint8_t>> brotli_decompress(std::span<const unsigned char> compressed,
                                                           std::size_t size);

}  // namespace orvanta::shell::core
