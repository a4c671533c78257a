#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.hpp"
#include "net/package_download.hpp"
#include "updater/minisign.hpp"
#include "updater/semantic_version.hpp"
#include "updater/update_manifest.hpp"

namespace orvanta::updater {

// The most a manifest may hold, and the most a check may take: it is small, and a server that drips
// it must not hold the card at "Checking…".
inline constexpr std::size_t kMaxManifestBytes = std::size_t{1} << 20;
inline constexpr std::chrono::seconds kManifestDeadline{30};

// A package may be this many times the running executable's size, and never less than the floor.
inline constexpr std::uint64_t kPackageSizeFactor = 4;
inline constexpr std::uint64_t kMinPackageBound = std::uint64_t{64} << 20;

// The longest a downloaded program may take to say its version.
inline constexpr std::chrono::seconds kVersionReportDeadline{10};

struct UpdaterSettings {
  std::string program;       // the package name the trusted comment must name: "orvanta-mail"
  std::string product_name;  // what the program's --version line starts with: "Orvanta Mail"
  SemanticVersion running_version;
  std::string platform;              // this build's key in the manifest's platforms, such as "linux-x86_64"
  std::string manifest_url;          // <update origin>/desktop/latest.json
  MinisignPublicKey key;             // the compiled-in key every package must be signed with
  std::filesystem::path executable;  // the installed executable an update replaces
  // Asked about every URL and redirect hop before anything is sent there.
  std::function<bool(std::string_view)> allow;
  std::chrono::seconds manifest_deadline = kManifestDeadline;
  std::uint64_t max_package_bytes = kMinPackageBound;
  std::chrono::seconds stall = std::chrono::seconds(30);
};

// The bound on a package for a running executable of `executable_bytes`.
std::uint64_t package_bound(std::uint64_t executable_bytes);

// A release newer than the running program, as the page is told of it.
struct AvailableUpdate {
  std::string version;
  // The release notes, only when the key signed them for this release, and then cleaned for showing.
  std::string body;
  std::string date;  // "YYYY-MM-DDTHH:MM:SSZ" or empty
  std::string current_version;
  // False when this copy's folder cannot be written: whoever installed it must update it, and
  // download_and_install() refuses.
  bool installable = true;
};

using CheckResult = Result<std::optional<AvailableUpdate>>;
using CheckDone = std::function<void(const CheckResult&)>;
using InstallProgress = std::function<void(const net::DownloadProgress&)>;

// The platform this program was built for, as the manifest names it.
std::string this_platform();

// The trusted comment a package's signature must carry: "<program> <version> <platform>". Without it
// a package rightly signed for another version or platform could be offered in a manifest of its own.
std::string expected_trusted_comment(std::string_view program, std::string_view version,
                                     std::string_view platform);

// The trusted comment of the release notes' signature: "<program> <version> notes".
std::string expected_notes_comment(std::string_view program, std::string_view version);

// Finds, verifies and installs signed releases. check() and download_and_install() block on the network
// and run on a worker thread; they may be called from different threads. Failures are update_failure()
// codes.
class Updater : public std::enable_shared_from_this<Updater> {
 public:
  explicit Updater(UpdaterSettings settings);

  // The newest release when it is newer than the running program, nothing when the program is up to
  // date. A release found is kept for download_and_install().
  CheckResult check();

  // check() on a thread of its own; a call while one runs joins it instead of starting another, and
  // every caller gets the same answer. `done` is called on that thread.
  void check_joined(CheckDone done);

  // Downloads the release `version` that the last check found, streaming it into a file beside the
  // executable while it is hashed, verifies its signature, asks the new program its version and only
  // then puts it in place. Anything short of a package signed by the key for exactly this program,
  // version and platform is refused before the executable is touched; a folder this copy cannot
  // write is refused before anything is downloaded. One install at a time.
  Status download_and_install(std::string_view version, const InstallProgress& progress = {});

  // Ends the install in progress (its download, or before it replaces the executable): it fails
  // with download-cancelled and leaves no file behind. Nothing when no install runs.
  void cancel_install();

 private:
  struct Found {
    SemanticVersion version;
    PlatformPackage package;
  };

  std::string verified_notes(const UpdateManifest& manifest) const;
  Status install(const Found& release, const InstallProgress& progress);

  const UpdaterSettings settings_;
  std::mutex mutex_;
  std::optional<Found> found_;            // guarded by mutex_
  std::vector<CheckDone> check_waiting_;  // guarded by mutex_; not empty while a check runs
  std::atomic<bool> installing_{false};
  std::atomic<bool> cancelled_{false};
};

}  // namespace orvanta::updater
