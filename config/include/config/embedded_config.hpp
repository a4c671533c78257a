#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace orvanta::config {

// The compiled-in configuration as JSON texts, with the build settings filled in.
std::string_view app_json();     // identity, main window, build, bundle, updater, package, development
std::string_view csp_json();     // the content security policy's directives
std::string_view grants_json();  // the shell commands granted to the main window
std::string_view scopes_json();  // the URL scopes of the commands that reach a URL

// An 8-bit RGBA image, rows top to bottom.
struct RgbaImage {
  int width;
  int height;
  std::span<const std::uint8_t> pixels;  // width * height * 4 bytes
};

// The window icon used where no other icon is given.
RgbaImage default_window_icon();

}  // namespace orvanta::config
