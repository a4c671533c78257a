/*
 * Checks the two steps that give a download its place: reducing a suggested name to a plain file
 * name, then finding a path that is not yet taken. The second step asks a callback whether a path
 * exists, so a set of strings can play the disk.
 */
#include "shell/core/download_name.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace orvanta {
namespace {

struct NameCase {
  std::string suggested;
  std::string saved;
};

class SafeDownloadName : public testing::TestWithParam<NameCase> {};

TEST_P(SafeDownloadName, KeepsTheNameInsideTheFolder) {
  EXPECT_EQ(safe_download_name(GetParam().suggested), GetParam().saved);
}

// Test names may hold only letters, digits and underscores, so cases are named by index. A
// suggestion with nothing left after cleaning becomes "download".
INSTANTIATE_TEST_SUITE_P(
    Names, SafeDownloadName,
    testing::Values(NameCase{"report.pdf", "report.pdf"}, NameCase{"../../.bashrc", "bashrc"},
                    NameCase{"/etc/cron.d/job", "job"}, NameCase{"..\\..\\evil.exe", "evil.exe"},
                    NameCase{std::string("a\0b\x1f"
                                         "c.txt",
                                         9),
                             "abc.txt"},
                    NameCase{"  spaced.txt  ", "spaced.txt"}, NameCase{"...", "download"},
                    NameCase{"", "download"}, NameCase{"folder/", "download"},
                    NameCase{"Счёт №5.pdf", "Счёт №5.pdf"}),
    [](const testing::TestParamInfo<NameCase>& param) { return "case" + std::to_string(param.index); });

TEST(UnusedDownloadPath, NumbersACopyInsteadOfReplacingTheFirst) {
  std::set<std::string> taken;
  const auto exists = [&](const std::filesystem::path& path) { return taken.contains(path.string()); };
  EXPECT_EQ(unused_download_path("/d", "notes.txt", exists), "/d/notes.txt");
  taken = {"/d/notes.txt", "/d/notes (1).txt"};
  EXPECT_EQ(unused_download_path("/d", "notes.txt", exists), "/d/notes (2).txt");
  taken = {"/d/README"};
  EXPECT_EQ(unused_download_path("/d", "README", exists), "/d/README (1)");
  // The number goes before the last extension only, so "tar" counts as part of the stem.
  taken = {"/d/archive.tar.gz"};
  EXPECT_EQ(unused_download_path("/d", "archive.tar.gz", exists), "/d/archive.tar (1).gz");
}

}  // namespace
}  // namespace orvanta
