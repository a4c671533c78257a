#include "net/package_download.hpp"

#include <curl/curl.h>

#include <chrono>
#include <memory>

#include "net/curl_global_init.hpp"
#include "net/page_http_request_check.hpp"
#include "net/url_origin.hpp"

namespace orvanta::net {
namespace {

using EasyHandle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using HeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

// One hop's transfer; the callbacks see it through their user pointer.
struct Hop {
  const PackageDownload& download;
  CURL* easy;
  bool answered = false;    // the head of the answer is in
  bool is_package = false;  // a 200 answer: its body is the package
  std::uint64_t received = 0;
  std::chrono::steady_clock::time_point last_bytes;
  std::optional<DownloadFailed> stopped;  // why a callback ended the transfer
};

// At the end of the head: a package announced larger than the bound is refused before its body.
std::size_t on_header(char* data, std::size_t size, std::size_t count, void* opaque) {
  auto& hop = *static_cast<Hop*>(opaque);
  const std::size_t length = size * count;
  const std::string_view line(data, length);
  if (line != "\r\n" && line != "\n") return length;
  long status = 0;
  curl_easy_getinfo(hop.easy, CURLINFO_RESPONSE_CODE, &status);
  if (status < 200) return length;  // an interim answer: the real head follows
  hop.answered = true;
  hop.is_package = status == 200;
  curl_off_t announced = -1;
  curl_easy_getinfo(hop.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
  if (hop.is_package && announced > 0 &&
      static_cast<std::uint64_t>(announced) > hop.download.limits.max_bytes) {
    hop.stopped = DownloadFailed{DownloadFailure::too_large};
    return 0;
  }
  return length;
}

std::size_t on_body(char* data, std::size_t size, std::size_t count, void* opaque) {
  auto& hop = *static_cast<Hop*>(opaque);
  const std::size_t length = size * count;
  // Any answer's body counts against the bound, so that an endless redirect or error page ends too.
  if (length > hop.download.limits.max_bytes - hop.received) {
    hop.stopped = DownloadFailed{DownloadFailure::too_large};
    return 0;
  }
  hop.received += length;
  hop.last_bytes = std::chrono::steady_clock::now();
  if (!hop.is_package) return length;
  if (!hop.download.write({reinterpret_cast<const std::uint8_t*>(data), length})) {
    hop.stopped = DownloadFailed{DownloadFailure::not_written};
    return 0;
  }
  if (hop.download.progress) {
    curl_off_t announced = -1;
    curl_easy_getinfo(hop.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
    DownloadProgress progress{hop.received, std::nullopt};
    if (announced > 0) progress.total = static_cast<std::uint64_t>(announced);
    hop.download.progress(progress);
  }
  return length;
}

// libcurl calls this at least once a second, also while nothing arrives: a Cancel is heard in time,
// and so is a stall. (libcurl's own low-speed limit averages over its window, so a drip of a byte now
// and then would never end.)
int on_transfer_info(void* opaque, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  auto& hop = *static_cast<Hop*>(opaque);
  if (hop.download.cancelled != nullptr && hop.download.cancelled->load()) {
    hop.stopped = DownloadFailed{DownloadFailure::cancelled};
    return 1;
  }
  // A server that took the connection and never answers is as unreachable as one that refuses it.
  if (std::chrono::steady_clock::now() - hop.last_bytes > hop.download.limits.stall) {
    hop.stopped = DownloadFailed{hop.answered ? DownloadFailure::stalled : DownloadFailure::unreachable};
    return 1;
  }
  return 0;
}

DownloadFailed failure_of(const Hop& hop) {
  if (hop.stopped) return *hop.stopped;
  return DownloadFailed{hop.answered ? DownloadFailure::interrupted : DownloadFailure::unreachable};
}

}  // namespace

std::optional<DownloadFailed> download_package(const PackageDownload& download) {
  ensure_curl_global_init();
  std::string url = download.url;
  for (int redirections = 0;; ++redirections) {
    if (!is_http_url(url) || !download.allow(url)) return DownloadFailed{DownloadFailure::url_refused};
    const EasyHandle easy(curl_easy_init(), &curl_easy_cleanup);
    const HeaderList headers(curl_slist_append(nullptr, "Accept-Encoding: identity"), &curl_slist_free_all);
    if (!easy || !headers) return DownloadFailed{DownloadFailure::unreachable};
    Hop hop{download, easy.get(), false, false, 0, std::chrono::steady_clock::now(), std::nullopt};
    CURL* handle = easy.get();
    bool failed = false;
    auto set = [&](CURLoption option, auto value) {
      failed |= curl_easy_setopt(handle, option, value) != CURLE_OK;
    };
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, 0L);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_HTTPGET, 1L);
    set(CURLOPT_HTTPHEADER, headers.get());
    set(CURLOPT_CONNECTTIMEOUT, static_cast<long>(download.limits.connect.count()));
    set(CURLOPT_HEADERFUNCTION, &on_header);
    set(CURLOPT_HEADERDATA, &hop);
    set(CURLOPT_WRITEFUNCTION, &on_body);
    set(CURLOPT_WRITEDATA, &hop);
    set(CURLOPT_NOPROGRESS, 0L);
    set(CURLOPT_XFERINFOFUNCTION, &on_transfer_info);
    set(CURLOPT_XFERINFODATA, &hop);
    if (failed) return DownloadFailed{DownloadFailure::unreachable};

    const CURLcode code = curl_easy_perform(handle);
    if (code != CURLE_OK || hop.stopped) return failure_of(hop);
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    if (status == 200) return std::nullopt;
    char* location = nullptr;
    curl_easy_getinfo(handle, CURLINFO_REDIRECT_URL, &location);
    if (!is_followed_redirect(status) || location == nullptr) {
      return DownloadFailed{DownloadFailure::http_status, static_cast<int>(status)};
    }
    if (redirections == download.limits.max_redirections) {
      return DownloadFailed{DownloadFailure::http_status, static_cast<int>(status)};
    }
    url = location;
  }
}

}  // namespace orvanta::net
