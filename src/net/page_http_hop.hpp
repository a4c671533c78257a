#pragma once

#include <curl/curl.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "base/result.hpp"
#include "net/page_http_client.hpp"
#include "net/page_http_response_head.hpp"

namespace orvanta::net {

// One exchange of a request and its answer on a libcurl easy handle that the caller adds to a multi
// handle. It never follows a redirect itself: the answer names where one would lead.
class PageHttpHop {
 public:
  struct Answer {
    PageHttpResponse response;
    std::optional<std::string> redirect_url;  // absolute, when the answer is a redirect with a Location
  };

  // The request must already be checked (check_page_http_request).
  static Result<std::unique_ptr<PageHttpHop>> open(shell::core::PageHttpRequest request,
                                                   std::size_t max_response_body);

  // Only open() makes one: the callbacks hold its address, so it never moves.
  class OpenKey {
    friend class PageHttpHop;
    OpenKey() = default;
  };
  PageHttpHop(OpenKey, shell::core::PageHttpRequest request, std::size_t max_response_body);
  ~PageHttpHop();

  PageHttpHop(const PageHttpHop&) = delete;
  PageHttpHop& operator=(const PageHttpHop&) = delete;

  CURL* handle() const { return easy_; }
  const shell::core::PageHttpRequest& request() const { return request_; }
  shell::core::PageHttpRequest take_request() { return std::move(request_); }

  // Once libcurl reports the transfer done with `code`: the answer, or why there is none.
  Result<Answer> finish(CURLcode code);

 private:
  Status configure();

  static std::size_t on_header(char* data, std::size_t size, std::size_t count, void* hop);
  static std::size_t on_body(char* data, std::size_t size, std::size_t count, void* hop);

  shell::core::PageHttpRequest request_;
  std::size_t max_response_body_;
  CURL* easy_ = nullptr;
  curl_slist* header_list_ = nullptr;
  PageHttpResponseHead head_;
  std::vector<std::uint8_t> body_;
  bool body_too_large_ = false;
  char error_text_[CURL_ERROR_SIZE] = {};
};

}  // namespace orvanta::net
