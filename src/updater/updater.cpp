#include "updater/updater.hpp"

#include <utility>

#include "updater/executable_install.hpp"

namespace orvanta::updater {
namespace {

std::string http_failure(std::string_view what, const net::PageHttpResponse& response) {
  return "the update server answered the " + std::string(what) + " request with HTTP " +
         std::to_string(response.status);
}

// Clears a flag when the scope ends, however it ends.
class InstallTurn {
 public:
  explicit InstallTurn(std::atomic<bool>& flag) : flag_(flag), taken_(!flag.exchange(true)) {}
  ~InstallTurn() {
    if (taken_) flag_ = false;
  }
  InstallTurn(const InstallTurn&) = delete;
  InstallTurn& operator=(const InstallTurn&) = delete;
  bool taken() const { return taken_; }

 private:
  std::atomic<bool>& flag_;
  bool taken_;
};

}  // namespace

std::string this_platform() {
#if defined(__x86_64__)
  return "linux-x86_64";
#elif defined(__aarch64__)
  return "linux-aarch64";
#else
  return "linux-unknown";
#endif
}

std::string expected_trusted_comment(std::string_view program, std::string_view version,
                                     std::string_view platform) {
  return std::string(program) + " " + std::string(version) + " " + std::string(platform);
}

Updater::Updater(UpdaterSettings settings, HttpGet get) : settings_(std::move(settings)), get_(std::move(get)) {}

Result<std::optional<AvailableUpdate>> Updater::check() {
  auto answer = get_(settings_.manifest_url, kMaxManifestBytes);
  if (!answer) return Error{"cannot reach the update server: " + answer.error().message};
  if (answer->status != 200) return Error{http_failure("manifest", *answer)};
  const std::string_view text(reinterpret_cast<const char*>(answer->body.data()), answer->body.size());
  auto manifest = read_update_manifest(text);
  if (!manifest) return manifest.error();

  // Never back, never the same again: only a newer release is an update, whatever the manifest says.
  if (manifest->version <= settings_.running_version) {
    const std::lock_guard lock(mutex_);
    found_.reset();
    return std::optional<AvailableUpdate>();
  }
  const auto package = manifest->platforms.find(settings_.platform);
  if (package == manifest->platforms.end()) {
    return Error{"the update " + manifest->version.text() + " has no package for " + settings_.platform};
  }
  {
    const std::lock_guard lock(mutex_);
    found_ = Found{manifest->version, package->second};
  }
  return std::optional<AvailableUpdate>(
      AvailableUpdate{manifest->version.text(), std::move(manifest->notes), std::move(manifest->date),
                      settings_.running_version.text(), can_replace_executable(settings_.executable)});
}

Status Updater::download_and_install(std::string_view version) {
  const InstallTurn turn(installing_);
  if (!turn.taken()) return Error{"an update is already being installed"};
  std::optional<Found> release;
  {
    const std::lock_guard lock(mutex_);
    release = found_;
  }
  if (!release || release->version.text() != version) {
    return Error{"no update " + std::string(version) + " was found; check for updates again"};
  }
  // A package of up to hundreds of megabytes is not fetched only to learn that it cannot be put in place.
  if (!can_replace_executable(settings_.executable)) return Error{std::string(kFolderNotWritable)};
  auto package = download(*release);
  if (!package) return package.error();
  if (Status verified = verify(*release, *package); !verified) return verified;
  return install_executable(settings_.executable, *package);
}

Result<std::vector<std::uint8_t>> Updater::download(const Found& release) {
  auto answer = get_(release.package.url, kMaxPackageBytes);
  if (!answer) return Error{"cannot download the update: " + answer.error().message};
  if (answer->status != 200) return Error{http_failure("package", *answer)};
  return std::move(answer->body);
}

Status Updater::verify(const Found& release, std::span<const std::uint8_t> package) const {
  auto signature = read_minisign_signature(release.package.signature);
  if (!signature) return signature.error();
  auto comment = verify_minisign(package, *signature, settings_.key);
  if (!comment) return comment.error();
  const std::string expected =
      expected_trusted_comment(settings_.program, release.version.text(), settings_.platform);
  if (*comment != expected) {
    return Error{"the update's signature is for \"" + *comment + "\", not \"" + expected + "\""};
  }
  return success();
}

}  // namespace orvanta::updater
