/*
 * Turns a callback-style GET into a blocking call: a client made for this one request fulfils a
 * promise from its callback, while the calling thread waits on the matching future until the
 * deadline.
 */
#include "net/waited_http_get.hpp"

#include <future>
#include <memory>
#include <utility>

namespace orvanta::net {

Result<PageHttpResponse> get_and_wait(std::string url, std::function<bool(std::string_view)> allow,
                                      std::size_t max_body, std::chrono::seconds deadline) {
  PageHttpLimits limits;
  limits.max_response_body = max_body;
  PageHttpClient client(std::move(allow), limits);
  // The callback holds its own reference, so the promise lives at least as long as the callback
  // does.
  auto answer = std::make_shared<std::promise<Result<PageHttpResponse>>>();
  std::future<Result<PageHttpResponse>> answered = answer->get_future();
  shell::core::PageHttpRequest request;
  request.method = "GET";
  request.url = std::move(url);
  request.connect_timeout_ms = 30'000;
  const RequestId id = client.start(std::move(request), [answer](Result<PageHttpResponse> result) {
    answer->set_value(std::move(result));
  });
  if (answered.wait_for(deadline) == std::future_status::timeout) {
    client.cancel(id);
    (void)answered.get();
    return Error{"the transfer took too long"};
  }
  return answered.get();
}

}  // namespace orvanta::net
