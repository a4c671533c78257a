#include "shell/core/brotli_decode.hpp"

#include <brotli/decode.h>

namespace orvanta::shell::core {

std::optional<std::vector<std::uint8_t>> brotli_decompress(std::span<const unsigned char> compressed,
                                                           std::size_t size) {
  // One spare byte: a stream longer than `size` then fails for lack of room instead of fitting.
  std::vector<std::uint8_t> out(size + 1);
  std::size_t decoded = out.size();
  const auto result = BrotliDecoderDecompress(compressed.size(), compressed.data(), &decoded, out.data());
  if (result != BROTLI_DECODER_RESULT_SUCCESS || decoded != size) return std::nullopt;
  out.resize(size);
  return out;
}

}  // namespace orvanta::shell::core
