#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "base/result.hpp"
#include "net/page_http_client.hpp"

namespace orvanta::net {

// One GET through the page's HTTP client (its request checks and redirect rules; `allow` is asked
// about the URL and every redirect hop before anything is sent there), waited for on the calling
// thread. The body may hold at most `max_body` bytes; a transfer still running after `deadline` is
// cancelled. For the updater, which runs on a thread of its own.
Result<PageHttpResponse> get_and_wait(std::string url, std::function<bool(std::string_view)> allow,
                                      std::size_t max_body, std::chrono::seconds deadline);

}  // namespace orvanta::net
