/*
 * Tests a name byte by byte against fixed ASCII ranges, so the locale plays no part and non-ASCII
 * text fails.
 */
#include "shell/core/event_name.hpp"

#include <algorithm>

namespace orvanta::shell::core {

bool is_valid_event_name(std::string_view name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '/' || c == ':' || c == '_';
  });
}

}  // namespace orvanta::shell::core
