#pragma once

#include <cstddef>
#include <string_view>

#include "base/result.hpp"
#include "net/page_http_client.hpp"

namespace orvanta::net {

// Whether the URL names the http or https scheme (the only ones this service speaks).
bool is_http_url(std::string_view url);

// Checks what the page asks for before anything is sent: a method of letters, header names that are
// tokens, values without CR, LF or NUL (which would split the request), no header that would change the
// message framing or the target host, and a body within `max_body` bytes.
Status check_page_http_request(const shell::core::PageHttpRequest& request, std::size_t max_body);

}  // namespace orvanta::net
