#include "net/page_http_hop.hpp"

#include <string_view>

#include "net/page_http_header_names.hpp"

namespace orvanta::net {
namespace {

// No bound on the whole exchange (a large download may take long), but a connection on which nothing
// arrives for five minutes is given up.
constexpr long kStallBytesPerSecond = 1;
constexpr long kStallSeconds = 300;

// libcurl reads the body from this when the request has none (a null pointer would make it look for a
// read callback instead).
constexpr char kEmptyBody[] = "";

// Methods a transport may send again after a connection died under them (the second arrival has the
// same effect as the first). Any other request goes on a connection of its own: libcurl re-sends a
// request whose reused connection turns out dead before an answer, and a message sent twice is two
// messages. A fresh connection is never re-sent on.
bool may_be_sent_twice(std::string_view method) {
  return method == "GET" || method == "HEAD" || method == "OPTIONS" || method == "TRACE" || method == "PUT" ||
         method == "DELETE";
}

std::string header_line(const std::string& name, std::string_view value) {
  // libcurl drops "Name:" with nothing after it; "Name;" is its spelling of a field with an empty value.
  return value.empty() ? name + ";" : name + ": " + std::string(value);
}

}  // namespace

Result<std::unique_ptr<PageHttpHop>> PageHttpHop::open(shell::core::PageHttpRequest request,
                                                       std::size_t max_response_body) {
  auto hop = std::make_unique<PageHttpHop>(OpenKey{}, std::move(request), max_response_body);
  if (!hop->easy_) return Error{"cannot create an HTTP transfer"};
  if (auto configured = hop->configure(); !configured) return configured.error();
  return hop;
}

PageHttpHop::PageHttpHop(OpenKey, shell::core::PageHttpRequest request, std::size_t max_response_body)
    : request_(std::move(request)), max_response_body_(max_response_body), easy_(curl_easy_init()) {}

PageHttpHop::~PageHttpHop() {
  if (easy_) curl_easy_cleanup(easy_);
  curl_slist_free_all(header_list_);
}

Status PageHttpHop::configure() {
  bool failed = false;
  auto set = [&](CURLoption option, auto value) {
    failed |= curl_easy_setopt(easy_, option, value) != CURLE_OK;
  };

  set(CURLOPT_URL, request_.url.c_str());
  set(CURLOPT_PROTOCOLS_STR, "http,https");
  set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  set(CURLOPT_FOLLOWLOCATION, 0L);
  set(CURLOPT_NOSIGNAL, 1L);
  set(CURLOPT_ERRORBUFFER, error_text_);
  set(CURLOPT_LOW_SPEED_LIMIT, kStallBytesPerSecond);
  set(CURLOPT_LOW_SPEED_TIME, kStallSeconds);
  if (request_.connect_timeout_ms) set(CURLOPT_CONNECTTIMEOUT_MS, *request_.connect_timeout_ms);
  // libcurl decodes only what it asked for itself; a page that names its own encodings gets the bytes raw.
  if (!has_header(request_.headers, "Accept-Encoding")) set(CURLOPT_ACCEPT_ENCODING, "");

  set(CURLOPT_HEADERFUNCTION, &PageHttpHop::on_header);
  set(CURLOPT_HEADERDATA, this);
  set(CURLOPT_WRITEFUNCTION, &PageHttpHop::on_body);
  set(CURLOPT_WRITEDATA, this);

  const std::string& method = request_.method;
  const bool sends_body = !request_.body.empty() || method == "POST" || method == "PUT" || method == "PATCH";
  if (method == "HEAD") {
    set(CURLOPT_NOBODY, 1L);
  } else if (sends_body) {
    set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
    set(CURLOPT_POSTFIELDS,
        request_.body.empty() ? kEmptyBody : reinterpret_cast<const char*>(request_.body.data()));
  } else {
    set(CURLOPT_HTTPGET, 1L);
  }
  if (method != "GET" && method != "HEAD" && method != "POST") set(CURLOPT_CUSTOMREQUEST, method.c_str());
  if (!may_be_sent_twice(method)) set(CURLOPT_FRESH_CONNECT, 1L);

  for (const auto& [name, value] : request_.headers) {
    header_list_ = curl_slist_append(header_list_, header_line(name, value).c_str());
  }
  // A body goes as the page's bytes, not as a form libcurl would otherwise declare it to be.
  if (sends_body && !has_header(request_.headers, "Content-Type")) {
    header_list_ = curl_slist_append(header_list_, "Content-Type:");
  }
  // Without this libcurl holds back larger bodies waiting for a 100 Continue that many servers never send.
  if (!has_header(request_.headers, "Expect")) header_list_ = curl_slist_append(header_list_, "Expect:");
  if (!header_list_) return Error{"cannot build the request headers"};
  set(CURLOPT_HTTPHEADER, header_list_);

  if (failed) return Error{"cannot set up the HTTP transfer"};
  return success();
}

std::size_t PageHttpHop::on_header(char* data, std::size_t size, std::size_t count, void* hop) {
  const std::size_t length = size * count;
  static_cast<PageHttpHop*>(hop)->head_.add_line(std::string_view(data, length));
  return length;
}

std::size_t PageHttpHop::on_body(char* data, std::size_t size, std::size_t count, void* opaque) {
  auto* hop = static_cast<PageHttpHop*>(opaque);
  const std::size_t length = size * count;
  if (length > hop->max_response_body_ - hop->body_.size()) {
    hop->body_too_large_ = true;
    return 0;  // any short count makes libcurl end the transfer
  }
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(data);
  hop->body_.insert(hop->body_.end(), bytes, bytes + length);
  return length;
}

Result<PageHttpHop::Answer> PageHttpHop::finish(CURLcode code) {
  if (body_too_large_) return Error{"response body too large"};
  if (code != CURLE_OK) {
    return Error{error_text_[0] != '\0' ? std::string(error_text_) : std::string(curl_easy_strerror(code))};
  }
  if (head_.malformed()) return Error{"malformed HTTP response"};
  long status = 0;
  curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
  char* redirect = nullptr;
  curl_easy_getinfo(easy_, CURLINFO_REDIRECT_URL, &redirect);

  Answer answer;
  answer.response.status = static_cast<int>(status);
  answer.response.status_text = head_.status_text();
  answer.response.url = request_.url;
  answer.response.headers = head_.take_headers();
  answer.response.body = std::move(body_);
  if (redirect) answer.redirect_url = std::string(redirect);
  return answer;
}

}  // namespace orvanta::net
