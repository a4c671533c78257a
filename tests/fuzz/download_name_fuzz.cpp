// The name a download is saved under, from a name a page or a server suggests, and the file's move
// into the download folder. Whatever was suggested: one plain name (never empty, ".", "..", nor
// holding "/" or NUL), without control, C1 or bidirectional-override characters, within the file
// name limit, valid UTF-8, and cleaning it again changes nothing; so is every numbered copy's name.
// Placed into a real folder whose names are taken by dangling links to a folder beside it, the file
// lands directly inside the download folder under a name none of them held, with its content, and
// nothing appears behind the links.
#include <stdlib.h>  // mkdtemp

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>

#include "fuzz_input.hpp"
#include "fuzz_target.hpp"
#include "shell/core/download_name.hpp"
#include "shell/core/download_placement.hpp"

namespace {

namespace fs = std::filesystem;

// The length of the UTF-8 sequence that starts at `at`, or 0 when none does.
std::size_t utf8_sequence_length(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t length = 0;
  unsigned min_value = 0;
  unsigned value = 0;
  if (lead < 0x80) return 1;
  if (lead >= 0xc2 && lead <= 0xdf)
    length = 2, min_value = 0x80, value = lead & 0x1fu;
  else if (lead >= 0xe0 && lead <= 0xef)
    length = 3, min_value = 0x800, value = lead & 0x0fu;
  else if (lead >= 0xf0 && lead <= 0xf4)
    length = 4, min_value = 0x10000, value = lead & 0x07u;
  else
    return 0;
  if (at + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[at + i]);
    if ((next & 0xc0) != 0x80) return 0;
    value = value << 6 | (next & 0x3fu);
  }
  if (value < min_value || value > 0x10ffff || (value >= 0xd800 && value <= 0xdfff)) return 0;
  return length;
}

bool is_valid_utf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = utf8_sequence_length(text, at);
    if (length == 0) return false;
    at += length;
  }
  return true;
}

// C0 controls, DEL, the C1 controls written in UTF-8, and the characters that reorder text
// (embeddings, overrides, isolates), which can make "exe.pdf" look like "fdp.exe".
bool holds_hidden_character(std::string_view name) {
  for (std::size_t at = 0; at < name.size(); ++at) {
    const auto byte = static_cast<unsigned char>(name[at]);
    if (byte < 0x20 || byte == 0x7f) return true;
    const std::string_view rest = name.substr(at);
    if (byte == 0xc2 && rest.size() > 1 && static_cast<unsigned char>(rest[1]) >= 0x80 &&
        static_cast<unsigned char>(rest[1]) <= 0x9f) {
      return true;
    }
    for (std::string_view reorder :
         {"\u202a", "\u202b", "\u202c", "\u202d", "\u202e", "\u2066", "\u2067", "\u2068", "\u2069"}) {
      if (rest.starts_with(reorder)) return true;
    }
  }
  return false;
}

void check_plain_name(std::string_view name, std::size_t max_bytes) {
  FUZZ_CHECK(!name.empty());
  FUZZ_CHECK(name != "." && name != "..");
  FUZZ_CHECK(name.find('/') == std::string_view::npos);
  FUZZ_CHECK(name.find('\0') == std::string_view::npos);
  FUZZ_CHECK(name.size() <= max_bytes);
  FUZZ_CHECK(is_valid_utf8(name));
  FUZZ_CHECK(!holds_hidden_character(name));
}

// A download folder, with a folder beside it that the planted links point into; made once, emptied
// for every input, removed when the run ends.
struct Folders {
  Folders() {
    std::string made = (fs::temp_directory_path() / "orvanta-fuzz-XXXXXX").string();
    FUZZ_CHECK(mkdtemp(made.data()) != nullptr);
    base = made;
    download = base / "Downloads";
    beside = base / "elsewhere";
  }
  ~Folders() {
    std::error_code ignored;
    fs::remove_all(base, ignored);
  }
  Folders(const Folders&) = delete;
  Folders& operator=(const Folders&) = delete;

  fs::path base;
  fs::path download;
  fs::path beside;
};

const Folders& folders() {
  static const Folders made;
  return made;
}

void check_placement(const std::string& name, const std::set<std::string>& taken, std::size_t max_bytes) {
  const fs::path& download = folders().download;
  const fs::path& beside = folders().beside;
  fs::remove_all(download);
  fs::remove_all(beside);
  fs::create_directories(download);
  fs::create_directories(beside);
  for (const auto& entry : taken) fs::create_symlink(beside / entry, download / entry);

  const auto staging = orvanta::shell::core::make_download_staging(download);
  FUZZ_CHECK(staging.ok());
  const fs::path staged = *staging / "download";
  std::ofstream(staged) << "content";
  const auto placed = orvanta::shell::core::place_download(staged, download, name, max_bytes);
  FUZZ_CHECK(placed.ok());
  FUZZ_CHECK(placed->parent_path() == download);
  const std::string placed_name = placed->filename().string();
  check_plain_name(placed_name, max_bytes);
  FUZZ_CHECK(!taken.contains(placed_name));
  FUZZ_CHECK(fs::is_regular_file(fs::symlink_status(*placed)));
  std::string content;
  std::getline(std::ifstream(*placed), content);
  FUZZ_CHECK(content == "content");
  FUZZ_CHECK(fs::is_empty(beside));
  for (const auto& entry : taken) FUZZ_CHECK(fs::is_symlink(fs::symlink_status(download / entry)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  orvanta::fuzz::FuzzInput input(data, size);
  // Line 1: the file system's name limit (its first byte: the common 255, or a short one); line 2:
  // the suggested name; every further line names an entry already in the folder.
  const std::uint8_t choice = input.choice();
  const std::size_t max_bytes = choice < 128 ? orvanta::shell::core::kFileNameMaxBytes : 16 + choice % 48;
  const std::string_view suggested = input.line();
  const std::string name = orvanta::shell::core::safe_download_name(suggested, max_bytes);
  check_plain_name(name, max_bytes);
  FUZZ_CHECK(orvanta::shell::core::safe_download_name(name, max_bytes) == name);
  for (int copy = 1; copy <= 12; ++copy)
    check_plain_name(orvanta::shell::core::numbered_download_name(name, copy, max_bytes), max_bytes);

  // The entries already there: what the folder could hold (plain names), and always the name itself.
  std::set<std::string> taken{name};
  while (!input.empty()) taken.insert(orvanta::shell::core::safe_download_name(input.line(), max_bytes));
  check_placement(name, taken, max_bytes);
  return 0;
}
