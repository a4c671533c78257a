// The filter of mailto: links handed to the system's mail program. Whatever the page links to:
// no field that a mail program could read as a file to attach survives, however it is spelled or
// encoded, in the query or after the "#"; the fields that stay are the link's own, unchanged and in
// order; filtering a filtered link changes nothing; only a link longer than the bound is refused. A
// link that is not mailto: comes back as it was.
// The seeds hold a deeply nested encoding of the size of a long link, so a filter whose time grows
// faster than the link shows up as libFuzzer's time-out.
#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_target.hpp"
#include "shell/core/asset_path.hpp"
#include "shell/core/mailto_link.hpp"
#include "shell/core/url.hpp"

namespace {

using orvanta::shell::core::without_mail_attachments;

bool is_mailto(std::string_view url) {
  const auto colon = url.find(':');
  return colon != std::string_view::npos &&
         orvanta::shell::core::parse_scheme(url.substr(0, colon)) == "mailto";
}

std::vector<std::string_view> split(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> pieces;
  for (;;) {
    const auto end = text.find_first_of(separators);
    pieces.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return pieces;
    text.remove_prefix(end + 1);
  }
}

// Decoded as often as a mail program might decode it. Only fields the filter kept get here, and the
// filter gives up on a field that is still changing after a few rounds, so this stays short.
std::string decoded_until_stable(std::string_view text) {
  std::string decoded(text);
  for (std::string next = orvanta::shell::core::percent_decode(decoded); next != decoded;
       next = orvanta::shell::core::percent_decode(decoded)) {
    decoded = std::move(next);
  }
  return decoded;
}

// Whether a field's name may read as "attach" to a mail program: after any blanks or control
// characters it begins with those letters in any case, whatever follows ("ATTACH\0", "attach[]",
// "Attachment" and " attach" all do).
bool name_reads_as_attach(std::string_view field) {
  std::string_view name = field.substr(0, field.find('='));
  while (!name.empty() && (static_cast<unsigned char>(name.front()) <= 0x20 || name.front() == 0x7f)) {
    name.remove_prefix(1);
  }
  constexpr std::string_view kAttach = "attach";
  if (name.size() < kAttach.size()) return false;
  for (std::size_t i = 0; i < kAttach.size(); ++i) {
    if ((name[i] | 0x20) != kAttach[i]) return false;
  }
  return true;
}

// Whether any field that `text`, decoded, holds (after its first `skip` pieces, split as a query
// of its own: a mail program that splits after decoding would see them) names an attachment.
bool holds_attachment(std::string_view text, std::size_t skip) {
  const std::string decoded = decoded_until_stable(text);
  const auto pieces = split(decoded, "&?");
  return std::any_of(pieces.begin() + static_cast<std::ptrdiff_t>(std::min(skip, pieces.size())),
                     pieces.end(), name_reads_as_attach);
}

bool names_attachment(std::string_view field) { return holds_attachment(field, 0); }

// The fields a mail link needs; no other one may leave the filter.
bool is_mail_field_name(std::string name) {
  std::transform(name.begin(), name.end(), name.begin(),
                 [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; });
  for (std::string_view known : {"to", "cc", "bcc", "subject", "body", "in-reply-to"}) {
    if (name == known) return true;
  }
  return false;
}

// The name as a mail program may read it: decoded, without blanks around it.
bool is_mail_field(std::string_view field) {
  const std::string name = decoded_until_stable(field.substr(0, field.find('=')));
  constexpr std::string_view kBlanks = " \t\r\n";
  const auto first = name.find_first_not_of(kBlanks);
  if (first == std::string::npos) return false;
  return is_mail_field_name(name.substr(first, name.find_last_not_of(kBlanks) - first + 1));
}

// A mail field as written in a plain link: its name exactly, nothing encoded.
bool is_plain_mail_field(std::string_view field) {
  return field.find('%') == std::string_view::npos &&
         is_mail_field_name(std::string(field.substr(0, field.find('=')))) && !names_attachment(field);
}

// The query is what stands between the first "?" and the first "#" after the address.
struct LinkParts {
  std::string_view address;   // up to the first "?" or "#"
  std::string_view query;     // without the "?"; empty when there is none
  std::string_view fragment;  // without the "#"
  bool has_query = false;
};

LinkParts parts_of(std::string_view url) {
  LinkParts parts;
  const auto end_of_address = url.find_first_of("?#");
  parts.address = url.substr(0, end_of_address);
  if (end_of_address == std::string_view::npos) return parts;
  std::string_view rest = url.substr(end_of_address);
  if (rest.front() == '?') {
    parts.has_query = true;
    rest.remove_prefix(1);
    const auto hash = rest.find('#');
    parts.query = rest.substr(0, hash);
    rest = hash == std::string_view::npos ? std::string_view{} : rest.substr(hash);
  }
  if (!rest.empty()) parts.fragment = rest.substr(1);
  return parts;
}

void check_filter(std::string_view link) {
  const auto opened = without_mail_attachments(link);
  if (!is_mailto(link)) {
    FUZZ_CHECK(opened == link);
    return;
  }
  if (!opened) {
    FUZZ_CHECK(link.size() > orvanta::shell::core::kMaxMailLinkLength);  // only an over-long link is refused
    return;
  }
  FUZZ_CHECK(without_mail_attachments(*opened) == opened);

  const LinkParts before = parts_of(link);
  const LinkParts after = parts_of(*opened);
  // The address stays as written, or goes as a whole when it hides a field.
  const std::string_view scheme = link.substr(0, link.find(':') + 1);
  FUZZ_CHECK(after.address == before.address || after.address == scheme);
  FUZZ_CHECK(!holds_attachment(after.address.substr(scheme.size()), 1));

  // What stays of the query: whole fields of the link's own query, in their order, each one a mail
  // field that asks for no attachment.
  const auto offered = split(before.query, "&");
  const auto kept = split(after.query, "&");
  if (after.has_query) {
    auto next_offered = offered.begin();
    for (std::string_view field : kept) {
      FUZZ_CHECK(!names_attachment(field));
      FUZZ_CHECK(is_mail_field(field));
      next_offered = std::find(next_offered, offered.end(), field);
      FUZZ_CHECK(next_offered != offered.end());
      ++next_offered;
    }
  }
  // A plain mail field (nothing encoded, nothing to decode) is never lost.
  const std::set<std::string_view> kept_fields(kept.begin(), kept.end());
  for (std::string_view field : offered) {
    if (before.has_query && is_plain_mail_field(field)) FUZZ_CHECK(kept_fields.contains(field));
  }
  // A fragment may stay, but no field hides in it.
  for (std::string_view field : split(after.fragment, "&")) FUZZ_CHECK(!names_attachment(field));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  check_filter(input);
  // Most of the interesting inputs are mail links: give every input a chance to be one.
  if (!is_mailto(input)) check_filter("mailto:" + std::string(input));
  return 0;
}
