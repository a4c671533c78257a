// The name a download is saved under, from a name a page or a server suggests. Whatever was
// suggested: one plain name (never empty, ".", "..", nor holding "/" or NUL), without control,
// C1 or bidirectional-override characters, at most 255 bytes, valid UTF-8 when the suggestion was,
// and cleaning it again changes nothing. The path chosen for it, numbered past the names already
// taken, lies directly inside the folder and is none of them.
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "fuzz_input.hpp"
#include "fuzz_target.hpp"
#include "shell/core/download_name.hpp"

namespace {

constexpr std::size_t kMaxNameBytes = 255;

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

void check_plain_name(std::string_view name) {
  FUZZ_CHECK(!name.empty());
  FUZZ_CHECK(name != "." && name != "..");
  FUZZ_CHECK(name.find('/') == std::string_view::npos);
  FUZZ_CHECK(name.find('\0') == std::string_view::npos);
  FUZZ_CHECK(name.size() <= kMaxNameBytes);
  FUZZ_CHECK(!holds_hidden_character(name));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  orvanta::fuzz::FuzzInput input(data, size);
  // The first line is the suggested name; every further line names a file already in the folder.
  const std::string_view suggested = input.line();
  const std::string name = orvanta::safe_download_name(suggested);
  check_plain_name(name);
  FUZZ_CHECK(orvanta::safe_download_name(name) == name);
  if (is_valid_utf8(suggested)) FUZZ_CHECK(is_valid_utf8(name));

  const std::filesystem::path folder = "/home/user/Downloads";
  std::set<std::filesystem::path> taken;
  while (!input.empty()) taken.insert(folder / std::string(input.line()));
  taken.insert(folder / name);  // the name itself is always taken, so the numbering runs
  const auto path = orvanta::unused_download_path(
      folder, name, [&](const std::filesystem::path& candidate) { return taken.contains(candidate); });
  FUZZ_CHECK(path.parent_path() == folder);
  FUZZ_CHECK(!taken.contains(path));
  check_plain_name(path.filename().string());
  return 0;
}
