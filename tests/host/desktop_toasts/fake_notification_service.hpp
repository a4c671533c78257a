#pragma once

#include <gio/gio.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace orvanta::host::testing {

// One Notify call as the service received it.
struct ReceivedNotification {
  unsigned id;
  std::string app_name;
  std::string summary;
  std::string body;
  std::vector<std::string> actions;
  std::string desktop_entry;  // the hint of that name
};

// A desktop notification service on the session bus, served from a thread and main context of its
// own. It records every call, answers each one `answer_after` late (a slow service holds its
// answers, never its thread), and sends the signals a user's click or a closing would cause.
class FakeNotificationService {
 public:
  explicit FakeNotificationService(std::vector<std::string> capabilities,
                                   std::chrono::milliseconds answer_after = std::chrono::milliseconds(0));
  ~FakeNotificationService();
  FakeNotificationService(const FakeNotificationService&) = delete;
  FakeNotificationService& operator=(const FakeNotificationService&) = delete;

  std::vector<ReceivedNotification> notifications() const;
  std::vector<unsigned> close_requests() const;
  // Calls received and not answered yet.
  int unanswered() const;

  // The user clicks notification `id`: the activation token, then the default action.
  void click(unsigned id, const std::string& activation_token) const;
  void invoke_action(unsigned id, const std::string& action) const;
  // The service closed notification `id` (dismissed by the user).
  void closed(unsigned id) const;
  // From now on every Notify call is answered with the D-Bus error `name` (still recorded).
  void refuse_notifications(std::string name);

 private:
  struct Held {
    GDBusMethodInvocation* invocation;
    GVariant* answer;
  };

  void run();
  static void on_method_call(GDBusConnection*, const char*, const char*, const char*, const char* method,
                             GVariant* parameters, GDBusMethodInvocation* invocation, gpointer self);
  void notify(GVariant* parameters, GDBusMethodInvocation* invocation);
  void answer(GDBusMethodInvocation* invocation, GVariant* value);
  void answer_held();  // on the service's thread
  void emit(const char* signal, GVariant* parameters) const;

  std::vector<std::string> capabilities_;
  std::chrono::milliseconds answer_after_;
  GMainContext* context_ = nullptr;
  GMainLoop* loop_ = nullptr;
  GDBusConnection* connection_ = nullptr;
  std::thread thread_;

  mutable std::mutex mutex_;
  std::condition_variable ready_changed_;
  bool started_ = false;  // the thread has tried to connect
  bool ready_ = false;    // and is connected
  unsigned next_id_ = 1;
  std::string refusal_;  // the error name Notify is answered with; empty: none
  std::vector<ReceivedNotification> notifications_;
  std::vector<unsigned> close_requests_;
  std::vector<Held> held_;
};

}  // namespace orvanta::host::testing
