#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

#include "base/result.hpp"

namespace orvanta::updater {

// Replaces the program's one executable with `bytes`. The new file is written beside the old one (same
// folder, so the rename cannot cross file systems; same mode), flushed to disk, then renamed over the
// old one in one step: at every moment the path holds either the whole old executable or the whole new
// one. A failure on the way removes the new file and leaves the old executable as it was. A running
// process keeps its own copy: rename gives the path a new file and leaves the old inode to it.
Status install_executable(const std::filesystem::path& executable, std::span<const std::uint8_t> bytes);

}  // namespace orvanta::updater
