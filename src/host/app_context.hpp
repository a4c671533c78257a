#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/result.hpp"
#include "shell/core/authority.hpp"
#include "shell/core/csp.hpp"
#include "shell/core/embedded_assets.hpp"
#include "shell/core/window_config.hpp"

namespace orvanta::host {

struct AppIdentity {
  std::string product_name;
  std::string version;
  std::string identifier;  // also the desktop entry and notification application id
};

// Where the build takes the interface from (the embedded assets are generated from it).
struct BuildSettings {
  std::string frontend_dist;
};

struct BundleSettings {
  std::vector<std::string> icons;
};

struct UpdaterConfig {
  std::vector<std::string> endpoints;  // the update manifest's URL
  std::string pubkey;                  // base64 of the minisign public-key text
  std::string windows_install_mode;
};

struct PackageInfo {
  std::string product_name;
  std::string version;
  std::vector<std::string> authors;
  std::string description;
  std::string name;
};

// An 8-bit RGBA image.
struct WindowIcon {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

// Everything the shell needs to open the window, serve and police the page and update itself.
// Built once at start-up and never changed afterwards.
struct AppContext {
  AppIdentity identity;
  shell::core::WindowConfig main_window;
  shell::core::CspPolicy csp;
  BuildSettings build;
  BundleSettings bundle;
  UpdaterConfig updater;
  PackageInfo package;
  shell::core::Authority authority;  // the grants of the main window and the URL scopes
  // The mail service's own origin: the only place the watcher may send an account's token (the
  // page's HTTP scope also reaches the update server).
  shell::core::UrlScope mail_service_scope;
  WindowIcon default_window_icon;
  bool development = false;
  const assets::AssetTable* asset_table = nullptr;  // static tables, never null in a built context
  const assets::CspHashTables* csp_hashes = nullptr;
};

// Assembles the compiled-in configuration. A failure (which the constant configuration never gives)
// is fatal to start-up.
Result<AppContext> build_app_context(const assets::AssetTable& asset_table,
                                     const assets::CspHashTables& csp_hashes);

}  // namespace orvanta::host
