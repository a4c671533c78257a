#pragma once

#include <string>
#include <string_view>

#include "net/page_http_client.hpp"
#include "net/url_origin.hpp"

namespace orvanta::net {

// The request of the next hop after `previous` was answered with a redirect `status` to `next_url`:
// 303 (except after a GET or HEAD), and 301 or 302 after a POST, turn into a GET without a body or the
// fields that describe one; otherwise the method and the body stay. Credentials are not carried to another
// origin.
shell::core::PageHttpRequest redirected_request(shell::core::PageHttpRequest previous, int status,
                                                std::string next_url);

}  // namespace orvanta::net
