/*
 * Turns the command line into a StartArguments value and supplies the texts printed in place of a
 * window. Nothing here prints, exits or reads the environment: the caller passes in what it read
 * and acts on the result.
 */
#include "host/program/start_arguments.hpp"

#include "shell/core/compositing_choice.hpp"

namespace orvanta::host {

StartArguments parse_start_arguments(std::span<const std::string_view> arguments, bool started_by_webdriver) {
  StartArguments parsed;
  parsed.options.automation = started_by_webdriver;
  for (const std::string_view argument : arguments) {
    // Recorded before it is recognised, so a restart repeats unknown arguments too.
    parsed.options.arguments.emplace_back(argument);
    // Returning here leaves later arguments unread: `--version --help` prints the version, and
    // neither `arguments` nor `unknown` is complete then.
    if (argument == "--help" || argument == "-h") {
      parsed.action = StartAction::print_help;
      return parsed;
    }
    if (argument == "--version") {
      parsed.action = StartAction::print_version;
      return parsed;
    }
    if (argument == "--automation") {
      parsed.options.automation = true;
    } else if (argument.starts_with(shell::core::kCompositingOption)) {
      // The rest is kept as given, even when empty; when the option is repeated, the last one
      // wins.
      parsed.options.compositing = std::string(argument.substr(shell::core::kCompositingOption.size()));
    } else {
      parsed.unknown.emplace_back(argument);
    }
  }
  return parsed;
}

std::string_view start_help_text() {
  return "Usage: orvanta-mail [OPTION...]\n"
         "Opens Orvanta Mail in a window: it needs a display (a desktop session, or xvfb-run).\n"
         "\n"
         "  -h, --help             print these options and exit\n"
         "      --version          print the version and exit\n"
         "      --automation       accept a WebKitWebDriver session (also when WebKitWebDriver starts it)\n"
         "      --compositing=WHEN the web view's compositing: default, on-demand or never\n"
         "                         (also the ORVANTA_COMPOSITING environment variable)\n";
}

std::optional<std::string> missing_display_line(const char* x11_display, const char* wayland_display) {
  // An empty variable counts as unset, so DISPLAY="" alone still yields the message.
  const auto names_one = [](const char* value) { return value != nullptr && *value != '\0'; };
  if (names_one(x11_display) || names_one(wayland_display)) return std::nullopt;
  return "orvanta-mail: no display to open the window on (DISPLAY and WAYLAND_DISPLAY are unset): start it "
         "in a desktop session, or under xvfb-run";
}

}  // namespace orvanta::host
