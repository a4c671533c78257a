#include "shell/core/mailto_link.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace orvanta::shell::core {
namespace {

TEST(MailtoLink, KeepsOnlyTheFieldsAMailLinkNeeds) {
  const struct {
    const char* link;
    const char* opened;
  } table[] = {
      // The fields of a mail link, as written and in their order.
      {"mailto:anna@example.test", "mailto:anna@example.test"},
      {"mailto:anna@example.test?subject=Hi%20there&body=a%26b",
       "mailto:anna@example.test?subject=Hi%20there&body=a%26b"},
      {"mailto:?To=a@example.test&CC=b@example.test&bcc=c@example.test&In-Reply-To=%3Cid%40x%3E",
       "mailto:?To=a@example.test&CC=b@example.test&bcc=c@example.test&In-Reply-To=%3Cid%40x%3E"},
      {"mailto:a@example.test?subject=Re%3A%20the%20attachment",
       "mailto:a@example.test?subject=Re%3A%20the%20attachment"},
      {"mailto:attach@example.test?subject=x", "mailto:attach@example.test?subject=x"},
      {"https://example.test/?attach=/etc/passwd#x", "https://example.test/?attach=/etc/passwd#x"},
      // Any other field goes, empty ones too.
      {"mailto:?to=a@example.test&&cc=b@example.test", "mailto:?to=a@example.test&cc=b@example.test"},
      {"mailto:a@example.test?attachments=1&attached=2&x-mailer=y", "mailto:a@example.test"},
      {"mailto:a@example.test?attach=/etc/passwd", "mailto:a@example.test"},
      {"mailto:a@example.test?subject=x&attachment=~/.ssh/id_rsa&body=y",
       "mailto:a@example.test?subject=x&body=y"},
      {"MAILTO:a@example.test?ATTACH=/etc/passwd&Subject=x", "MAILTO:a@example.test?Subject=x"},
      {"mailto:a@example.test?attach", "mailto:a@example.test"},
      {"mailto:a@example.test?", "mailto:a@example.test"},
      // Spellings a mail program written in C reads as "attach".
      {"mailto:a@example.test?ATTACH%00=/b&subject=x", "mailto:a@example.test?subject=x"},
      {"mailto:a@example.test?attach%0B=/b", "mailto:a@example.test"},
      {"mailto:a@example.test?attach%5B%5D=/c", "mailto:a@example.test"},
      {"mailto:a@example.test?subject%00=x", "mailto:a@example.test"},
      // However often encoded.
      {"mailto:a@example.test?%61ttach=/etc/passwd&subject=x", "mailto:a@example.test?subject=x"},
      {"mailto:a@example.test?%2561ttach=/etc/passwd&subject=x", "mailto:a@example.test?subject=x"},
      {"mailto:a@example.test?%73ubject=x", "mailto:a@example.test?%73ubject=x"},
      // A field or an address that decodes to one naming an attachment goes.
      {"mailto:a@example.test?subject=x%26attach%3D/etc/passwd&body=y", "mailto:a@example.test?body=y"},
      {"mailto:a@example.test?body=x%253Fattach%253D/etc/passwd", "mailto:a@example.test"},
      {"mailto:a@example.test%3Fattach=/etc/passwd?subject=x", "mailto:?subject=x"},
      // After blanks and control characters, DEL among them.
      {"mailto:a@example.test&%7Fattach=/etc/passwd", "mailto:"},
      {"mailto:a@example.test&%20%09attach=/etc/passwd?subject=x", "mailto:?subject=x"},
      {"mailto:a@example.test?subject=x#&%7F%01attach=/etc/passwd", "mailto:a@example.test?subject=x"},
      // Nested deeper than the decoding bound: dropped rather than peeled on.
      {"mailto:a@example.test?subject=%2525252525252525252541&body=y", "mailto:a@example.test?body=y"},
      {"mailto:a@example.test?subject=%25252525252541&body=y",
       "mailto:a@example.test?subject=%25252525252541&body=y"},
      // The query ends at the first "#"; the fragment, and anything in it, goes.
      {"mailto:a@example.test?subject=x#&attach=/etc/passwd", "mailto:a@example.test?subject=x"},
      {"mailto:a@example.test?attach=1#?attach=2", "mailto:a@example.test"},
      {"mailto:a@example.test#?attach=2", "mailto:a@example.test"},
      {"mailto:a@example.test?subject=x#part", "mailto:a@example.test?subject=x"},
  };
  for (const auto& row : table) {
    const auto opened = without_mail_attachments(row.link);
    ASSERT_TRUE(opened) << row.link;
    EXPECT_EQ(*opened, row.opened) << row.link;
    EXPECT_EQ(without_mail_attachments(*opened), opened) << "not stable: " << row.link;
  }
}

TEST(MailtoLink, RefusesOverLongMailLinksOnly) {
  const std::string body(kMaxMailLinkLength, 'a');
  EXPECT_FALSE(without_mail_attachments("mailto:a@example.test?body=" + body));
  const std::string fits = "mailto:?body=" + std::string(kMaxMailLinkLength - 13, 'a');
  EXPECT_EQ(without_mail_attachments(fits), fits);
  const std::string page = "https://example.test/?q=" + body;
  EXPECT_EQ(without_mail_attachments(page), page);
}

// Every link the user clicks passes through the filter on the main thread: its work must grow with
// the link's length, not with its square. Each link is a megabyte; a filter that peels one layer of
// encoding per pass, or rescans the query per field, takes minutes on them, a linear one
// milliseconds (under AddressSanitizer under a second, under ThreadSanitizer on a loaded machine
// about fifteen). The bound is generous for those builds and still far below the quadratic time.
TEST(MailtoLink, MegabyteLinksTakeLinearTime) {
  constexpr std::size_t kMegabyte = 1 << 20;
  std::string nested = "mailto:a@example.test?subject=%";  // "%2541" is "%41" is "A", and so on
  while (nested.size() < kMegabyte) nested += "25";
  nested += "41";
  std::string fields = "mailto:a@example.test?";
  while (fields.size() < kMegabyte) fields += "subject=%2541&attach=/x&";
  std::string address = "mailto:";
  while (address.size() < kMegabyte) address += "a%252526";

  const auto start = std::chrono::steady_clock::now();
  // (Compared as truth values: a failure must not print a megabyte.)
  EXPECT_TRUE(without_mail_attachments(nested, 2 * kMegabyte) == "mailto:a@example.test");
  const auto kept = without_mail_attachments(fields, 2 * kMegabyte);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->find("attach"), std::string::npos);
  EXPECT_TRUE(without_mail_attachments(address, 2 * kMegabyte));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));
}

}  // namespace
}  // namespace orvanta::shell::core
