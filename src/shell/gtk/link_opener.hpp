#pragma once

#include <string_view>

#include "base/result.hpp"

namespace orvanta::shell {

class AppState;

// Opens a URL with the system's default handler, if the link opener's scope allows it.
Status open_with_system(AppState& app, std::string_view url);

}  // namespace orvanta::shell
