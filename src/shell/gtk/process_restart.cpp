#include "shell/gtk/process_restart.hpp"

#include <glib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "shell/gtk/app_state.hpp"

namespace orvanta::shell {
namespace {

constexpr int kRestartFailedExitCode = 1;
// WebKit's processes end within moments of their web context; one that hangs must not keep the
// program from starting again.
constexpr auto kChildrenGrace = std::chrono::seconds(10);

// Waits for every child process (WebKit's web and network processes) to end, running the main
// context meanwhile so that WebKit can finish its shutdown messages.
void wait_for_children() {
  const auto deadline = std::chrono::steady_clock::now() + kChildrenGrace;
  while (std::chrono::steady_clock::now() < deadline) {
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
    const pid_t ended = ::waitpid(-1, nullptr, WNOHANG);
    if (ended < 0 && errno == ECHILD) return;  // none left
    if (ended == 0) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  std::fprintf(stderr, "orvanta-mail: restarting although a helper process has not ended\n");
}

}  // namespace

int restart_process(AppState& app) {
  const std::vector<std::string>& command = app.config().restart_command;
  if (command.empty()) {
    std::fprintf(stderr, "orvanta-mail: cannot restart: the executable is not known\n");
    return kRestartFailedExitCode;
  }
  app.release_web_content();
  wait_for_children();
  std::fflush(stdout);
  std::fflush(stderr);

  std::vector<char*> argv;
  for (const std::string& argument : command) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  ::execv(argv[0], argv.data());
  std::fprintf(stderr, "orvanta-mail: cannot restart %s: %s\n", argv[0], std::strerror(errno));
  return kRestartFailedExitCode;
}

}  // namespace orvanta::shell
