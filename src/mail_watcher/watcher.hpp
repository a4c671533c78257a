#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "base/set_once.hpp"
#include "mail_watcher/seen_state.hpp"
#include "mail_watcher/watch_config.hpp"
#include "mail_watcher/watcher_host.hpp"
#include "net/watcher_http_client.hpp"

namespace orvanta::mail_watcher {

// Seconds to the next regular poll while the watcher has no configuration.
inline constexpr std::uint64_t kUnconfiguredPollSecs = 180;
inline constexpr std::uint64_t kMinPollSecs = 60;
inline constexpr std::uint64_t kMaxPollSecs = 1800;

// The new-mail watcher's state and its poll. The program holds one (see process_watcher.hpp); tests
// make their own.
//
// The configuration and the per-account seen state each have their own lock. No code holds both,
// and neither is held across a request, an emit or a toast: the main thread's commands never wait
// for the network.
class Watcher {
 public:
  // The host that receives the watcher's events and toasts; first attachment wins. Nothing is
  // emitted or shown while none is attached.
  bool attach_host(std::shared_ptr<WatcherHost> host);

  // Replaces the configuration, forgets the seen state of accounts it no longer lists, and asks for
  // a poll at the next tick.
  void configure(WatchConfig config);
  void request_poll_now();
  // Takes the poll-now request: true when one was pending.
  bool take_poll_now_request();

  // Forgets the account's seen state, so its next poll records a fresh baseline, and tells the page.
  void report_session_lost(const std::string& account_id);
  // The same for a poll that was refused with `polled.token`, unless that is no longer the token
  // configured for the account (signed in again, or removed, while the poll ran): the page would
  // otherwise end the session it has just opened.
  void report_session_lost_of(const WatchAccount& polled);

  // One poll of every configured account, in order; returns the seconds until the next regular poll.
  std::uint64_t poll_once(net::WatcherHttpClient& client);

  std::optional<WatchConfig> current_config() const;
  std::optional<AccountSeenState> seen_state(std::string_view account_id) const;

 private:
  void poll_account(net::WatcherHttpClient& client, const WatchConfig& config, const WatchAccount& account);
  void announce_new_mail(net::WatcherHttpClient& client, const WatchConfig& config,
                         const WatchAccount& account, const nlohmann::json& messages,
                         const std::vector<NewUid>& fresh);
  void emit(std::string_view event, nlohmann::json payload);
  Status show_toast(const Toast& toast);

  SetOnce<std::shared_ptr<WatcherHost>> host_;
  std::atomic<bool> poll_now_requested_{false};

  mutable std::mutex config_mutex_;
  std::optional<WatchConfig> current_config_;  // guarded by config_mutex_

  mutable std::mutex seen_mutex_;
  std::map<std::string, AccountSeenState, std::less<>> seen_state_;  // guarded by seen_mutex_
};

// The wait after a poll: `interval_secs` clamped to 60 .. 1,800.
std::uint64_t clamp_poll_interval(std::uint64_t interval_secs);

}  // namespace orvanta::mail_watcher
