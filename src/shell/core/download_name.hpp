#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace orvanta {

// The name a download is saved under. The suggested name comes from a page or a server: only its
// last path piece counts, without control characters and leading dots (no hidden files, no "..");
// "download" when nothing is left.
std::string safe_download_name(std::string_view suggested);

// The first path in `folder` for `name` that `exists` does not report: the name itself, then
// "stem (1).ext", "stem (2).ext" and so on, so a second copy never replaces the first.
std::filesystem::path unused_download_path(const std::filesystem::path& folder, std::string_view name,
                                           const std::function<bool(const std::filesystem::path&)>& exists);

}  // namespace orvanta
