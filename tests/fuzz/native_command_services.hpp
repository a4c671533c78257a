#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "fuzz_target.hpp"
#include "host/native_commands.hpp"
#include "mail_watcher/toast.hpp"
#include "mail_watcher/watcher.hpp"

namespace orvanta::fuzz {

// Toasts that are only recorded, and taken at once.
class RecordedToasts final : public host::AnsweredToasts {
 public:
  void show_answered(const mail_watcher::Toast& toast, std::function<void(const Status&)> answered) override {
    shown.push_back(toast);
    answered(success());
  }
  std::vector<mail_watcher::Toast> shown;
};

class FixedNotificationService final : public host::NotificationServiceProbe {
 public:
  explicit FixedNotificationService(bool answers) : answers_(answers) {}
  void ask_present(std::function<void(bool present)> present) override { present(answers_); }

 private:
  bool answers_;
};

// What the native commands act on, fresh for one input: a watcher that polls nobody until asked.
struct NativeCommandWorld {
  NativeCommandWorld(const shell::core::UrlScope& service_scope, bool notification_service_answers)
      : notification_service(notification_service_answers),
        services{watcher, toasts, notification_service, service_scope} {}

  mail_watcher::Watcher watcher;
  RecordedToasts toasts;
  FixedNotificationService notification_service;
  host::NativeCommandServices services;
};

// Dispatches one command of the world and returns its answer; every fake here answers at once.
inline shell::core::InvokeReply dispatch_in(NativeCommandWorld& world, std::string_view command,
                                            const shell::core::InvokeArgs& args) {
  std::optional<shell::core::InvokeReply> answer;
  host::dispatch_native_command(command, args, world.services,
                                [&answer](const shell::core::InvokeReply& reply) {
                                  if (!answer) answer = reply;
                                });
  FUZZ_CHECK(answer.has_value());
  return *answer;
}

}  // namespace orvanta::fuzz
