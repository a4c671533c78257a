#include "updater/executable_install.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <optional>
#include <string>
#include <vector>

#include "test_release.hpp"
#include "unprivileged_run.hpp"
#include "updater/program_version_report.hpp"
#include "updater/update_failure.hpp"

namespace orvanta::updater {
namespace {

using testing::TempFolder;

std::span<const std::uint8_t> bytes_of(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::size_t entries_in(const std::filesystem::path& folder) {
  return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

Status install_executable(const std::filesystem::path& executable, std::span<const std::uint8_t> bytes) {
  auto pending = PendingExecutable::create(executable);
  if (!pending) return pending.error();
  if (!(*pending)->write(bytes)) return Error{"writing it failed"};
  if (Status finished = (*pending)->finish(); !finished) return finished;
  return (*pending)->replace_old();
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
  struct stat after {};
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
    return replaceable + "; " + (installed ? "installed" : failure_code(installed.error()));
  });

  EXPECT_EQ(outcome, "not replaceable; folder-not-writable");
  EXPECT_EQ(testing::read_file(executable), "old");
  EXPECT_EQ(entries_in(folder.path()), 1u);
}

// The files of installs killed part-way: removed at start when they are this program's own and this
// user's; anything else of a similar name stays.
TEST(UpdateLeftovers, OnlyThisProgramsOwnPendingFilesOfThisUserGo) {
  TempFolder folder;
  const auto executable = folder.path() / "orvanta-mail";
  testing::write_file(executable, "program");
  const std::vector<std::string> leftovers = {".orvanta-mail.update-a1B2c3", ".orvanta-mail.update-ZZZZZZ"};
  const std::vector<std::string> kept = {
      ".orvanta-mail.update-abc",          // not mkostemp's six characters
      ".other-mail.update-a1B2c3",         // another program's
      "orvanta-mail.update-a1B2c3",        // not hidden
      ".orvanta-mail.update-a1B2c3.keep",  // a longer name
      ".orvanta-mail.update-link00",       // a link, not a file
      ".orvanta-mail.update-folder",       // a folder
  };
  for (const auto& name : leftovers) testing::write_file(folder.path() / name, "half a package");
  for (const auto& name : kept) {
    if (name.ends_with("link00")) {
      std::filesystem::create_symlink(executable, folder.path() / name);
    } else if (name.ends_with("folder")) {
      std::filesystem::create_directories(folder.path() / name);
    } else {
      testing::write_file(folder.path() / name, "kept");
    }
  }

  remove_update_leftovers(executable);

  for (const auto& name : leftovers) EXPECT_FALSE(std::filesystem::exists(folder.path() / name)) << name;
  for (const auto& name : kept)
    EXPECT_TRUE(std::filesystem::symlink_status(folder.path() / name).type() !=
                std::filesystem::file_type::not_found)
        << name;
  EXPECT_EQ(testing::read_file(executable), "program");
}

// Another user's file of that name (in a shared folder) is not this program's to remove.
TEST(UpdateLeftovers, AnotherUsersFileStays) {
  TempFolder folder;
  ::chmod(folder.path().c_str(), 0777);
  const auto executable = folder.path() / "orvanta-mail";
  testing::write_file(executable, "program");
  const auto theirs = folder.path() / ".orvanta-mail.update-Th31rs";
  if (::geteuid() != 0) GTEST_SKIP() << "only root can make a file another user owns";
  testing::run_unprivileged([&] {
    testing::write_file(theirs, "someone else's");
    return std::string();
  });
  ASSERT_TRUE(std::filesystem::exists(theirs));
  remove_update_leftovers(executable);
  EXPECT_TRUE(std::filesystem::exists(theirs));
}

// What a downloaded program says to --version, and when it says nothing usable.
TEST(ProgramVersionReport, ReadsOneBoundedAnswerOfAProgramThatEnds) {
  struct Row {
    const char* name;
    std::string script;  // the program's body after "#!/bin/sh"
    std::optional<std::string> report;
  };
  const Row rows[] = {
      {"answers", "echo \"Orvanta Mail $1\"", "Orvanta Mail --version"},
      {"answers nothing", "true", ""},
      {"fails", "echo 'Orvanta Mail 1.0.3'; exit 3", std::nullopt},
      {"answers too much", "head -c 4096 /dev/zero | tr '\\0' x", std::nullopt},
      {"never ends", "echo 'Orvanta Mail 1.0.3'; exec sleep 60", std::nullopt},
      {"closes its output and goes on", "exec >&-; exec sleep 60", std::nullopt},
  };
  for (const auto& row : rows) {
    TempFolder folder;
    const auto program = folder.path() / "program";
    testing::write_file(program, "#!/bin/sh\n" + row.script + "\n");
    ::chmod(program.c_str(), 0755);
    EXPECT_EQ(program_version_report(program.string(), std::chrono::seconds(1)), row.report) << row.name;
  }
  TempFolder folder;
  const auto not_runnable = folder.path() / "not-runnable";
  testing::write_file(not_runnable, "#!/bin/sh\necho 'Orvanta Mail 1.0.3'\n");
  ::chmod(not_runnable.c_str(), 0644);
  EXPECT_EQ(program_version_report(not_runnable.string(), std::chrono::seconds(1)), std::nullopt);
}

}  // namespace
}  // namespace orvanta::updater
