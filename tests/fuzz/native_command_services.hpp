#pragma once

#include <vector>

#include "host/native_commands.hpp"
#include "mail_watcher/toast.hpp"
#include "mail_watcher/watcher.hpp"

namespace orvanta::fuzz {

// Toasts that are only recorded.
class RecordedToasts final : public mail_watcher::ToastPresenter {
 public:
  Status show(const mail_watcher::Toast& toast) override {
    shown.push_back(toast);
    return success();
  }
  std::vector<mail_watcher::Toast> shown;
};

class FixedNotificationService final : public host::NotificationServiceProbe {
 public:
  explicit FixedNotificationService(bool answers) : answers_(answers) {}
  bool answers() override { return answers_; }

 private:
  bool answers_;
};

// What the native commands act on, fresh for one input: a watcher that polls nobody until asked.
struct NativeCommandWorld {
  NativeCommandWorld(const UrlScope& service_scope, bool notification_service_answers)
      : notification_service(notification_service_answers),
        services{watcher, toasts, notification_service, service_scope} {}

  mail_watcher::Watcher watcher;
  RecordedToasts toasts;
  FixedNotificationService notification_service;
  host::NativeCommandServices services;
};

}  // namespace orvanta::fuzz
