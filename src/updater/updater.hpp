#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "base/result.hpp"
#include "net/page_http_client.hpp"
#include "updater/minisign.hpp"
#include "updater/semantic_version.hpp"
#include "updater/update_manifest.hpp"

namespace orvanta::updater {

struct UpdaterSettings {
  std::string program;  // the package name the trusted comment must name: "orvanta-mail"
  SemanticVersion running_version;
  std::string platform;      // this build's key in the manifest's platforms, such as "linux-x86_64"
  std::string manifest_url;  // <update origin>/desktop/latest.json
  MinisignPublicKey key;     // the compiled-in key every package must be signed with
  std::filesystem::path executable;  // the installed executable an update replaces
};

// A GET waited for. `allow` is the update origin: the first URL and every redirect hop must lie in it.
using HttpGet = std::function<Result<net::PageHttpResponse>(std::string url, std::size_t max_body)>;

// A release newer than the running program, as the page is told of it.
struct AvailableUpdate {
  std::string version;
  std::string body;  // the release notes
  std::string date;
  std::string current_version;
  // False when this copy's folder cannot be written: whoever installed it must update it, and
  // download_and_install() refuses.
  bool installable = true;
};

// The most a manifest or a package may hold.
inline constexpr std::size_t kMaxManifestBytes = std::size_t{1} << 20;
inline constexpr std::size_t kMaxPackageBytes = std::size_t{512} << 20;

// The platform this program was built for, as the manifest names it.
std::string this_platform();

// The trusted comment a package's signature must carry: "<program> <version> <platform>". Without it
// a package rightly signed for another version or platform could be offered in a manifest of its own.
std::string expected_trusted_comment(std::string_view program, std::string_view version,
                                     std::string_view platform);

// Finds, verifies and installs signed releases. check() and download_and_install() block on the network
// and run on a worker thread; they may be called from different threads.
class Updater {
 public:
  Updater(UpdaterSettings settings, HttpGet get);

  // The newest release when it is newer than the running program, nothing when the program is up to
  // date. A release found is kept for download_and_install().
  Result<std::optional<AvailableUpdate>> check();

  // Downloads the release `version` that the last check found, verifies its signature and installs it
  // over the executable. Anything short of a package signed by the key for exactly this program,
  // version and platform is refused before the executable is touched; a folder this copy cannot
  // write is refused before anything is downloaded. One install at a time.
  Status download_and_install(std::string_view version);

 private:
  struct Found {
    SemanticVersion version;
    PlatformPackage package;
  };

  Result<std::vector<std::uint8_t>> download(const Found& release);
  Status verify(const Found& release, std::span<const std::uint8_t> package) const;

  const UpdaterSettings settings_;
  const HttpGet get_;
  std::mutex mutex_;
  std::optional<Found> found_;  // guarded by mutex_
  std::atomic<bool> installing_{false};
};

}  // namespace orvanta::updater
