#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "local_mail_service.hpp"
#include "mail_watcher/watcher.hpp"
#include "recording_host.hpp"
#include "service_scope_of.hpp"
#include "shell/core/host_events.hpp"

namespace orvanta::mail_watcher::testing {

inline WatchAccount account(const std::string& id, bool notify = true) {
  return WatchAccount{id, id + "@mail.test", "token-" + id, notify};
}

// A fresh watcher polling the stand-in service, with a host that records what it announces.
class PollTest : public ::testing::Test {
 protected:
  PollTest() : client_(client_with_timeout(std::chrono::seconds(5))) { watcher_.attach_host(host_); }

  // A client of the stand-in service whose requests are bounded by `timeout`.
  std::unique_ptr<net::WatcherHttpClient> client_with_timeout(std::chrono::milliseconds timeout) {
    net::WatcherHttpClientOptions options;
    options.user_agent = "OrvantaMailDesktop/test";
    options.total_timeout = timeout;
    options.allow = allow_in(service_scope_of({service_.base_url()}));
    return std::make_unique<net::WatcherHttpClient>(
        std::move(net::WatcherHttpClient::create(options)).value());
  }

  WatchConfig config(std::vector<WatchAccount> accounts, bool enabled = true) {
    return WatchConfig{service_.base_url(), enabled, 300, std::move(accounts), WatchLabels{}};
  }

  // Polls once and returns what it announced, forgetting earlier announcements.
  std::vector<std::string> poll() {
    host_->clear();
    watcher_.take_poll_now_request();
    watcher_.poll_once(*client_);
    return host_->timeline();
  }

  std::vector<std::uint64_t> prefetched_uids() const {
    std::vector<std::uint64_t> uids;
    for (const auto& event : host_->events_named(shell::core::kMessagePrefetchedEvent))
      uids.push_back(event.payload["uid"]);
    return uids;
  }

  LocalMailService service_;
  std::shared_ptr<RecordingHost> host_ = std::make_shared<RecordingHost>();
  Watcher watcher_;
  std::unique_ptr<net::WatcherHttpClient> client_;
};

}  // namespace orvanta::mail_watcher::testing
