#pragma once

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "mail_watcher/watch_config.hpp"

namespace orvanta::mail_watcher {

// The folder name of every request and event of the watcher.
inline constexpr const char* kInboxFolder = "INBOX";

// The largest inbox page and message, as compact JSON, that are handed to the page.
inline constexpr std::size_t kMessagesPayloadBound = 2'000'000;
inline constexpr std::size_t kPrefetchedPayloadBound = 1'000'000;

// The length in bytes of `value` written as compact UTF-8 JSON (non-ASCII characters as they are).
std::size_t compact_json_size(const nlohmann::json& value);

nlohmann::json folders_payload(const std::string& account_id, nlohmann::json folders);
// Nothing when the page is larger than its bound.
std::optional<nlohmann::json> messages_payload(const std::string& account_id, nlohmann::json page);
// Nothing when the message is larger than its bound.
std::optional<nlohmann::json> message_prefetched_payload(const std::string& account_id, std::uint64_t uid,
                                                         nlohmann::json message);
nlohmann::json new_mail_payload(const WatchAccount& account, std::size_t count);
nlohmann::json session_lost_payload(const std::string& account_id);

}  // namespace orvanta::mail_watcher
