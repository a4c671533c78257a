#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

#include "base/result.hpp"
#include "shell/core/download_name.hpp"

namespace orvanta::shell::core {

// A download is written into a folder of its own inside the download folder and moved next to the
// user's files only once complete. Nothing is ever written through a name already in the download
// folder: a symbolic link planted there (dangling or not) is never followed, and no file is replaced.

// Creates the private folder (mode 0700, a fresh name) that one download is written into.
Result<std::filesystem::path> make_download_staging(const std::filesystem::path& folder);

// Moves the finished file `staged` into `folder` as `name`, or as its first numbered copy
// ("stem (1).ext", ...) whose name no directory entry holds: every entry counts, a link, a
// dangling link or a folder included. The kernel makes the move refuse an existing name, so an
// entry that appears meanwhile is not replaced either. Returns where the file went.
Result<std::filesystem::path> place_download(const std::filesystem::path& staged,
                                             const std::filesystem::path& folder, std::string_view name,
                                             std::size_t max_bytes = kFileNameMaxBytes);

// The longest file name the file system of `folder` takes, in bytes.
std::size_t file_name_limit(const std::filesystem::path& folder);

}  // namespace orvanta::shell::core
