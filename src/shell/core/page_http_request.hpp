#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/result.hpp"

namespace orvanta::shell::core {

using HeaderList = std::vector<std::pair<std::string, std::string>>;

// One request of the page, as the page's fetch describes it.
struct PageHttpRequest {
  std::string method;  // a token of letters only, such as "GET" or "POST"; used as given
  std::string url;     // http or https
  HeaderList headers;  // sent in this order; names are tokens, values hold no CR, LF or NUL
  std::vector<std::uint8_t> body;
  std::optional<int> max_redirections;     // 0: a redirect answer comes back as it came; unset: the default
  std::optional<long> connect_timeout_ms;  // unset: libcurl's own
};

// The most redirects a page may ask to follow.
inline constexpr int kMaxPageRedirections = 100;
// The longest connection time-out a page may ask for: libcurl's own default, so a longer one
// would mean nothing more. A longer request is cut to it.
inline constexpr long kMaxConnectTimeoutMs = 300'000;

// Reads the arguments of http.fetch, an object (or an array in this order):
//   method: string, url: string, headers: [[name, value], ...], body: text or {base64: text} (see
//   page_http_body.hpp), maxRedirections: 0..100, connectTimeout: milliseconds (a positive number,
//   rounded up, at most kMaxConnectTimeoutMs). The last four are optional; null stands for an
//   absent one. A refusal carries the JSON reader's words.
Result<PageHttpRequest> read_page_http_request(const nlohmann::json& args);

}  // namespace orvanta::shell::core
