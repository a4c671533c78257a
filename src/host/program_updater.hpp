#pragma once

#include <filesystem>
#include <memory>

#include "base/result.hpp"
#include "host/app_context.hpp"
#include "updater/updater.hpp"

namespace orvanta::host {

// This build's updater: the compiled-in endpoint and key, this program's name, version and platform,
// and `executable`, the installed file an update replaces. Its requests stay inside the update origin
// (the endpoint's own origin) and the page's HTTP scope, redirect hops included; a package may be a few
// times the size of `executable`.
Result<std::shared_ptr<updater::Updater>> make_program_updater(const AppContext& context,
                                                               std::filesystem::path executable);

}  // namespace orvanta::host
