#include "updater/executable_install.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace orvanta::updater {
namespace {

std::string reason() { return std::strerror(errno); }

// An open file descriptor, closed when it goes.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }
  // Closes now, so that a failure to close (the last chance to hear of a write error) is seen.
  bool close() { return ::close(std::exchange(fd_, -1)) == 0; }

 private:
  int fd_;
};

// The new file until it has replaced the old one: removed when the install stops short.
class PendingFile {
 public:
  explicit PendingFile(std::string path) : path_(std::move(path)) {}
  ~PendingFile() {
    if (!path_.empty()) ::unlink(path_.c_str());
  }
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;
  const std::string& path() const { return path_; }
  void installed() { path_.clear(); }

 private:
  std::string path_;
};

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
  FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() >= 0) ::fsync(fd.get());
}

}  // namespace

bool can_replace_executable(const std::filesystem::path& executable) {
  return ::access(executable.parent_path().c_str(), W_OK) == 0;
}

Status install_executable(const std::filesystem::path& executable, std::span<const std::uint8_t> bytes) {
  struct stat old_file{};
  if (::stat(executable.c_str(), &old_file) != 0) {
    return Error{"cannot install the update: " + executable.string() + ": " + reason()};
  }
  const std::filesystem::path folder = executable.parent_path();
  if (!can_replace_executable(executable)) return Error{std::string(kFolderNotWritable)};

  std::string name_template = (folder / ("." + executable.filename().string() + ".update-XXXXXX")).string();
  std::vector<char> name(name_template.begin(), name_template.end());
  name.push_back('\0');
  FileDescriptor fd(::mkostemp(name.data(), O_CLOEXEC));
  if (fd.get() < 0) {
    return Error{"cannot install the update: cannot write to the folder " + folder.string() + ": " + reason()};
  }
  PendingFile pending(name.data());

  if (!write_all(fd.get(), bytes)) return Error{"cannot install the update: writing it failed: " + reason()};
  if (::fchmod(fd.get(), old_file.st_mode & 07777) != 0) {
    return Error{"cannot install the update: cannot set its mode: " + reason()};
  }
  if (::fsync(fd.get()) != 0 || !fd.close()) {
    return Error{"cannot install the update: flushing it to disk failed: " + reason()};
  }
  if (::rename(pending.path().c_str(), executable.c_str()) != 0) {
    return Error{"cannot install the update: replacing " + executable.string() + " failed: " + reason()};
  }
  pending.installed();
  sync_folder(folder);
  return success();
}

}  // namespace orvanta::updater
