/*
 * Turns parsed JSON into the watcher's configuration structs. Each record type has a constexpr
 * table that binds a JSON key to a struct member, a value reader and whether the key must be
 * present; the public functions hand the value and their table to json::read_record. The
 * configuration table nests the other two: its accounts go through read_accounts to
 * read_watch_account, and its labels to read_watch_labels.
 */
#include "json/record_reader.hpp"
#include "json/value_readers.hpp"
#include "mail_watcher/watch_config.hpp"

namespace orvanta::mail_watcher {

namespace {

using json::field;
using json::Presence;

// Gives read_sequence the one-argument form that field<> takes as a reader, so the account array
// is bound like any scalar member.
Result<std::vector<WatchAccount>> read_accounts(const nlohmann::json& value) {
  return json::read_sequence<WatchAccount>(value, read_watch_account);
}

constexpr json::RecordShape<WatchLabels, 3> kLabelsShape{
    "WatchLabels",
    {
        field<&WatchLabels::new_message, json::read_string>("newMessage", Presence::optional),
        field<&WatchLabels::no_subject, json::read_string>("noSubject", Presence::optional),
        field<&WatchLabels::summary, json::read_string>("summary", Presence::optional),
    }};

constexpr json::RecordShape<WatchAccount, 4> kAccountShape{
    "WatchAccount",
    {
        field<&WatchAccount::account_id, json::read_string>("accountId", Presence::required),
        field<&WatchAccount::email, json::read_string>("email", Presence::required),
        field<&WatchAccount::token, json::read_string>("token", Presence::required),
        field<&WatchAccount::notify, json::read_bool>("notify", Presence::optional),
    }};

// No range is set for intervalSecs here: Watcher::poll_once clamps it, so a configured 5 leads to
// a wait of 60.
constexpr json::RecordShape<WatchConfig, 5> kConfigShape{
    "WatchConfig",
    {
        field<&WatchConfig::base_url, json::read_string>("baseUrl", Presence::required),
        field<&WatchConfig::enabled, json::read_bool>("enabled", Presence::required),
        field<&WatchConfig::interval_secs, json::read_u64>("intervalSecs", Presence::required),
        field<&WatchConfig::accounts, read_accounts>("accounts", Presence::required),
        field<&WatchConfig::labels, read_watch_labels>("labels", Presence::optional),
    }};

}  // namespace

Result<WatchConfig> read_watch_config(const nlohmann::json& value) {
  return json::read_record(value, kConfigShape);
}

Result<WatchAccount> read_watch_account(const nlohmann::json& value) {
  return json::read_record(value, kAccountShape);
}

Result<WatchLabels> read_watch_labels(const nlohmann::json& value) {
  return json::read_record(value, kLabelsShape);
}

}  // namespace orvanta::mail_watcher
