#pragma once

#include <optional>
#include <string>
#include <vector>

namespace orvanta::host {

// Command-line options of the program.
struct StartOptions {
  bool automation = false;  // may be driven by WebKitWebDriver (--automation, or started by it)
  std::optional<std::string> compositing;  // --compositing=<default|on-demand|never>
  std::vector<std::string> arguments;      // as given, for a restart with the same ones
};

// The process entry: handles --version, then runs `app_main` and returns its exit code.
int process_main(int argc, char** argv);
// Calls `run_app` and nothing else.
int app_main(const StartOptions& options);
// Start-up: builds the configuration on a large-stack thread, registers the shell's services and the
// program's handlers (the watcher takes the page's HTTP scope from that configuration), builds the
// application and runs the loop until the last window closes.
int run_app(const StartOptions& options);

}  // namespace orvanta::host
