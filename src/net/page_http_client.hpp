#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/result.hpp"
#include "shell/core/page_http_request.hpp"

namespace orvanta::net {

// The answer of the last hop.
struct PageHttpResponse {
  int status = 0;
  std::string status_text;  // the reason phrase of the status line ("" when it has none, as in HTTP/2)
  std::string url;          // the URL that gave this answer, after any redirects followed
  shell::core::HeaderList headers;  // in the order received, names as received
  std::vector<std::uint8_t> body;
};

// Bounds that keep one request from exhausting memory. Tests lower them.
struct PageHttpLimits {
  std::size_t max_request_body = std::size_t{64} << 20;
  std::size_t max_response_body = std::size_t{64} << 20;
  int default_max_redirections = 10;
};

// The failure of a transfer that was cancelled, or ended with the client.
inline constexpr std::string_view kRequestCancelled = "request cancelled";

using RequestId = std::uint64_t;
using PageHttpDone = std::function<void(Result<PageHttpResponse>)>;

// Carries the page's HTTP requests on one worker thread that drives a curl multi handle. Redirects are
// followed here, hop by hop, so that every URL is checked before anything is sent to it.
class PageHttpClient {
 public:
  // `allow` decides whether a URL may be requested; it is called on the worker thread for the first URL
  // and for every redirect hop, before a connection is made. A refused URL fails with "url not allowed".
  // Throws std::runtime_error when libcurl cannot create its multi handle (out of resources).
  explicit PageHttpClient(std::function<bool(std::string_view url)> allow, PageHttpLimits limits = {});
  // Ends every transfer: each `done` not yet called is called with "request cancelled" before the
  // destructor returns, and none is called afterwards.
  ~PageHttpClient();

  PageHttpClient(const PageHttpClient&) = delete;
  PageHttpClient& operator=(const PageHttpClient&) = delete;

  // Starts the transfer at once. `done` is called exactly once, on the worker thread, with the answer or
  // the failure; it must not throw. It may call start() and cancel().
  RequestId start(shell::core::PageHttpRequest request, PageHttpDone done);

  // Ends the transfer at once; its `done` gets "request cancelled" unless it has already been called.
  // An unknown or finished id is ignored.
  void cancel(RequestId id);

 private:
  class Worker;
  std::unique_ptr<Worker> worker_;
};

}  // namespace orvanta::net
