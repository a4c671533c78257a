/*
 * Stands in for the watcher's host in tests by copying each emitted event and shown toast into
 * vectors that a test reads back. One mutex guards all of that state, so calls may come from
 * another thread while the test reads, and the readers return copies instead of references. Toasts
 * succeed until a test installs its own answer.
 */
#pragma once

#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "mail_watcher/watcher_host.hpp"

namespace orvanta::mail_watcher::testing {

struct Emitted {
  std::string event;
  nlohmann::json payload;
};

// A watcher host that records what the watcher emits and shows, in order.
class RecordingHost final : public WatcherHost {
 public:
  void emit(std::string_view event, nlohmann::json payload) override {
    std::lock_guard lock(mutex_);
    timeline_.push_back(std::string(event));
    events_.push_back({std::string(event), std::move(payload)});
  }

  Status show_toast(const Toast& toast) override {
    std::lock_guard lock(mutex_);
    timeline_.push_back("toast");
    toasts_.push_back(toast);
    // The answer runs while mutex_ is held, so it must not call back into this host: std::mutex is
    // not recursive. A toast answered with an error has already been recorded.
    return toast_answer_ ? toast_answer_(toast) : success();
  }

  void answer_toasts_with(std::function<Status(const Toast&)> answer) {
    std::lock_guard lock(mutex_);
    toast_answer_ = std::move(answer);
  }

  std::vector<Emitted> events() const {
    std::lock_guard lock(mutex_);
    return events_;
  }
  std::vector<Emitted> events_named(std::string_view name) const {
    std::vector<Emitted> named;
    for (auto& emitted : events()) {
      if (emitted.event == name) named.push_back(emitted);
    }
    return named;
  }
  std::vector<Toast> toasts() const {
    std::lock_guard lock(mutex_);
    return toasts_;
  }
  // Event names and "toast", in the order they happened.
  std::vector<std::string> timeline() const {
    std::lock_guard lock(mutex_);
    return timeline_;
  }
  // Empties the recordings only; an installed toast answer stays in force.
  void clear() {
    std::lock_guard lock(mutex_);
    timeline_.clear();
    events_.clear();
    toasts_.clear();
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> timeline_;
  std::vector<Emitted> events_;
  std::vector<Toast> toasts_;
  std::function<Status(const Toast&)> toast_answer_;
};

}  // namespace orvanta::mail_watcher::testing
