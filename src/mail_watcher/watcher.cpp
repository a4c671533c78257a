/*
 * Polls the mail server for each configured account and reports the results to the attached host
 * as events and toasts. poll_once works through a copy of the configuration; for each account
 * poll_account fetches the folders and the first inbox page, compares the page's uids with the
 * stored seen state through record_inbox, and hands what is new to announce_new_mail. A folder or
 * inbox request refused as unauthorized ends that account's poll and, if its token is still
 * configured, drops its seen state.
 */
#include "mail_watcher/watcher.hpp"

#include <algorithm>
#include <iostream>
#include <set>
#include <span>

#include "mail_watcher/event_payloads.hpp"
#include "mail_watcher/fetch_json.hpp"
#include "mail_watcher/message_uid.hpp"
#include "mail_watcher/new_mail_toasts.hpp"
#include "shell/core/host_events.hpp"

namespace orvanta::mail_watcher {

namespace {

// The first `count` of `fresh` (std::views::take does not build with clang 14 over libstdc++ 12,
// the fuzz build's compiler).
std::span<const NewUid> first_of(const std::vector<NewUid>& fresh, std::size_t count) {
  // span::first must not be asked for more than there is, hence the min: 2 fresh uids and a count
  // of 3 give both. The span borrows `fresh`, which has to outlive it.
  return std::span(fresh).first(std::min(fresh.size(), count));
}

constexpr std::string_view kFoldersPath = "/api/mail/folders";
constexpr std::string_view kInboxPagePath = "/api/mail/messages?folder=INBOX&page=1";
constexpr std::size_t kPrefetchesPerPoll = 3;

std::string message_path(std::uint64_t uid) {
  return "/api/mail/message/" + std::to_string(uid) + "?folder=" + kInboxFolder + "&safe=1&peek=1";
}

}  // namespace

std::uint64_t clamp_poll_interval(std::uint64_t interval_secs) {
  // For example, 10 becomes 60, 300 stays 300 and 7,200 becomes 1,800.
  return std::clamp(interval_secs, kMinPollSecs, kMaxPollSecs);
}

bool Watcher::attach_host(std::shared_ptr<WatcherHost> host) {
  // A null pointer must not get into host_: emit and show_toast check only that something was set,
  // then dereference the shared_ptr.
  if (!host) return false;
  return host_.set(std::move(host));
}

void Watcher::configure(WatchConfig config) {
  // The ids are gathered before `config` is moved from below. An account that stays listed keeps
  // its seen state, even if its token changed.
  std::set<std::string, std::less<>> listed;
  for (const auto& account : config.accounts) listed.insert(account.account_id);
  {
    std::lock_guard lock(seen_mutex_);
    std::erase_if(seen_state_, [&](const auto& entry) { return !listed.contains(entry.first); });
  }
  {
    std::lock_guard lock(config_mutex_);
    current_config_ = std::move(config);
  }
  // Comes after the new configuration is stored, so that the poll it causes reads that one.
  request_poll_now();
}

void Watcher::request_poll_now() { poll_now_requested_.store(true); }

// Reads and clears in one atomic step, so a request made meanwhile is not lost; several requests
// before one take count as one.
bool Watcher::take_poll_now_request() { return poll_now_requested_.exchange(false); }

void Watcher::report_session_lost(const std::string& account_id) {
  {
    std::lock_guard lock(seen_mutex_);
    seen_state_.erase(account_id);
  }
  emit(shell::core::kSessionLostEvent, session_lost_payload(account_id));
}

void Watcher::report_session_lost_of(const WatchAccount& polled) {
  // The answer is carried out of the lock's scope, because report_session_lost takes the other
  // lock and emits.
  bool still_configured = false;
  {
    std::lock_guard lock(config_mutex_);
    if (current_config_) {
      still_configured = std::ranges::any_of(current_config_->accounts, [&](const WatchAccount& account) {
        return account.account_id == polled.account_id && account.token == polled.token;
      });
    }
  }
  if (still_configured) report_session_lost(polled.account_id);
}

std::optional<WatchConfig> Watcher::current_config() const {
  std::lock_guard lock(config_mutex_);
  return current_config_;
}

std::optional<AccountSeenState> Watcher::seen_state(std::string_view account_id) const {
  std::lock_guard lock(seen_mutex_);
  const auto found = seen_state_.find(account_id);
  if (found == seen_state_.end()) return std::nullopt;
  return found->second;
}

std::uint64_t Watcher::poll_once(net::WatcherHttpClient& client) {
  // A copy, so configure can replace the stored configuration during the requests; this poll then
  // finishes, and picks its wait, with the old one.
  const std::optional<WatchConfig> config = current_config();
  if (!config) return kUnconfiguredPollSecs;
  const std::uint64_t interval = clamp_poll_interval(config->interval_secs);
  for (const auto& account : config->accounts) poll_account(client, *config, account);
  return interval;
}

void Watcher::poll_account(net::WatcherHttpClient& client, const WatchConfig& config,
                           const WatchAccount& account) {
  FetchOutcome folders = fetch_json(client, config.base_url, kFoldersPath, account.token);
  if (std::holds_alternative<FetchUnauthorized>(folders)) {
    report_session_lost_of(account);
    return;
  }
  // Any other failure only skips the folders event; the inbox is still fetched.
  if (auto* tree = std::get_if<FetchJson>(&folders)) {
    emit(shell::core::kFoldersEvent, folders_payload(account.account_id, std::move(tree->value)));
  }

  FetchOutcome inbox = fetch_json(client, config.base_url, kInboxPagePath, account.token);
  if (std::holds_alternative<FetchUnauthorized>(inbox)) {
    report_session_lost_of(account);
    return;
  }
  // A failed inbox request leaves the seen state untouched, so the next successful poll compares
  // against the same state.
  auto* page = std::get_if<FetchJson>(&inbox);
  if (page == nullptr) return;
  // The page is not moved into the payload, since its messages are still read below.
  if (auto payload = messages_payload(account.account_id, page->value))
    emit(shell::core::kMessagesEvent, std::move(*payload));

  if (!page->value.is_object()) return;
  const auto messages = page->value.find("messages");
  if (messages == page->value.end() || !messages->is_array() || messages->empty()) return;

  // Holds one entry per message, even where usable_uid yields nothing, so that positions here
  // match positions in `messages`, which announce_new_mail indexes with NewUid::index.
  std::vector<std::optional<std::uint64_t>> uids;
  uids.reserve(messages->size());
  for (const auto& message : *messages) uids.push_back(usable_uid(message));
  std::vector<NewUid> fresh;
  {
    std::lock_guard lock(seen_mutex_);
    // operator[] creates an empty state on an account's first recorded page, or the first after
    // its state was dropped.
    fresh = record_inbox(seen_state_[account.account_id], uids);
  }
  if (!fresh.empty()) announce_new_mail(client, config, account, *messages, fresh);
}

void Watcher::announce_new_mail(net::WatcherHttpClient& client, const WatchConfig& config,
                                const WatchAccount& account, const nlohmann::json& messages,
                                const std::vector<NewUid>& fresh) {
  // With 5 fresh uids the first 3 are prefetched. A failed fetch only costs that message its
  // event.
  for (const auto& message : first_of(fresh, kPrefetchesPerPoll)) {
    FetchOutcome detail = fetch_json(client, config.base_url, message_path(message.uid), account.token);
    if (auto* body = std::get_if<FetchJson>(&detail)) {
      if (auto payload =
              message_prefetched_payload(account.account_id, message.uid, std::move(body->value))) {
        emit(shell::core::kMessagePrefetchedEvent, std::move(*payload));
      }
    }
  }

  // These two switches gate the toasts alone; the prefetches above and the new-mail event below
  // happen either way.
  if (config.enabled && account.notify) {
    for (const auto& message : first_of(fresh, kMessageToastsPerPoll)) {
      Status shown = show_toast(message_toast(account, config.labels, message.uid, messages[message.index]));
      if (!shown)
        std::cerr << "orvanta: could not show a new-mail notification: " << shown.error().message << '\n';
    }
    // The summary counts every fresh message, including those that had a toast of their own.
    if (fresh.size() > kMessageToastsPerPoll) {
      // A failed summary says nothing the message toasts have not said already.
      (void)show_toast(summary_toast(account, config.labels, fresh.size()));
    }
  }

  emit(shell::core::kNewMailEvent, new_mail_payload(account, fresh.size()));
}

void Watcher::emit(std::string_view event, nlohmann::json payload) {
  if (const auto* host = host_.get()) (*host)->emit(event, std::move(payload));
}

Status Watcher::show_toast(const Toast& toast) {
  const auto* host = host_.get();
  // Unlike emit, which drops the event, a missing host is an error here, so announce_new_mail can
  // log it.
  if (host == nullptr) return Error{std::string(shell::core::kToastsNotInitialized)};
  return (*host)->show_toast(toast);
}

}  // namespace orvanta::mail_watcher
