/*
 * Checks for a newer release and installs it in two separate steps that share found_. check()
 * fetches the manifest and, when the release is newer and has a package for this platform, stores
 * it there under mutex_; download_and_install() copies it out and works on the copy. The package
 * is hashed while it is written to a pending file, then its signature, trusted comment and
 * reported version must match before that file replaces the executable. installing_ admits one
 * install at a time, and cancelled_ is how another thread stops it.
 */
#include "updater/updater.hpp"

#include <algorithm>
#include <thread>
#include <utility>

#include "net/waited_http_get.hpp"
#include "updater/executable_install.hpp"
#include "updater/program_version_report.hpp"
#include "updater/release_text.hpp"
#include "updater/update_failure.hpp"

namespace orvanta::updater {
namespace {

// Clears a flag when the scope ends, however it ends.
class InstallTurn {
 public:
  // exchange() sets the flag and returns its old value in one step, so of two threads starting
  // together just one finds false and takes the turn.
  explicit InstallTurn(std::atomic<bool>& flag) : flag_(flag), taken_(!flag.exchange(true)) {}
  ~InstallTurn() {
    // A turn that was refused must leave the flag alone, or it would end the turn of the install
    // still running.
    if (taken_) flag_ = false;
  }
  InstallTurn(const InstallTurn&) = delete;
  InstallTurn& operator=(const InstallTurn&) = delete;
  bool taken() const { return taken_; }

 private:
  std::atomic<bool>& flag_;
  bool taken_;
};

// The manifest's date is shown as the server wrote it, so only the one form the releases use is kept.
bool is_release_date(std::string_view date) {
  constexpr std::string_view kShape = "dddd-dd-ddTdd:dd:ddZ";
  if (date.size() != kShape.size()) return false;
  for (std::size_t i = 0; i < kShape.size(); ++i) {
    const bool digit = date[i] >= '0' && date[i] <= '9';
    // A 'd' in kShape stands for one digit, other characters for themselves:
    // "2026-05-01T12:00:00Z" passes, "2026-05-01 12:00:00" fails on its length.
    if (kShape[i] == 'd' ? !digit : date[i] != kShape[i]) return false;
  }
  return true;
}

Error download_failure(const net::DownloadFailed& failed) {
  using net::DownloadFailure;
  switch (failed.reason) {
    case DownloadFailure::url_refused:
      return update_failure(failure::kPackageUrlRefused);
    case DownloadFailure::http_status:
      return update_failure(failure::kDownloadHttp, {{"status", std::to_string(failed.status)}});
    case DownloadFailure::too_large:
      return update_failure(failure::kPackageTooLarge);
    case DownloadFailure::stalled:
      return update_failure(failure::kDownloadStalled);
    case DownloadFailure::cancelled:
      return update_failure(failure::kDownloadCancelled);
    case DownloadFailure::not_written:
      return update_failure(failure::kInstallFailed);
    case DownloadFailure::interrupted:
      return update_failure(failure::kDownloadInterrupted);
    case DownloadFailure::unreachable:
      break;
  }
  return update_failure(failure::kServerUnreachable);
}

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

std::string expected_notes_comment(std::string_view program, std::string_view version) {
  return std::string(program) + " " + std::string(version) + " notes";
}

std::uint64_t package_bound(std::uint64_t executable_bytes) {
  // The floor governs small programs: 10 MiB gives 40 MiB, raised to 64 MiB, while 20 MiB gives 80
  // MiB.
  return std::max(kPackageSizeFactor * executable_bytes, kMinPackageBound);
}

Updater::Updater(UpdaterSettings settings) : settings_(std::move(settings)) {}

CheckResult Updater::check() {
  auto answer = net::get_and_wait(settings_.manifest_url, settings_.allow, kMaxManifestBytes,
                                  settings_.manifest_deadline);
  if (!answer) return update_failure(failure::kServerUnreachable);
  if (answer->status != 200) {
    return update_failure(failure::kManifestHttp, {{"status", std::to_string(answer->status)}});
  }
  const std::string_view text(reinterpret_cast<const char*>(answer->body.data()), answer->body.size());
  auto manifest = read_update_manifest(text, settings_.platform);
  if (!manifest) return update_failure(failure::kManifestInvalid);

  // Never back, never the same again: only a newer release is an update, whatever the manifest says.
  if (manifest->version <= settings_.running_version) {
    const std::lock_guard lock(mutex_);
    // Drops a release kept by an earlier check, so download_and_install() cannot install one no
    // longer offered.
    found_.reset();
    return std::optional<AvailableUpdate>();
  }
  const std::string version = manifest->version.text();
  if (!manifest->package) return update_failure(failure::kNoPackage, {{"version", version}});
  {
    const std::lock_guard lock(mutex_);
    found_ = Found{manifest->version, *manifest->package};
  }
  return std::optional<AvailableUpdate>(AvailableUpdate{
      version, verified_notes(*manifest), is_release_date(manifest->date) ? manifest->date : std::string(),
      settings_.running_version.text(), can_replace_executable(settings_.executable)});
}

// The manifest is not signed: its notes are shown only when the key signed them for this release.
std::string Updater::verified_notes(const UpdateManifest& manifest) const {
  if (manifest.notes.empty() || manifest.notes_signature.empty()) return {};
  const auto signature = read_minisign_signature(manifest.notes_signature);
  if (!signature) return {};
  const std::span notes(reinterpret_cast<const std::uint8_t*>(manifest.notes.data()), manifest.notes.size());
  const auto comment = verify_minisign(notes, *signature, settings_.key);
  // The comment ties the signature to this program and version; without it, signed notes of
  // another release would pass.
  if (!comment || *comment != expected_notes_comment(settings_.program, manifest.version.text())) return {};
  return displayable_text(manifest.notes, kMaxReleaseNotesCharacters);
}

void Updater::check_joined(CheckDone done) {
  {
    const std::lock_guard lock(mutex_);
    check_waiting_.push_back(std::move(done));
    // The first caller in the list starts the thread; a later one finds the list not empty and
    // only waits in it.
    if (check_waiting_.size() > 1) return;
  }
  // Holding a shared_ptr keeps the Updater alive until the detached thread ends, so the object
  // must be owned by one already.
  std::thread([self = shared_from_this()] {
    const CheckResult result = self->check();
    std::vector<CheckDone> waiting;
    {
      const std::lock_guard lock(self->mutex_);
      // Emptying the list marks the check as over: a call from here on starts a new one. The
      // callbacks run without the lock so that they may call check_joined() again.
      waiting = std::exchange(self->check_waiting_, {});
    }
    for (const auto& caller : waiting) caller(result);
  }).detach();
}

Status Updater::download_and_install(std::string_view version, const InstallProgress& progress) {
  const InstallTurn turn(installing_);
  if (!turn.taken()) return update_failure(failure::kInstallRunning);
  // Cleared only once the turn is taken, since a refused call must not undo the cancel of the
  // running install.
  cancelled_ = false;
  std::optional<Found> release;
  {
    const std::lock_guard lock(mutex_);
    release = found_;
  }
  if (!release || release->version.text() != version) return update_failure(failure::kCheckAgain);
  // A package of many megabytes is not fetched only to learn that it cannot be put in place.
  if (!can_replace_executable(settings_.executable)) return update_failure(failure::kFolderNotWritable);
  return install(*release, progress);
}

void Updater::cancel_install() {
  if (installing_) cancelled_ = true;
}

Status Updater::install(const Found& release, const InstallProgress& progress) {
  const auto signature = read_minisign_signature(release.package.signature);
  // Only the hash of the streamed package is at hand for verifying, so a signature made over the
  // package itself cannot be used.
  if (!signature || !signature->prehashed) return update_failure(failure::kSignatureInvalid);
  auto pending = PendingExecutable::create(settings_.executable);
  if (!pending) return pending.error();

  PackageHash hash;
  net::PackageDownload download{
      .url = release.package.url,
      .allow = settings_.allow,
      .limits = {.max_bytes = settings_.max_package_bytes, .stall = settings_.stall},
      .write =
          [&](std::span<const std::uint8_t> bytes) {
            // The hash takes the same bytes that go to the file, so the package is not read back
            // to be verified.
            hash.update(bytes);
            return (*pending)->write(bytes);
          },
      .progress = progress,
      .cancelled = &cancelled_,
  };
  if (const auto failed = net::download_package(download)) return download_failure(*failed);

  const std::string version = release.version.text();
  const auto comment = verify_minisign_digest(hash.digest(), *signature, settings_.key);
  if (!comment || *comment != expected_trusted_comment(settings_.program, version, settings_.platform)) {
    return update_failure(failure::kSignatureInvalid);
  }
  // The file is finished before it is run below, and run only after its signature has passed.
  if (Status finished = (*pending)->finish(); !finished) return finished;
  // Rightly signed, yet a program that says another version would be offered again after every start.
  const auto reported = program_version_report((*pending)->path(), kVersionReportDeadline);
  if (!reported || *reported != settings_.product_name + " " + version) {
    return update_failure(failure::kVersionMismatch, {{"version", version}});
  }
  // Catches a cancel that came after the download, during the verification or the version report.
  if (cancelled_) return update_failure(failure::kDownloadCancelled);
  return (*pending)->replace_old();
}

}  // namespace orvanta::updater
