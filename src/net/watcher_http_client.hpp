#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/result.hpp"

struct curl_slist;

namespace orvanta::net {

struct WatcherHttpClientOptions {
  std::string user_agent;
  // Bounds each request as a whole, redirects included.
  std::chrono::milliseconds total_timeout{std::chrono::seconds(20)};
  std::size_t max_redirects = 10;
  // Larger answers are refused before they are read into memory.
  std::size_t max_body_bytes = std::size_t{32} * 1024 * 1024;
  // Decides whether a URL may be requested: the first URL and every redirect hop, before a connection
  // is made. The program passes the mail service's HTTP scope; unset, nothing is requested.
  std::function<bool(std::string_view url)> allow;
};

using HttpHeader = std::pair<std::string, std::string>;

struct HttpResponse {
  int status = 0;
  std::string body;
};

// The watcher's blocking HTTP client: one connection cache, reused for every request of its owner's
// thread. Not for use from two threads at once.
//
// Redirects (301, 302, 303, 307, 308 with a Location) are followed, at most `max_redirects` in a
// row; every URL, the first and each redirect target, must pass `allow`, and an "Authorization"
// header is sent only to the origin of the first URL.
class WatcherHttpClient {
 public:
  static Result<WatcherHttpClient> create(WatcherHttpClientOptions options);

  // A GET of `url`. Fails when the request cannot be sent, times out, is refused by the URL rule,
  // follows too many redirects or its body exceeds the bound; any status is a response.
  Result<HttpResponse> get(std::string_view url, const std::vector<HttpHeader>& headers);

 private:
  struct Session;
  struct SessionDeleter {
    void operator()(Session* session) const;
  };
  explicit WatcherHttpClient(std::unique_ptr<Session, SessionDeleter> session);

  // One request without following; `redirect_target` receives the absolute URL of a followed redirect.
  Result<HttpResponse> transfer(const std::string& url, curl_slist* headers,
                                std::chrono::milliseconds timeout, std::string& redirect_target);

  std::unique_ptr<Session, SessionDeleter> session_;
};

}  // namespace orvanta::net
