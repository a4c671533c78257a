/*
 * Runs an executable with --version and returns what it prints, or nothing if it cannot be
 * started, takes too long, prints too much or does not exit with 0. The parent reads the child's
 * standard output through a pipe until the child closes it, then waits for the child to end, both
 * under one deadline. Breaking a bound leads to SIGKILL, and the child is still waited for
 * afterwards so that no zombie stays behind.
 */
#include "updater/program_version_report.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <thread>
#include <utility>

extern char** environ;

namespace orvanta::updater {
namespace {

// A file just written and closed can still be open for writing in a child that another thread forked
// in between and that has not yet reached exec: running it fails with ETXTBSY for that moment.
constexpr int kBusyRetries = 20;
constexpr auto kBusyPause = std::chrono::milliseconds(50);
constexpr auto kEndPause = std::chrono::milliseconds(10);

class Pipe {
 public:
  // O_CLOEXEC keeps both ends out of programs started by other threads; a stray copy of the write
  // end would hold off the end of output.
  Pipe() { ok_ = ::pipe2(ends_.data(), O_CLOEXEC) == 0; }
  ~Pipe() {
    close_read();
    close_write();
  }
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;
  bool ok() const { return ok_; }
  int read_end() const { return ends_[0]; }
  int write_end() const { return ends_[1]; }
  void close_read() { close_end(0); }
  void close_write() { close_end(1); }

 private:
  void close_end(int end) {
    // Storing -1 makes a second close do nothing, so the destructor can follow an explicit
    // close_write().
    if (ends_[end] >= 0) ::close(std::exchange(ends_[end], -1));
  }
  std::array<int, 2> ends_{-1, -1};
  bool ok_ = false;
};

std::optional<pid_t> spawn(const std::string& executable, int output) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  // The copy made by dup2 does not carry the close-on-exec flag, so the child keeps its standard
  // output while the pipe's own descriptors close.
  posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::string program = executable;
  std::string flag = "--version";
  char* argv[] = {program.data(), flag.data(), nullptr};
  pid_t pid = 0;
  // Starting as ETXTBSY lets the first attempt in. Twenty attempts have 19 pauses of 50 ms between
  // them, so a busy file is given up after about 950 ms.
  int error = ETXTBSY;
  for (int attempt = 0; attempt < kBusyRetries && error == ETXTBSY; ++attempt) {
    if (attempt > 0) std::this_thread::sleep_for(kBusyPause);
    error = ::posix_spawn(&pid, executable.c_str(), &actions, nullptr, argv, environ);
  }
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) return std::nullopt;
  return pid;
}

}  // namespace

std::optional<std::string> program_version_report(const std::string& executable, std::chrono::seconds bound) {
  Pipe pipe;
  if (!pipe.ok()) return std::nullopt;
  const auto pid = spawn(executable, pipe.write_end());
  // The parent's copy must go before reading, or read() would never report the end of output.
  pipe.close_write();
  if (!pid) return std::nullopt;

  std::string output;
  bool within_bounds = true;
  const auto deadline = std::chrono::steady_clock::now() + bound;
  for (;;) {
    // Worked out anew each round, so a program that prints a little at a time does not gain more
    // time.
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      within_bounds = false;
      break;
    }
    pollfd ready{pipe.read_end(), POLLIN, 0};
    const int polled = ::poll(&ready, 1, static_cast<int>(left.count()));
    if (polled < 0 && errno == EINTR) continue;
    if (polled <= 0) continue;
    std::array<char, 512> buffer{};
    const ssize_t got = ::read(pipe.read_end(), buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;  // the program closed its output
    output.append(buffer.data(), static_cast<std::size_t>(got));
    if (output.size() > kMaxVersionReportBytes) {
      within_bounds = false;
      break;
    }
  }
  // A program that closed its output may still run: it gets until the same deadline to end.
  if (!within_bounds) ::kill(*pid, SIGKILL);
  int status = 0;
  for (;;) {
    const pid_t ended = ::waitpid(*pid, &status, WNOHANG);
    if (ended == *pid) break;
    if (ended < 0 && errno != EINTR) return std::nullopt;
    if (within_bounds && std::chrono::steady_clock::now() >= deadline) {
      within_bounds = false;
      ::kill(*pid, SIGKILL);
    }
    std::this_thread::sleep_for(kEndPause);
  }
  if (!within_bounds || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  // One line end is dropped: 1.2.0 followed by a newline is returned as 1.2.0.
  if (!output.empty() && output.back() == '\n') output.pop_back();
  return output;
}

}  // namespace orvanta::updater
