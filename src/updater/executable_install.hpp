#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "base/result.hpp"

namespace orvanta::updater {

// Whether this process may replace `executable`: the install creates a file in its folder and renames
// it over the old one, so the folder must be writable, whoever owns the file itself.
bool can_replace_executable(const std::filesystem::path& executable);

// The new executable while it is written: a hidden file beside the old one (same folder, so the rename
// cannot cross file systems), ".<name>.update-XXXXXX". It is removed when it goes without having
// replaced the old one, so a refused or failed install leaves the folder as it was.
class PendingExecutable {
 public:
  // Creates the file, empty. Refused with folder-not-writable when the folder cannot be written.
  static Result<std::unique_ptr<PendingExecutable>> create(const std::filesystem::path& executable);
  ~PendingExecutable();

  PendingExecutable(const PendingExecutable&) = delete;
  PendingExecutable& operator=(const PendingExecutable&) = delete;

  bool write(std::span<const std::uint8_t> bytes);

  // Gives the file the old executable's permission bits (never its set-user-ID, set-group-ID or sticky
  // bits) and flushes it to disk. After this nothing more may be written.
  Status finish();

  // The path of the finished file, for running it before it replaces the old one.
  const std::string& path() const { return path_; }

  // Renames the finished file over the old executable in one step: at every moment the path holds
  // either the whole old executable or the whole new one. A running process keeps its own copy:
  // rename gives the path a new file and leaves the old inode to it.
  Status replace_old();

  struct CreateKey {
   private:
    friend class PendingExecutable;
    CreateKey() = default;
  };
  PendingExecutable(CreateKey, std::filesystem::path executable, std::string path, int fd, unsigned mode);

 private:
  std::filesystem::path executable_;
  std::string path_;  // empty once it has replaced the old executable
  int fd_;            // -1 once finished
  unsigned mode_;     // the old executable's mode
};

// Whether `name` is the name a PendingExecutable for the executable named `executable_name` gets.
bool is_pending_executable_name(std::string_view name, std::string_view executable_name);

// Removes the pending files that installs of `executable` left behind when they were killed: only
// regular files of that name that this user owns, in the executable's own folder.
void remove_update_leftovers(const std::filesystem::path& executable);

}  // namespace orvanta::updater
