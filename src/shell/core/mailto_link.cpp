#include "shell/core/mailto_link.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include "shell/core/asset_path.hpp"
#include "shell/core/url.hpp"

namespace orvanta::shell::core {
namespace {

// More layers of percent-encoding than any honest link carries. The bound keeps the work linear: a
// link nested deeper is dropped rather than peeled one layer per pass.
constexpr int kDecodingRounds = 8;

constexpr std::array<std::string_view, 6> kMailFields = {"to", "cc", "bcc", "subject", "body", "in-reply-to"};

// The text decoded until it stops changing, or nothing when it still changes after the bound. A
// round changes the text exactly when it decodes an escape, which makes the text shorter.
std::optional<std::string> settled(std::string_view text) {
  std::string decoded(text);
  for (int round = 0; round <= kDecodingRounds; ++round) {
    if (decoded.find('%') == std::string::npos) return decoded;
    std::string next = percent_decode(decoded);
    if (next.size() == decoded.size()) return decoded;
    decoded = std::move(next);
  }
  return std::nullopt;
}

char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool is_mail_field(std::string_view decoded_name) {
  std::string name(decoded_name);
  std::transform(name.begin(), name.end(), name.begin(), lower);
  return std::find(kMailFields.begin(), kMailFields.end(), name) != kMailFields.end();
}

// A field name that a mail program may read as "attach": after blanks or control characters (DEL
// among them) it begins with those letters in any case, whatever follows ("attach\0" is "attach"
// to a C reader).
bool names_attachment(std::string_view field) {
  std::string_view name = field.substr(0, field.find('='));
  const auto blank_or_control = [](char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7f; };
  while (!name.empty() && blank_or_control(name.front())) name.remove_prefix(1);
  constexpr std::string_view kAttach = "attach";
  if (name.size() < kAttach.size()) return false;
  for (std::size_t i = 0; i < kAttach.size(); ++i) {
    if (lower(name[i]) != kAttach[i]) return false;
  }
  return true;
}

// Whether decoded text, read as a query of its own, holds a field after its first piece that names
// an attachment (a mail program that splits after decoding would see that field).
bool holds_attachment_field(std::string_view decoded) {
  for (auto separator = decoded.find_first_of("?&"); separator != std::string_view::npos;
       separator = decoded.find_first_of("?&")) {
    decoded.remove_prefix(separator + 1);
    if (names_attachment(decoded)) return true;
  }
  return false;
}

bool keeps_address(std::string_view address) {
  const auto decoded = settled(address);
  return decoded && !holds_attachment_field(*decoded);
}

bool keeps_field(std::string_view field) {
  const auto equals = field.find('=');
  const auto name = settled(field.substr(0, equals));
  if (!name || !is_mail_field(*name)) return false;
  const auto decoded = settled(field);
  return decoded && !holds_attachment_field(*decoded);
}

}  // namespace

std::optional<std::string> without_mail_attachments(std::string_view url, std::size_t max_length) {
  const auto colon = url.find(':');
  if (colon == std::string_view::npos || parse_scheme(url.substr(0, colon)) != "mailto")
    return std::string(url);
  if (url.size() > max_length) return std::nullopt;

  std::string_view rest = url.substr(colon + 1);
  rest = rest.substr(0, rest.find('#'));
  const auto question = rest.find('?');
  const std::string_view address = rest.substr(0, question);
  std::string_view query =
      question == std::string_view::npos ? std::string_view() : rest.substr(question + 1);

  std::string out(url.substr(0, colon + 1));
  if (keeps_address(address)) out += address;
  char separator = '?';
  while (!query.empty()) {
    const auto amp = query.find('&');
    const std::string_view field = query.substr(0, amp);
    if (keeps_field(field)) {
      out += separator;
      out += field;
      separator = '&';
    }
    query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
  }
  return out;
}

}  // namespace orvanta::shell::core
