/*
 * Converts between bytes and base64 text in groups of three bytes and four characters, each group
 * passing through one 24-bit integer. The decoder looks characters up in a table built at compile
 * time from the alphabet that the encoder indexes directly. It returns nothing at the first
 * irregularity, while empty input gives an empty result in both directions.
 */
#include "shell/core/base64.hpp"

#include <array>

namespace orvanta::shell::core {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int, 256> decoding_table() {
  std::array<int, 256> table{};
  // Since 0 is the value of "A", -1 marks the bytes outside the alphabet.
  table.fill(-1);
  for (std::size_t i = 0; i < kAlphabet.size(); ++i)
    table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int>(i);
  return table;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> decode_base64(std::string_view text) {
  static constexpr auto kTable = decoding_table();
  if (text.size() % 4 != 0) return std::nullopt;
  std::vector<std::uint8_t> out;
  out.reserve(text.size() / 4 * 3);
  for (std::size_t at = 0; at < text.size(); at += 4) {
    const bool last = at + 4 == text.size();
    int values[4];
    int padding = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = text[at + static_cast<std::size_t>(i)];
      // Padding counts only as the third or fourth character of the last group; elsewhere "="
      // meets the table's -1 and is refused.
      if (c == '=' && last && i >= 2) {
        ++padding;
        values[i] = 0;
        continue;
      }
      if (padding > 0) return std::nullopt;  // data after padding
      values[i] = kTable[static_cast<unsigned char>(c)];
      if (values[i] < 0) return std::nullopt;
    }
    // "TQ==" has values 19, 16, 0, 0, giving 0x4D0000 and the single byte 0x4D; "TR==" gives
    // 0x4D1000 and is refused for its leftover bits.
    const auto triple =
        static_cast<std::uint32_t>(values[0] << 18 | values[1] << 12 | values[2] << 6 | values[3]);
    // The bits beyond the last byte must be zero: otherwise several texts would stand for one body.
    if ((padding == 1 && (triple & 0xff) != 0) || (padding == 2 && (triple & 0xffff) != 0))
      return std::nullopt;
    out.push_back(static_cast<std::uint8_t>(triple >> 16));
    if (padding < 2) out.push_back(static_cast<std::uint8_t>(triple >> 8 & 0xff));
    if (padding < 1) out.push_back(static_cast<std::uint8_t>(triple & 0xff));
  }
  return out;
}

std::string encode_base64(std::span<const std::uint8_t> bytes) {
  std::string out;
  // Rounds up to whole groups: 4 bytes reserve (4 + 2) / 3 * 4 = 8 characters.
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t at = 0; at < bytes.size(); at += 3) {
    const std::size_t left = bytes.size() - at;
    std::uint32_t triple = static_cast<std::uint32_t>(bytes[at]) << 16;
    if (left > 1) triple |= static_cast<std::uint32_t>(bytes[at + 1]) << 8;
    if (left > 2) triple |= bytes[at + 2];
    out += kAlphabet[triple >> 18 & 63];
    out += kAlphabet[triple >> 12 & 63];
    out += left > 1 ? kAlphabet[triple >> 6 & 63] : '=';
    out += left > 2 ? kAlphabet[triple & 63] : '=';
  }
  return out;
}

}  // namespace orvanta::shell::core
