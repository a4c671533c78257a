#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "base/result.hpp"

namespace orvanta::mail_watcher {

// The translated texts of the watcher's toasts.
struct WatchLabels {
  std::string new_message = "New message";       // title when the sender has neither name nor address
  std::string no_subject = "(no subject)";       // body when the message has no subject
  std::string summary = "{count} new messages";  // every "{count}" becomes the number of new messages

  friend bool operator==(const WatchLabels&, const WatchLabels&) = default;
};

// One watched account.
struct WatchAccount {
  std::string account_id;
  std::string email;
  std::string token;  // bearer token of every request for this account
  bool notify = true;

  friend bool operator==(const WatchAccount&, const WatchAccount&) = default;
};

// The watcher's whole configuration, replaced as a whole by every `watcher_configure`.
struct WatchConfig {
  std::string base_url;
  bool enabled = false;  // toasts on or off; polling and host events do not depend on it
  std::uint64_t interval_secs = 0;
  std::vector<WatchAccount> accounts;
  WatchLabels labels;

  friend bool operator==(const WatchConfig&, const WatchConfig&) = default;
};

// Read from the JSON the page sends: an object (members by name) or an array (members by position).
// A refusal carries the reader's message, which the command wraps into its error text.
Result<WatchConfig> read_watch_config(const nlohmann::json& value);
Result<WatchAccount> read_watch_account(const nlohmann::json& value);
Result<WatchLabels> read_watch_labels(const nlohmann::json& value);

}  // namespace orvanta::mail_watcher
