#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace orvanta::net {

// What a package download may take: never more bytes than `max_bytes` (a Content-Length above it is
// refused before the body comes), and never a `stall` without a byte. There is no bound on the
// whole transfer, so a slow link still gets a large package in the end.
struct PackageDownloadLimits {
  std::uint64_t max_bytes = 0;
  std::chrono::seconds stall{30};
  std::chrono::seconds connect{30};
  int max_redirections = 10;
};

struct DownloadProgress {
  std::uint64_t received = 0;
  std::optional<std::uint64_t> total;  // the announced length, when the server named one
};

enum class DownloadFailure {
  url_refused,
  unreachable,
  interrupted,
  http_status,
  too_large,
  stalled,
  cancelled,
  not_written
};

struct DownloadFailed {
  DownloadFailure reason;
  int status = 0;  // for http_status
};

struct PackageDownload {
  std::string url;
  // Asked about the URL and every redirect hop before anything is sent there.
  std::function<bool(std::string_view)> allow;
  PackageDownloadLimits limits;
  // Takes the body piece by piece; false stops the download (not_written).
  std::function<bool(std::span<const std::uint8_t>)> write;
  // Told of the bytes received so far, after each piece.
  std::function<void(const DownloadProgress&)> progress;
  // Set from another thread to end the download soon (cancelled).
  const std::atomic<bool>* cancelled = nullptr;
};

// One GET of a package, waited for on the calling thread; the body goes to `write` as it arrives, never
// held whole. Asks for the bytes as they are (Accept-Encoding: identity) and decodes nothing, so the
// bound counts what is written. Nothing on success.
std::optional<DownloadFailed> download_package(const PackageDownload& download);

}  // namespace orvanta::net
