/*
 * Provides the shared ground for the HTTP client tests: a local server, a client limited to it,
 * and a way to wait for asynchronous results. A request goes from fetch to the client's start, its
 * callback fulfils a promise, and the waiting test thread takes the result from the matching
 * future. The client's URL check also logs every URL it is asked about, so tests can see which
 * hops were checked.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "net/page_http_client.hpp"
#include "recording_server.hpp"

namespace orvanta::net::testing {

// The outcome of one request, delivered on the worker thread.
class Completion {
 public:
  // The callback points back at this object, which must neither move nor be destroyed before the
  // call. It may run only once, since a second set_value throws.
  PageHttpDone callback() {
    return [this](Result<PageHttpResponse> result) { promise_.set_value(std::move(result)); };
  }
  // Bounded: a request that never completes fails the test instead of hanging it.
  std::optional<Result<PageHttpResponse>> wait(std::chrono::seconds bound = std::chrono::seconds(20)) {
    if (future_.wait_for(bound) != std::future_status::ready) return std::nullopt;
    // Moves the result out and leaves the future invalid, so a successful wait cannot be repeated.
    return future_.get();
  }

 private:
  std::promise<Result<PageHttpResponse>> promise_;
  std::future<Result<PageHttpResponse>> future_ = promise_.get_future();
};

inline std::vector<std::uint8_t> bytes(std::string_view text) { return {text.begin(), text.end()}; }
inline std::string text(const std::vector<std::uint8_t>& body) { return {body.begin(), body.end()}; }

// Returns the first match and compares case exactly. An absent header and an empty one both give
// "".
inline std::string header_value(const PageHttpResponse& response, std::string_view name) {
  for (const auto& [key, value] : response.headers) {
    if (key == name) return value;
  }
  return {};
}

// A server with an echo route and a client whose scope is that server, minus any path with "/forbidden".
class PageHttpTest : public ::testing::Test {
 protected:
  explicit PageHttpTest(PageHttpLimits limits = {}) {
    server_.route("/echo", [](const httplib::Request& request, httplib::Response& response) {
      response.status = 200;
      response.set_header("X-Method", request.method);
      response.set_content(request.body, "application/octet-stream");
    });
    client_ = std::make_unique<PageHttpClient>(
        [this](std::string_view url) {
          // The client may run this check off the test thread, so the log needs a lock.
          const std::lock_guard lock(checked_mutex_);
          checked_urls_.emplace_back(url);
          // The slash after the origin matters: without it, an origin ending in port 80 would also
          // match one ending in 8080.
          return url.substr(0, origin().size() + 1) == origin() + "/" &&
                 url.find("/forbidden") == std::string_view::npos;
        },
        limits);
  }

  std::string origin() const { return server_.origin(); }
  std::string url(std::string_view path) const { return origin() + std::string(path); }

  Result<PageHttpResponse> fetch(shell::core::PageHttpRequest request) {
    Completion completion;
    client_->start(std::move(request), completion.callback());
    auto result = completion.wait();
    if (!result) {
      ADD_FAILURE() << "the request did not complete";
      return Error{"did not complete"};
    }
    return std::move(*result);
  }

  std::vector<std::string> checked_urls() {
    const std::lock_guard lock(checked_mutex_);
    return checked_urls_;
  }

  RecordingServer server_;
  std::mutex checked_mutex_;
  std::vector<std::string> checked_urls_;
  std::unique_ptr<PageHttpClient> client_;  // after the server: it goes first
};

}  // namespace orvanta::net::testing
