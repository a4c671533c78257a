#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// Reading UTF-8 one character at a time, and the characters that text shown to the user or used as
// a name must not carry.
namespace orvanta {

struct CodePoint {
  char32_t value;
  std::size_t length;  // in bytes
};

// The character at the start of `text`; nothing when it does not start with well-formed UTF-8
// (overlong forms, surrogates and values past U+10FFFF included) or is empty.
std::optional<CodePoint> next_code_point(std::string_view text);

// C0 and C1 control characters, DEL among them.
bool is_control(char32_t c);

// The marks of the Unicode bidirectional algorithm: embeddings, overrides, isolates and the
// invisible direction marks, which make text read in another order than it is stored.
bool reorders_text(char32_t c);

}  // namespace orvanta
