#pragma once

#include "host/program/start_arguments.hpp"

namespace orvanta::host {

// The process entry: handles --help and --version, refuses to start without a display, then runs
// `app_main` and returns its exit code.
int process_main(int argc, char** argv);
// Calls `run_app` and nothing else.
int app_main(const StartOptions& options);
// Start-up: builds the configuration on a large-stack thread, registers the shell's services and the
// program's handlers (the watcher takes the page's HTTP scope from that configuration), builds the
// application and runs the loop until the last window closes.
int run_app(const StartOptions& options);

}  // namespace orvanta::host
