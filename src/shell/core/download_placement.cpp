#include "shell/core/download_placement.hpp"

#include <fcntl.h>
#include <stdio.h>  // renameat2
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace orvanta::shell::core {
namespace {

// More copies of one name than anyone keeps; past it the folder is treated as full.
constexpr int kMaxCopies = 10000;

std::string system_error(std::string_view what, int error) {
  return std::string(what) + ": " + std::strerror(error);
}

// Gives `staged` the name `target` unless something already has it. 0, or the errno.
int move_without_replacing(const std::filesystem::path& staged, const std::filesystem::path& target) {
  if (renameat2(AT_FDCWD, staged.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // A file system without that flag: a hard link is refused for a taken name just the same.
  if (link(staged.c_str(), target.c_str()) != 0) return errno;
  unlink(staged.c_str());
  return 0;
}

}  // namespace

Result<std::filesystem::path> make_download_staging(const std::filesystem::path& folder) {
  std::string name = (folder / ".orvanta-download-XXXXXX").string();
  if (mkdtemp(name.data()) == nullptr)
    return Error{system_error("cannot write into " + folder.string(), errno)};
  return std::filesystem::path(name);
}

Result<std::filesystem::path> place_download(const std::filesystem::path& staged,
                                             const std::filesystem::path& folder, std::string_view name,
                                             std::size_t max_bytes) {
  for (int copy = 0; copy <= kMaxCopies; ++copy) {
    const auto target = folder / numbered_download_name(name, copy, max_bytes);
    const int error = move_without_replacing(staged, target);
    if (error == 0) return target;
    if (error != EEXIST) return Error{system_error("cannot save " + target.string(), error)};
  }
  return Error{"cannot save " + std::string(name) + ": every numbered name is taken"};
}

std::size_t file_name_limit(const std::filesystem::path& folder) {
  const long limit = pathconf(folder.c_str(), _PC_NAME_MAX);
  return limit > 0 ? static_cast<std::size_t>(limit) : kFileNameMaxBytes;
}

}  // namespace orvanta::shell::core
