#pragma once

#include <string_view>

#include "base/result.hpp"

namespace orvanta::shell {

class AppState;

// Opens a URL with the system's default handler, if the link opener's scope allows it. A mailto:
// link goes without the fields that would have the mail program attach local files.
Status open_with_system(AppState& app, std::string_view url);

}  // namespace orvanta::shell
