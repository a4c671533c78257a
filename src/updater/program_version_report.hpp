#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace orvanta::updater {

// The most of a program's answer to --version that is read.
inline constexpr std::size_t kMaxVersionReportBytes = 256;

// Runs `executable --version` (no input, its errors discarded) and returns what it printed, without the
// last line end; nothing when it cannot run, prints more than kMaxVersionReportBytes, fails, or is still
// running after `bound` (it is killed then).
std::optional<std::string> program_version_report(const std::string& executable, std::chrono::seconds bound);

}  // namespace orvanta::updater
