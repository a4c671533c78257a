#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta::host {

// Command-line options of the program.
struct StartOptions {
  bool automation = false;  // may be driven by WebKitWebDriver (--automation, or started by it)
  std::optional<std::string> compositing;  // --compositing=<default|on-demand|never>
  std::vector<std::string> arguments;      // as given, for a restart with the same ones
};

// What the command line asks for: a window, or only a line printed (--help, --version: the first
// of them given wins, whatever else is there).
enum class StartAction { open_window, print_help, print_version };

struct StartArguments {
  StartAction action = StartAction::open_window;
  StartOptions options;
  std::vector<std::string> unknown;  // ignored, each said on stderr
};

// `started_by_webdriver`: WebKitWebDriver starts the browser it drives with its inspector address
// in the environment and with only the arguments its client asked for.
StartArguments parse_start_arguments(std::span<const std::string_view> arguments, bool started_by_webdriver);

// The options, as --help prints them.
std::string_view start_help_text();

// The line said instead of opening the window when the environment names no display at all
// (the values of DISPLAY and WAYLAND_DISPLAY, null when unset); nothing when it names one.
std::optional<std::string> missing_display_line(const char* x11_display, const char* wayland_display);

}  // namespace orvanta::host
