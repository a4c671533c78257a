#pragma once

#include <string>
#include <string_view>

#include "net/page_http_client.hpp"

namespace orvanta::net {

// Collects the status line and header fields of one hop from the lines libcurl hands over. Interim
// answers (100 Continue and the like) come first on the same hop; each status line starts afresh, so
// only the final answer's head remains. A head the page must not see is marked malformed: a control
// character (a lone CR, a NUL) in the status line, a field name or a value, or a field name that is
// not an HTTP token ("Bad Name: x").
class PageHttpResponseHead {
 public:
  // One line as received, with or without its CRLF.
  void add_line(std::string_view line);

  bool malformed() const { return malformed_; }
  const std::string& status_text() const { return status_text_; }
  const shell::core::HeaderList& headers() const { return headers_; }
  shell::core::HeaderList take_headers() { return std::move(headers_); }

 private:
  bool malformed_ = false;
  std::string status_text_;
  shell::core::HeaderList headers_;
};

}  // namespace orvanta::net
