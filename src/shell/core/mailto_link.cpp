#include "shell/core/mailto_link.hpp"

#include <algorithm>
#include <vector>

#include "shell/core/asset_path.hpp"
#include "shell/core/url.hpp"

namespace orvanta {
namespace {

// Decodes until nothing changes: a mail program may decode again what we decoded once.
std::string fully_decoded(std::string_view text) {
  std::string decoded(text);
  for (std::string next = percent_decode(decoded); next != decoded; next = percent_decode(decoded)) {
    decoded = std::move(next);
  }
  return decoded;
}

std::string_view trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

bool names_attachment(std::string_view field) {
  std::string name(trimmed(field.substr(0, field.find('='))));
  std::transform(name.begin(), name.end(), name.begin(),
                 [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; });
  return name == "attach" || name == "attachment";
}

bool asks_for_attachment(std::string_view field) {
  const std::string decoded = fully_decoded(field);
  std::string_view rest = decoded;
  for (;;) {
    const auto amp = rest.find('&');
    if (names_attachment(rest.substr(0, amp))) return true;
    if (amp == std::string_view::npos) return false;
    rest.remove_prefix(amp + 1);
  }
}

}  // namespace

std::string without_mail_attachments(std::string_view url) {
  const auto colon = url.find(':');
  if (colon == std::string_view::npos || parse_scheme(url.substr(0, colon)) != "mailto")
    return std::string(url);
  const auto question = url.find('?');
  if (question == std::string_view::npos) return std::string(url);
  const auto hash = url.find('#', question);
  const std::string_view query =
      url.substr(question + 1, hash == std::string_view::npos ? hash : hash - question - 1);

  std::vector<std::string_view> kept;
  bool dropped = false;
  for (std::string_view rest = query;;) {
    const auto amp = rest.find('&');
    const std::string_view field = rest.substr(0, amp);
    if (asks_for_attachment(field)) {
      dropped = true;
    } else {
      kept.push_back(field);
    }
    if (amp == std::string_view::npos) break;
    rest.remove_prefix(amp + 1);
  }
  if (!dropped) return std::string(url);

  std::string out(url.substr(0, question));
  for (std::size_t i = 0; i < kept.size(); ++i) {
    out += i == 0 ? '?' : '&';
    out += kept[i];
  }
  if (hash != std::string_view::npos) out += url.substr(hash);
  return out;
}

}  // namespace orvanta
