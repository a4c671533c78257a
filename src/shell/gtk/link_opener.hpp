#pragma once

#include <cstdint>
#include <string_view>

#include "base/result.hpp"

namespace orvanta::shell {

class AppState;

// Opens a URL with the system's default handler, if the link opener's scope allows it. A mailto:
// link goes without the fields that would have the mail program attach local files.
Status open_with_system(AppState& app, std::string_view url);

// Shows the folder a download of this session was saved into in the file manager. The page names
// the download by the number the host gave it, so no folder the page chose is ever opened.
Status show_saved_download(AppState& app, std::uint64_t download);

}  // namespace orvanta::shell
