/*
 * Checks that without_mail_attachments removes the attach and attachment fields from a mailto link
 * and leaves the other fields as written, down to their escapes and empty places. Links of another
 * scheme come back unchanged.
 */
#include "shell/core/mailto_link.hpp"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

TEST(MailtoLink, DropsAttachmentFieldsAndKeepsTheRest) {
  // Names are compared whole, so "attachments" and "attached" stay. Decoding is repeated:
  // %2561ttach becomes %61ttach and then attach. A subject that decodes to "x&attach=/etc/passwd"
  // is dropped entirely, not cut at the "&". When no field is left, the "?" goes too.
  const struct {
    const char* link;
    const char* opened;
  } table[] = {
      // Nothing to drop: the link as written.
      {"mailto:anna@example.test", "mailto:anna@example.test"},
      {"mailto:anna@example.test?subject=Hi%20there&body=a%26b",
       "mailto:anna@example.test?subject=Hi%20there&body=a%26b"},
      {"mailto:?to=a@example.test&&cc=b@example.test", "mailto:?to=a@example.test&&cc=b@example.test"},
      {"mailto:a@example.test?attachments=1&attached=2", "mailto:a@example.test?attachments=1&attached=2"},
      {"https://example.test/?attach=/etc/passwd", "https://example.test/?attach=/etc/passwd"},
      // Either name, in any case, wherever it stands.
      {"mailto:a@example.test?attach=/etc/passwd", "mailto:a@example.test"},
      {"mailto:a@example.test?subject=x&attachment=~/.ssh/id_rsa&body=y",
       "mailto:a@example.test?subject=x&body=y"},
      {"MAILTO:a@example.test?ATTACH=/etc/passwd&Subject=x", "MAILTO:a@example.test?Subject=x"},
      {"mailto:a@example.test?subject=x&AttachMent=file:///etc/passwd", "mailto:a@example.test?subject=x"},
      {"mailto:a@example.test?attach", "mailto:a@example.test"},
      {"mailto:a@example.test?attach=/a&attach=/b&cc=c@example.test",
       "mailto:a@example.test?cc=c@example.test"},
      // However encoded.
      {"mailto:a@example.test?%61ttach=/etc/passwd&subject=x", "mailto:a@example.test?subject=x"},
      {"mailto:a@example.test?%41%54%54%41%43%48%4d%45%4e%54=/etc/passwd", "mailto:a@example.test"},
      {"mailto:a@example.test?%2561ttach=/etc/passwd&subject=x", "mailto:a@example.test?subject=x"},
      {"mailto:a@example.test?%20attach%20=/etc/passwd&subject=x", "mailto:a@example.test?subject=x"},
      // A field that decodes to an attachment field goes too.
      {"mailto:a@example.test?subject=x%26attach%3D/etc/passwd&body=y", "mailto:a@example.test?body=y"},
      // The fragment stays.
      {"mailto:a@example.test?attach=/etc/passwd&subject=x#part", "mailto:a@example.test?subject=x#part"},
  };
  for (const auto& row : table) {
    // Comparing the whole link also catches a stray "&" or "?" left where a field was taken out.
    EXPECT_EQ(without_mail_attachments(row.link), row.opened) << row.link;
  }
}

}  // namespace
}  // namespace orvanta
