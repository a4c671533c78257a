#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace orvanta::fuzz {

// Splits one fuzz input into the pieces a target needs. Seeds stay readable text: pieces are lines.
class FuzzInput {
 public:
  FuzzInput(const std::uint8_t* data, std::size_t size) : rest_(reinterpret_cast<const char*>(data), size) {}

  // The next line without its "\n"; the rest of the input when no "\n" is left.
  std::string_view line() {
    const auto end = rest_.find('\n');
    const std::string_view piece = rest_.substr(0, end);
    rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
    return piece;
  }

  // The first byte of the next line (0 when there is none), for choosing among a target's cases.
  std::uint8_t choice() {
    const std::string_view piece = line();
    return piece.empty() ? 0 : static_cast<std::uint8_t>(piece.front());
  }

  std::string_view rest() const { return rest_; }
  bool empty() const { return rest_.empty(); }

 private:
  std::string_view rest_;
};

}  // namespace orvanta::fuzz
