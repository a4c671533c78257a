#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

#include "base/result.hpp"

namespace orvanta::updater {

// The refusal when the executable's folder cannot be written (a copy the system installed). The page
// knows this text and shows it in the user's language, so it names no path and no system error.
inline constexpr std::string_view kFolderNotWritable =
    "This copy of Orvanta Mail is in a folder you cannot change. Update it through your system's package "
    "manager, or ask your administrator.";

// Whether this process may replace `executable`: the install creates a file in its folder and renames
// it over the old one, so the folder must be writable, whoever owns the file itself.
bool can_replace_executable(const std::filesystem::path& executable);

// Replaces the program's one executable with `bytes`. The new file is written beside the old one (same
// folder, so the rename cannot cross file systems; same mode), flushed to disk, then renamed over the
// old one in one step: at every moment the path holds either the whole old executable or the whole new
// one. A failure on the way removes the new file and leaves the old executable as it was. A running
// process keeps its own copy: rename gives the path a new file and leaves the old inode to it.
Status install_executable(const std::filesystem::path& executable, std::span<const std::uint8_t> bytes);

}  // namespace orvanta::updater
