#pragma once

#include <gio/gio.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace orvanta::host::testing {

// A desktop notification service on the session bus, served from a thread and main context of its
// own. It records every Notify call and can hold the answer to those with a given summary until the
// test releases them, or until `hold_bound` has passed (then it answers and remembers that it had
// to give up: whoever waited for it waited for the whole bound).
class FakeNotificationService {
 public:
  explicit FakeNotificationService(std::vector<std::string> capabilities,
                                   std::optional<std::string> hold_summary = std::nullopt,
                                   std::chrono::milliseconds hold_bound = std::chrono::seconds(10));
  ~FakeNotificationService();
  FakeNotificationService(const FakeNotificationService&) = delete;
  FakeNotificationService& operator=(const FakeNotificationService&) = delete;

  std::vector<std::string> summaries() const;
  std::vector<std::string> bodies() const;
  int held() const;
  bool gave_up_holding() const;
  // Answers the held calls and holds no more.
  void release();

 private:
  struct Held {
    GDBusMethodInvocation* invocation;
    unsigned id;
    unsigned timeout_source;
  };

  void run();
  static void on_method_call(GDBusConnection*, const char*, const char*, const char*, const char* method,
                             GVariant* parameters, GDBusMethodInvocation* invocation, gpointer self);
  void notify(GVariant* parameters, GDBusMethodInvocation* invocation);
  void answer_held(bool gave_up);  // on the service's thread

  std::vector<std::string> capabilities_;
  std::optional<std::string> hold_summary_;
  std::chrono::milliseconds hold_bound_;
  GMainContext* context_ = nullptr;
  GMainLoop* loop_ = nullptr;
  std::thread thread_;

  mutable std::mutex mutex_;
  std::condition_variable ready_changed_;
  bool started_ = false;  // the thread has tried to connect
  bool ready_ = false;    // and is connected
  bool holding_ = true;
  bool gave_up_ = false;
  unsigned next_id_ = 1;
  std::vector<std::string> summaries_;
  std::vector<std::string> bodies_;
  std::vector<Held> held_;
};

}  // namespace orvanta::host::testing
