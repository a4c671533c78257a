#include "mail_watcher/process_watcher.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "recording_host.hpp"

namespace orvanta::mail_watcher {
namespace {

int threads_named(const std::string& name) {
  int count = 0;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::ifstream comm(task.path() / "comm");
    std::string line;
    std::getline(comm, line);
    if (line == name) ++count;
  }
  return count;
}

// The only test that touches the process-wide watcher; the thread it starts outlives the test and
// is still running when the process exits.
TEST(ProcessWatcher, StartsOneThreadAndKeepsTheFirstHost) {
  EXPECT_EQ(os_thread_name(kWatcherThreadName), "orvanta-mail-wa");
  auto first = std::make_shared<testing::RecordingHost>();
  auto second = std::make_shared<testing::RecordingHost>();
  start_watcher(first, shell::core::UrlScope());
  start_watcher(second, shell::core::UrlScope());

  const std::string name = os_thread_name(kWatcherThreadName);
  for (int i = 0; i < 500 && threads_named(name) == 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(threads_named(name), 1);

  process_watcher().report_session_lost("acc");
  EXPECT_EQ(first->events().size(), 1u);
  EXPECT_TRUE(second->events().empty());
}

}  // namespace
}  // namespace orvanta::mail_watcher
