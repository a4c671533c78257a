/*
 * Builds the JSON bodies of the watcher's events. The two that carry an inbox page or a message
 * measure that part as compact JSON first and return nothing when it exceeds its bound; the others
 * are built unconditionally.
 */
#include "mail_watcher/event_payloads.hpp"

namespace orvanta::mail_watcher {

std::size_t compact_json_size(const nlohmann::json& value) {
  // With `replace`, invalid UTF-8 becomes U+FFFD in the measured text, where the default handler
  // would throw.
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace).size();
}

nlohmann::json folders_payload(const std::string& account_id, nlohmann::json folders) {
  return {{"accountId", account_id}, {"folders", std::move(folders)}};
}

std::optional<nlohmann::json> messages_payload(const std::string& account_id, nlohmann::json page) {
  // Only the page is measured, not the members wrapped around it; a page of exactly 2,000,000
  // bytes still passes.
  if (compact_json_size(page) > kMessagesPayloadBound) return std::nullopt;
  return nlohmann::json{
      {"accountId", account_id}, {"folder", kInboxFolder}, {"filter", "all"}, {"list", std::move(page)}};
}

std::optional<nlohmann::json> message_prefetched_payload(const std::string& account_id, std::uint64_t uid,
                                                         nlohmann::json message) {
  if (compact_json_size(message) > kPrefetchedPayloadBound) return std::nullopt;
  return nlohmann::json{
      {"accountId", account_id}, {"folder", kInboxFolder}, {"uid", uid}, {"message", std::move(message)}};
}

nlohmann::json new_mail_payload(const WatchAccount& account, std::size_t count) {
  return {{"accountId", account.account_id},
          {"email", account.email},
          {"folder", kInboxFolder},
          {"count", count}};
}

nlohmann::json session_lost_payload(const std::string& account_id) { return {{"accountId", account_id}}; }

}  // namespace orvanta::mail_watcher
