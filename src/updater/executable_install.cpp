/*
 * Installs a new executable by writing it to a temporary file in the old one's folder and renaming
 * it into place. The order is create, write as often as needed, finish, then replace_old: write
 * and finish need fd_ open, replace_old needs it closed and path_ still set. The destructor
 * unlinks whatever path_ still names. A killed process does not get that far, so
 * remove_update_leftovers finds such files by the name pattern that create gives them.
 */
#include "updater/executable_install.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "updater/update_failure.hpp"

namespace orvanta::updater {
namespace {

constexpr std::string_view kPendingInfix = ".update-";
constexpr std::size_t kPendingSuffixLength = 6;  // mkostemp's XXXXXX

// write() may take fewer bytes than offered, so the loop drops what was taken and offers the rest:
// 10,000 bytes with 4,096 taken leave 5,904. An empty span succeeds without a call.
bool write_all(int fd, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes = bytes.subspan(static_cast<std::size_t>(written));
  }
  return true;
}

// The rename itself is recorded in the folder; flushing the folder makes it survive a power cut.
void sync_folder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // The rename has already happened by now, so a folder that cannot be opened does not fail the
  // install.
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool is_name_character(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

}  // namespace

bool can_replace_executable(const std::filesystem::path& executable) {
  return ::access(executable.parent_path().c_str(), W_OK) == 0;
}

Result<std::unique_ptr<PendingExecutable>> PendingExecutable::create(
    const std::filesystem::path& executable) {
  struct stat old_file {};
  if (::stat(executable.c_str(), &old_file) != 0) return update_failure(failure::kInstallFailed);
  if (!can_replace_executable(executable)) return update_failure(failure::kFolderNotWritable);
  const std::filesystem::path folder = executable.parent_path();
  std::string name =
      (folder / ("." + executable.filename().string() + std::string(kPendingInfix) + "XXXXXX")).string();
  // mkostemp creates the file and writes the chosen characters over the XXXXXX in name, so the
  // string moved on below is the real path.
  const int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) return update_failure(failure::kInstallFailed);
  return std::make_unique<PendingExecutable>(CreateKey{}, executable, std::move(name), fd,
                                             static_cast<unsigned>(old_file.st_mode));
}

PendingExecutable::PendingExecutable(CreateKey, std::filesystem::path executable, std::string path, int fd,
                                     unsigned mode)
    : executable_(std::move(executable)), path_(std::move(path)), fd_(fd), mode_(mode) {}

PendingExecutable::~PendingExecutable() {
  if (fd_ >= 0) ::close(fd_);
  if (!path_.empty()) ::unlink(path_.c_str());
}

bool PendingExecutable::write(std::span<const std::uint8_t> bytes) {
  return fd_ >= 0 && write_all(fd_, bytes);
}

Status PendingExecutable::finish() {
  if (fd_ < 0) return update_failure(failure::kInstallFailed);
  // The permission bits alone: a set-user-ID bit copied from a file someone else set up would hand a
  // downloaded program that someone's rights.
  const bool flushed = ::fchmod(fd_, mode_ & 0777) == 0 && ::fsync(fd_) == 0;
  // Closing is the last chance to hear of a write error, and a file still open for writing cannot run.
  const bool closed = ::close(std::exchange(fd_, -1)) == 0;
  if (!flushed || !closed) return update_failure(failure::kInstallFailed);
  return success();
}

Status PendingExecutable::replace_old() {
  // An open descriptor means finish() has not run, and an empty path means the file has already
  // been moved into place.
  if (fd_ >= 0 || path_.empty()) return update_failure(failure::kInstallFailed);
  if (::rename(path_.c_str(), executable_.c_str()) != 0) return update_failure(failure::kInstallFailed);
  path_.clear();
  sync_folder(executable_.parent_path());
  return success();
}

bool is_pending_executable_name(std::string_view name, std::string_view executable_name) {
  // For an executable named tool the prefix is 1 + 4 + 8 = 13 characters, so a match is 19 long,
  // as in .tool.update-a1B2c3. The length is compared first, which keeps name[0] and the substr
  // calls in range.
  const std::size_t prefix = 1 + executable_name.size() + kPendingInfix.size();
  if (name.size() != prefix + kPendingSuffixLength || name[0] != '.' ||
      name.substr(1, executable_name.size()) != executable_name ||
      name.substr(1 + executable_name.size(), kPendingInfix.size()) != kPendingInfix) {
    return false;
  }
  const std::string_view suffix = name.substr(prefix);
  return std::all_of(suffix.begin(), suffix.end(), is_name_character);
}

void remove_update_leftovers(const std::filesystem::path& executable) {
  std::error_code error;
  const std::string executable_name = executable.filename().string();
  // Paths are collected first and removed afterwards, so these removals do not change the folder
  // under the iterator.
  std::vector<std::filesystem::path> leftovers;
  for (const auto& entry : std::filesystem::directory_iterator(executable.parent_path(), error)) {
    if (is_pending_executable_name(entry.path().filename().string(), executable_name)) {
      leftovers.push_back(entry.path());
    }
  }
  for (const auto& path : leftovers) {
    struct stat file {};
    // lstat: a link of that name is not followed to whatever it names.
    if (::lstat(path.c_str(), &file) == 0 && S_ISREG(file.st_mode) && file.st_uid == ::geteuid()) {
      ::unlink(path.c_str());
    }
  }
}

}  // namespace orvanta::updater
