/*
 * Checks how a finished download moves from a private staging folder to its final name in the
 * download folder. make_download_staging creates the staging folder, the test writes a file into
 * it, and place_download gives that file the first free numbered name. The fixture puts a second
 * folder beside the downloads, so that a write through a planted link would show up there.
 */
#include "shell/core/download_placement.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>

namespace orvanta::shell::core {
namespace {

namespace fs = std::filesystem;

std::string read(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The temporary stream closes at the end of the statement, so the text is on disk before anything
// reads it.
void write(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }

// A download folder and, beside it, the places a planted link points to.
class DownloadPlacement : public testing::Test {
 protected:
  void SetUp() override {
    std::string root_name = (fs::temp_directory_path() / "orvanta-placement-XXXXXX").string();
    ASSERT_NE(mkdtemp(root_name.data()), nullptr);
    root_ = root_name;
    folder_ = root_ / "Downloads";
    outside_ = root_ / "outside";
    fs::create_directories(folder_);
    fs::create_directories(outside_);
  }
  void TearDown() override { fs::remove_all(root_); }

  // A finished download in its own staging folder.
  fs::path staged(const std::string& content) {
    // Staging is made inside folder_ even when a test places the file elsewhere, so a failure to
    // place is not a failure to stage.
    auto staging = make_download_staging(folder_);
    EXPECT_TRUE(staging) << (staging ? "" : staging.error().message);
    const fs::path file = *staging / "download";
    write(file, content);
    return file;
  }

  fs::path root_, folder_, outside_;
};

TEST_F(DownloadPlacement, NeverWritesThroughOrOverAnEntryAlreadyThere) {
  // Every kind of entry holds its name: a dangling link, a link to a file outside, a folder, a file.
  fs::create_symlink(outside_ / "created-by-link", folder_ / "notes.txt");
  write(outside_ / "victim", "keep me");
  fs::create_symlink(outside_ / "victim", folder_ / "notes (1).txt");
  fs::create_directory(folder_ / "notes (2).txt");
  write(folder_ / "notes (3).txt", "an older download");

  // notes.txt and copies 1 to 3 are taken, so the first free name is copy 4.
  const auto placed = place_download(staged("attachment"), folder_, "notes.txt");
  ASSERT_TRUE(placed) << placed.error().message;
  EXPECT_EQ(*placed, folder_ / "notes (4).txt");
  EXPECT_EQ(read(folder_ / "notes (4).txt"), "attachment");
  // exists follows links, so it stays false as long as the dangling link's target has not been
  // created. is_symlink below looks at the entry itself and shows that the links were not
  // replaced.
  EXPECT_FALSE(fs::exists(outside_ / "created-by-link"));
  EXPECT_EQ(read(outside_ / "victim"), "keep me");
  EXPECT_TRUE(fs::is_symlink(folder_ / "notes.txt"));
  EXPECT_TRUE(fs::is_symlink(folder_ / "notes (1).txt"));
  EXPECT_EQ(read(folder_ / "notes (3).txt"), "an older download");
}

TEST_F(DownloadPlacement, StagesEachDownloadPrivately) {
  const auto first = make_download_staging(folder_);
  const auto second = make_download_staging(folder_);
  ASSERT_TRUE(first && second);
  EXPECT_NE(*first, *second);
  EXPECT_EQ(first->parent_path(), folder_);
  struct stat info {};
  ASSERT_EQ(stat(first->c_str(), &info), 0);
  // Only the owner may list or enter the folder, so other users cannot reach an unfinished
  // download.
  EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST_F(DownloadPlacement, SavesALongNameShortenedToTheFileSystemLimit) {
  const std::size_t limit = file_name_limit(folder_);
  ASSERT_GE(limit, 14u);
  // The name already fills the limit, so the second round, which finds it taken, must shorten the
  // stem again to fit the number. With a limit of 255, 251 n's become 247, followed by " (1)" and
  // ".pdf".
  const std::string name = safe_download_name(std::string(400, 'n') + ".pdf", limit);
  for (int copy = 0; copy < 2; ++copy) {
    const auto placed = place_download(staged("page " + std::to_string(copy)), folder_, name, limit);
    ASSERT_TRUE(placed) << placed.error().message;
    EXPECT_EQ(placed->extension(), ".pdf");
    EXPECT_EQ(read(*placed), "page " + std::to_string(copy));
  }
}

TEST_F(DownloadPlacement, ReportsAFolderItCannotWriteInto) {
  // The parent folder is not created on demand: a missing one is an error whose message includes
  // the path.
  const auto staging = make_download_staging(folder_ / "missing");
  ASSERT_FALSE(staging);
  EXPECT_NE(staging.error().message.find("missing"), std::string::npos);
  // The staged file is valid here, so the missing target folder is the only cause of failure, and
  // the error names the file being saved.
  const auto placed = place_download(staged("x"), folder_ / "missing", "x.txt");
  ASSERT_FALSE(placed);
  EXPECT_NE(placed.error().message.find("x.txt"), std::string::npos);
}

}  // namespace
}  // namespace orvanta::shell::core
