#include "shell/core/download_name.hpp"

#include <gtest/gtest.h>

#include <string>

namespace orvanta::shell::core {
namespace {

bool is_utf8(const std::string& text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80             ? 1
                               : (lead & 0xE0) == 0xC0 ? 2
                               : (lead & 0xF0) == 0xE0 ? 3
                               : (lead & 0xF8) == 0xF0 ? 4
                                                       : 0;
    if (length == 0 || i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    }
    i += length;
  }
  return true;
}

TEST(SafeDownloadName, KeepsOnePlainNameInsideTheFolder) {
  std::string letters;
  for (int i = 0; i < 150; ++i) letters += "ж";
  const struct {
    std::string suggested;
    std::string saved;
  } table[] = {
      {"report.pdf", "report.pdf"},
      {"Счёт №5.pdf", "Счёт №5.pdf"},
      // Only the last path piece, never hidden, never "." or "..".
      {"../../.bashrc", "bashrc"},
      {"/etc/cron.d/job", "job"},
      {"..\\..\\evil.exe", "evil.exe"},
      {"  spaced.txt  ", "spaced.txt"},
      {"...", "download"},
      {"", "download"},
      {"folder/", "download"},
      // Control characters: C0, DEL and C1.
      {std::string("a\0b\x1f"
                   "c\x7f.txt",
                   10),
       "abc.txt"},
      {"a\xC2\x85"
       "b\xC2\x9F"
       "c.txt",
       "abc.txt"},
      // Characters that make a name read otherwise than it is.
      {"invoice\u202Efdp.exe", "invoicefdp.exe"},
      {"\u202Ax\u202B\u202C\u202D.txt", "x.txt"},
      {"\u2066a\u2067b\u2068c\u2069\u200E\u200F\u061C.txt", "abc.txt"},
      // Bytes that are not UTF-8 go; whole characters stay.
      {"a\xFF\xC0\xAF"
       "b\xED\xA0\x80"
       "c.txt",
       "abc.txt"},
      {"\xF0\x9F\x93\x8E clip.txt", "\xF0\x9F\x93\x8E clip.txt"},
      // Over the limit: shortened, the extension kept, characters whole.
      {std::string(300, 'a') + ".pdf", std::string(251, 'a') + ".pdf"},
      {letters + ".pdf", letters.substr(0, 250) + ".pdf"},
      {std::string(300, 'b'), std::string(255, 'b')},
      {std::string(250, 'c') + std::string(10, ' ') + std::string(20, 'd'), std::string(250, 'c')},
      {"a." + std::string(300, 'e'), "a." + std::string(253, 'e')},
  };
  for (const auto& row : table) {
    const std::string saved = safe_download_name(row.suggested);
    EXPECT_EQ(saved, row.saved) << row.suggested;
    EXPECT_LE(saved.size(), kFileNameMaxBytes);
    EXPECT_TRUE(is_utf8(saved)) << row.suggested;
    EXPECT_EQ(safe_download_name(saved), saved) << "not stable: " << row.suggested;
  }
}

// Under a short limit a stem whose first character is wider than the room beside the extension
// cannot keep the extension: "é" beside 15 bytes of extension in 16 would leave ".0123456789abcd",
// which starts with a dot and so is not the name cleaning it again gives.
TEST(SafeDownloadName, UnderAShortLimitKeepsAStem) {
  const struct {
    std::string name;
    int copy;
    std::string saved;
  } table[] = {
      {"\xC3\xA9.0123456789abcd", 0, "\xC3\xA9.0123456789abc"},
      {"\xC3\xA9.0123456789a", 1, "\xC3\xA9.012345678 (1)"},
      {"\xF0\x9F\x93\x8E.0123456789", 1, "\xF0\x9F\x93\x8E.0123456 (1)"},
  };
  for (const auto& row : table) {
    const std::string saved =
        row.copy == 0 ? safe_download_name(row.name, 16) : numbered_download_name(row.name, row.copy, 16);
    EXPECT_EQ(saved, row.saved) << row.name << " " << row.copy;
    EXPECT_LE(saved.size(), 16u);
    if (row.copy == 0) {
      EXPECT_EQ(safe_download_name(saved, 16), saved) << "not stable: " << row.name;
    }
  }
}

TEST(NumberedDownloadName, NumbersTheStemAndStillFits) {
  std::string letters;
  for (int i = 0; i < 130; ++i) letters += "ж";
  const struct {
    std::string name;
    int copy;
    std::string numbered;
  } table[] = {
      {"notes.txt", 0, "notes.txt"},
      {"notes.txt", 2, "notes (2).txt"},
      {"README", 1, "README (1)"},
      {"archive.tar.gz", 1, "archive.tar (1).gz"},
      {".profile", 1, ".profile (1)"},
      {std::string(251, 'a') + ".pdf", 12, std::string(246, 'a') + " (12).pdf"},
      {letters + ".pdf", 1, letters.substr(0, 246) + " (1).pdf"},
  };
  for (const auto& row : table) {
    const std::string numbered = numbered_download_name(row.name, row.copy);
    EXPECT_EQ(numbered, row.numbered) << row.name << " " << row.copy;
    EXPECT_LE(numbered.size(), kFileNameMaxBytes);
    EXPECT_TRUE(is_utf8(numbered)) << row.name;
  }
}

}  // namespace
}  // namespace orvanta::shell::core
