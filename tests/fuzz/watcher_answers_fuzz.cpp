// The watcher's reading of the mail service's answers: the inbox page of two polls and a message's
// detail, as the poll reads them. Whatever the service answers: a message's uid is used only when
// its member spells that number; the first poll records a baseline and announces nothing; the next
// one announces only uids above the old largest that were never seen, each pointing at its own
// message, largest first, and the seen list stays bounded; a toast always has a title and a body
// without blanks at either end and points at its message; what is handed to the page stays within
// its bound.
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_input.hpp"
#include "fuzz_target.hpp"
#include "json/bounded_parse.hpp"
#include "mail_watcher/event_payloads.hpp"
#include "mail_watcher/message_uid.hpp"
#include "mail_watcher/new_mail_toasts.hpp"
#include "mail_watcher/seen_state.hpp"
#include "mail_watcher/unicode_trim.hpp"

namespace {

namespace watcher = orvanta::mail_watcher;
using Uids = std::vector<std::optional<std::uint64_t>>;

const nlohmann::json& messages_of(const nlohmann::json& page) {
  static const nlohmann::json kNone = nlohmann::json::array();
  if (!page.is_object()) return kNone;
  const auto messages = page.find("messages");
  return messages != page.end() && messages->is_array() ? *messages : kNone;
}

// The uid's own text, as a decimal number without sign or leading zeros.
std::optional<std::string> spelled_uid(const nlohmann::json& message) {
  if (!message.is_object() || !message.contains("uid")) return std::nullopt;
  const auto& uid = message.at("uid");
  if (uid.is_number_unsigned()) return uid.dump();
  if (!uid.is_string()) return std::nullopt;
  std::string_view text = watcher::trim_unicode_whitespace(uid.get_ref<const std::string&>());
  if (text.starts_with('+')) text.remove_prefix(1);
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  const auto first = text.find_first_not_of('0');
  return first == std::string_view::npos ? "0" : std::string(text.substr(first));
}

Uids usable_uids(const nlohmann::json& messages) {
  Uids uids;
  for (const auto& message : messages) {
    const auto uid = watcher::usable_uid(message);
    const auto spelled = spelled_uid(message);
    // A spelled number beyond 64 bits is no uid.
    if (uid) FUZZ_CHECK(spelled == std::to_string(*uid));
    if (spelled && spelled->size() < 20) FUZZ_CHECK(uid.has_value());
    uids.push_back(uid);
  }
  return uids;
}

bool trimmed(std::string_view text) { return watcher::trim_unicode_whitespace(text) == text; }

void check_toast(const watcher::WatchAccount& account, const watcher::WatchLabels& labels, std::uint64_t uid,
                 const nlohmann::json& message) {
  const auto toast = watcher::message_toast(account, labels, uid, message);
  FUZZ_CHECK(!toast.title.empty() && trimmed(toast.title));
  FUZZ_CHECK(!toast.body.empty() && trimmed(toast.body));
  FUZZ_CHECK(toast.extra.at("uid") == std::to_string(uid));
  FUZZ_CHECK(toast.extra.at("accountId") == account.account_id);
  FUZZ_CHECK(toast.extra.at("folder") == watcher::kInboxFolder);
}

void check_second_poll(watcher::AccountSeenState& state, const Uids& uids) {
  const watcher::AccountSeenState before = state;
  const auto fresh = watcher::record_inbox(state, uids);
  std::uint64_t previous = UINT64_MAX;
  for (const auto& found : fresh) {
    FUZZ_CHECK(found.index < uids.size() && uids[found.index] == found.uid);
    FUZZ_CHECK(found.uid > before.max_uid);
    FUZZ_CHECK(std::find(before.seen_uids.begin(), before.seen_uids.end(), found.uid) ==
               before.seen_uids.end());
    FUZZ_CHECK(found.uid <= previous);
    previous = found.uid;
  }
  FUZZ_CHECK(state.seen_uids.size() <= watcher::kSeenUidsBound);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  orvanta::fuzz::FuzzInput input(data, size);
  // One answer a line: the first inbox page, the second, a message's detail.
  const auto first_page = orvanta::json::parse_bounded(input.line());
  const auto second_page = orvanta::json::parse_bounded(input.line());
  const auto detail = orvanta::json::parse_bounded(input.line());

  const watcher::WatchAccount account{"a1", "anna@mail.test", "token", true};
  const watcher::WatchLabels labels;
  watcher::AccountSeenState state;
  if (first_page) {
    const auto uids = usable_uids(messages_of(*first_page));
    FUZZ_CHECK(watcher::record_inbox(state, uids).empty());
    FUZZ_CHECK(state.seen_uids.size() <= watcher::kSeenUidsBound);
    if (const auto payload = watcher::messages_payload(account.account_id, *first_page)) {
      FUZZ_CHECK(watcher::compact_json_size(payload->at("list")) <= watcher::kMessagesPayloadBound);
    }
  }
  if (second_page) {
    const auto& messages = messages_of(*second_page);
    const auto uids = usable_uids(messages);
    check_second_poll(state, uids);
    for (std::size_t i = 0; i < messages.size(); ++i) {
      if (uids[i]) check_toast(account, labels, *uids[i], messages[i]);
    }
  }
  if (detail) {
    if (const auto payload = watcher::message_prefetched_payload(account.account_id, 7, *detail)) {
      FUZZ_CHECK(watcher::compact_json_size(payload->at("message")) <= watcher::kPrefetchedPayloadBound);
    }
    check_toast(account, labels, 7, *detail);
  }
  return 0;
}
