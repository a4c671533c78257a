#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "shell/core/asset_server.hpp"
#include "shell/core/authority.hpp"
#include "shell/core/compositing_choice.hpp"
#include "shell/core/window_config.hpp"
#include "updater/updater.hpp"

namespace orvanta::shell {

// Everything the shell needs to open its windows, serve the interface and police the page.
struct ShellConfig {
  std::string product_name;
  std::string identifier;  // also the GApplication id and the desktop-entry name
  std::string version;
  std::vector<core::WindowConfig> windows;
  core::AssetServer assets;
  core::Authority authority;
  std::vector<std::uint8_t> default_icon_rgba;  // square, 8-bit RGBA
  int default_icon_size = 32;
  bool development = false;                   // developer tools on
  bool automation = false;                    // may be driven by WebKitWebDriver
  core::CompositingChoice compositing;        // given to every web view
  std::shared_ptr<updater::Updater> updater;  // none: the updater.* commands are not supported
  // What process.restart runs in place of this process: the executable, then its arguments.
  std::vector<std::string> restart_command;
};

}  // namespace orvanta::shell
