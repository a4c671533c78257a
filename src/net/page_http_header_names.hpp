#pragma once

#include <algorithm>
#include <string_view>

#include "net/page_http_client.hpp"

namespace orvanta::net {

// HTTP header names and URL schemes compare without regard to ASCII case.
inline bool equals_ignoring_case(std::string_view a, std::string_view b) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [&](char x, char y) { return lower(x) == lower(y); });
}

inline bool has_header(const shell::core::HeaderList& headers, std::string_view name) {
  return std::any_of(headers.begin(), headers.end(),
                     [&](const auto& header) { return equals_ignoring_case(header.first, name); });
}

}  // namespace orvanta::net
