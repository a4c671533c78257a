/*
 * Performs blocking GETs on one reused libcurl handle and follows redirects by hand. get() runs
 * the loop: for each hop it parses the origin, asks `allow`, works out the time left and builds
 * the headers, then transfer() makes a single request and reports where a redirect leads. Keeping
 * libcurl's own following off is what lets those checks run again before each hop. The handle and
 * the options live in Session, which both methods share.
 */
#include "net/watcher_http_client.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <optional>

#include "net/curl_global_init.hpp"
#include "net/url_origin.hpp"

namespace orvanta::net {

namespace {

bool is_authorization(const std::string& name) {
  constexpr std::string_view kName = "authorization";
  return name.size() == kName.size() &&
         std::equal(name.begin(), name.end(), kName.begin(),
                    [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

// Lives on the stack of transfer() for one request; `overflowed` tells a body cut off at the limit
// from other write failures.
struct BodySink {
  std::string body;
  std::size_t limit = 0;
  bool overflowed = false;
};

std::size_t append_body(char* data, std::size_t size, std::size_t count, void* user) {
  auto* sink = static_cast<BodySink*>(user);
  const std::size_t bytes = size * count;
  // With a limit of 100 and 90 bytes held, a chunk of 10 fits and one of 11 aborts.
  if (sink->body.size() + bytes > sink->limit) {
    sink->overflowed = true;
    return 0;  // makes curl abort the transfer
  }
  sink->body.append(data, bytes);
  return bytes;
}

using HeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

HeaderList header_list(const std::vector<HttpHeader>& headers, bool with_authorization) {
  HeaderList list(nullptr, &curl_slist_free_all);
  for (const auto& [name, value] : headers) {
    if (!with_authorization && is_authorization(name)) continue;
    curl_slist* grown = curl_slist_append(list.get(), (name + ": " + value).c_str());
    if (grown == nullptr) break;
    // curl_slist_append returns the existing head once the list is non-empty, so `grown` is
    // usually the pointer already owned. Releasing first stops reset() from freeing the nodes it
    // is about to keep.
    list.release();
    list.reset(grown);
  }
  return list;
}

}  // namespace

struct WatcherHttpClient::Session {
  CURL* easy = nullptr;
  WatcherHttpClientOptions options;
};

void WatcherHttpClient::SessionDeleter::operator()(Session* session) const {
  // The handle is null when create() failed to obtain one; the session itself is still deleted.
  if (session->easy != nullptr) curl_easy_cleanup(session->easy);
  std::default_delete<Session>()(session);
}

WatcherHttpClient::WatcherHttpClient(std::unique_ptr<Session, SessionDeleter> session)
    : session_(std::move(session)) {}

Result<WatcherHttpClient> WatcherHttpClient::create(WatcherHttpClientOptions options) {
  ensure_curl_global_init();
  // Ownership passes to the custom deleter before the handle exists, so the early return below
  // cleans up as well.
  std::unique_ptr<Session, SessionDeleter> session(std::make_unique<Session>().release());
  session->options = std::move(options);
  session->easy = curl_easy_init();
  if (session->easy == nullptr) return Error{"the HTTP library could not create a transfer handle"};
  return WatcherHttpClient(std::move(session));
}

Result<HttpResponse> WatcherHttpClient::get(std::string_view url, const std::vector<HttpHeader>& headers) {
  const auto& options = session_->options;
  // Fixed once before the loop, so each hop gets what the earlier ones left over: after a 15 s
  // first hop, a 20 s total leaves 5 s.
  const auto deadline = std::chrono::steady_clock::now() + options.total_timeout;
  std::string current(url);
  const auto first_origin = origin_of(current);
  for (std::size_t redirects = 0;; ++redirects) {
    const auto origin = origin_of(current);
    if (!origin) return Error{"invalid URL: " + current};
    if (!options.allow || !options.allow(current)) return Error{"url not allowed: " + current};
    const auto remaining =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    // libcurl reads a time-out of 0 as no time-out at all, so a spent deadline must end here. The
    // cast truncates, so less than one millisecond left also counts as spent.
    if (remaining.count() <= 0) return Error{"operation timed out"};

    // The bearer token is for the first URL's origin only; a redirect elsewhere goes without it.
    const bool with_authorization = first_origin && *origin == *first_origin;
    std::string redirect_target;
    // The temporary header list lives until this full expression ends, which covers the whole
    // transfer that reads it.
    auto response =
        transfer(current, header_list(headers, with_authorization).get(), remaining, redirect_target);
    // An empty target means the answer is final, whatever its status.
    if (!response || redirect_target.empty()) return response;
    // Tested after the answer arrives: with a limit of 10, up to eleven requests go out, and a
    // redirect in the eleventh answer is the error.
    if (redirects == options.max_redirects) return Error{"too many redirects"};
    current = std::move(redirect_target);
  }
}

Result<HttpResponse> WatcherHttpClient::transfer(const std::string& url, curl_slist* headers,
                                                 std::chrono::milliseconds timeout,
                                                 std::string& redirect_target) {
  CURL* easy = session_->easy;
  const auto& options = session_->options;
  // A reset keeps the connection and DNS caches, so one client still reuses its connections.
  curl_easy_reset(easy);
  BodySink sink{{}, options.max_body_bytes, false};
  char error_text[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
  // Which of the two a URL may use is `allow`'s decision, made before this transfer.
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
  curl_easy_setopt(easy, CURLOPT_USERAGENT, options.user_agent.c_str());
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
  // Stops a transfer early when the server announces a larger size; append_body enforces the same
  // bound on the bytes that actually arrive.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.max_body_bytes));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, append_body);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &sink);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, error_text);

  const CURLcode code = curl_easy_perform(easy);
  // The handle outlives this call but error_text does not, so the pointer is withdrawn before
  // returning.
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, nullptr);
  // Comes before the general check because an abort by append_body would otherwise surface as a
  // plain write error.
  if (sink.overflowed || code == CURLE_FILESIZE_EXCEEDED) {
    return Error{"response body larger than " + std::to_string(options.max_body_bytes) + " bytes"};
  }
  if (code != CURLE_OK) return Error{error_text[0] != '\0' ? error_text : curl_easy_strerror(code)};

  long status = 0;
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
  char* location = nullptr;
  if (is_followed_redirect(status) && curl_easy_getinfo(easy, CURLINFO_REDIRECT_URL, &location) == CURLE_OK &&
      location != nullptr) {
    // The string belongs to the handle, so it is copied out before the next transfer reuses it.
    redirect_target = location;
  }
  return HttpResponse{static_cast<int>(status), std::move(sink.body)};
}

}  // namespace orvanta::net
