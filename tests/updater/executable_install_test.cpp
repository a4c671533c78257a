#include "updater/executable_install.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "test_release.hpp"
#include "unprivileged_run.hpp"

namespace orvanta::updater {
namespace {

using testing::TempFolder;

std::span<const std::uint8_t> bytes_of(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::size_t entries_in(const std::filesystem::path& folder) {
  return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

TEST(InstallExecutable, ReplacesTheFileKeepingItsModeWhileAnOpenCopyKeepsTheOldBytes) {
  TempFolder folder;
  const auto executable = folder.path() / "orvanta-mail";
  testing::write_file(executable, "old");
  ::chmod(executable.c_str(), 0750);
  // A running process holds its executable open; the rename must leave it the old file.
  std::ifstream running(executable, std::ios::binary);

  ASSERT_TRUE(install_executable(executable, bytes_of("new program")));

  EXPECT_EQ(testing::read_file(executable), "new program");
  struct stat after{};
  ASSERT_EQ(::stat(executable.c_str(), &after), 0);
  EXPECT_EQ(after.st_mode & 07777, 0750u);
  std::string still;
  std::getline(running, still);
  EXPECT_EQ(still, "old");
  EXPECT_EQ(entries_in(folder.path()), 1u);
}

// A write that fails part-way (here the file size limit, as a full disk would) leaves the old
// executable whole and no partial file beside it.
TEST(InstallExecutable, AWriteFailingPartWayChangesNothing) {
  TempFolder folder;
  const auto executable = folder.path() / "orvanta-mail";
  testing::write_file(executable, "old");

  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);  // the write then fails with EFBIG instead of ending the process
    const rlimit limit{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const Status installed = install_executable(executable, bytes_of(std::string(64 * 1024, 'n')));
    ::_exit(!installed && installed.error().message.find("writing it failed") != std::string::npos ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the install did not fail with the write error";
  EXPECT_EQ(testing::read_file(executable), "old");
  EXPECT_EQ(entries_in(folder.path()), 1u);
}

// A folder the user cannot write (a copy installed by the system) is refused with the text the page
// knows, and nothing changes.
TEST(InstallExecutable, AFolderThatIsNotWritableIsRefusedWithTheKnownText) {
  TempFolder folder;
  const auto executable = folder.path() / "orvanta-mail";
  testing::write_file(executable, "old");
  ::chmod(executable.c_str(), 0755);
  ::chmod(folder.path().c_str(), 0555);

  const std::string outcome = testing::run_unprivileged([&] {
    const std::string replaceable = can_replace_executable(executable) ? "replaceable" : "not replaceable";
    const Status installed = install_executable(executable, bytes_of("new"));
    return replaceable + "; " + (installed ? "installed" : installed.error().message);
  });

  EXPECT_EQ(outcome, "not replaceable; " + std::string(kFolderNotWritable));
  EXPECT_EQ(testing::read_file(executable), "old");
  EXPECT_EQ(entries_in(folder.path()), 1u);
}

}  // namespace
}  // namespace orvanta::updater
