#include "fake_notification_service.hpp"

#include <stdexcept>

namespace orvanta::host::testing {

namespace {

constexpr const char* kName = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";
constexpr const char* kInterfaceName = "org.freedesktop.Notifications";
constexpr const char* kInterface = R"(<node><interface name="org.freedesktop.Notifications">
  <method name="GetCapabilities"><arg type="as" direction="out"/></method>
  <method name="Notify">
    <arg type="s" direction="in"/><arg type="u" direction="in"/><arg type="s" direction="in"/>
    <arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="as" direction="in"/>
    <arg type="a{sv}" direction="in"/><arg type="i" direction="in"/><arg type="u" direction="out"/>
  </method>
  <method name="CloseNotification"><arg type="u" direction="in"/></method>
  <method name="GetServerInformation">
    <arg type="s" direction="out"/><arg type="s" direction="out"/><arg type="s" direction="out"/>
    <arg type="s" direction="out"/>
  </method>
  <signal name="NotificationClosed"><arg type="u"/><arg type="u"/></signal>
  <signal name="ActionInvoked"><arg type="u"/><arg type="s"/></signal>
  <signal name="ActivationToken"><arg type="u"/><arg type="s"/></signal>
</interface></node>)";

ReceivedNotification read_notify(GVariant* parameters, unsigned id) {
  const gchar* app_name = nullptr;
  const gchar* summary = nullptr;
  const gchar* body = nullptr;
  GVariantIter* actions = nullptr;
  GVariant* hints = nullptr;
  g_variant_get(parameters, "(&su&s&s&sas@a{sv}i)", &app_name, nullptr, nullptr, &summary, &body, &actions,
                &hints, nullptr);
  ReceivedNotification received{id, app_name, summary, body, {}, {}};
  const gchar* action = nullptr;
  while (g_variant_iter_next(actions, "&s", &action)) received.actions.emplace_back(action);
  g_variant_iter_free(actions);
  const gchar* entry = nullptr;
  if (g_variant_lookup(hints, "desktop-entry", "&s", &entry)) received.desktop_entry = entry;
  g_variant_unref(hints);
  return received;
}

}  // namespace

FakeNotificationService::FakeNotificationService(std::vector<std::string> capabilities,
                                                 std::chrono::milliseconds answer_after)
    : capabilities_(std::move(capabilities)), answer_after_(answer_after) {
  context_ = g_main_context_new();
  loop_ = g_main_loop_new(context_, FALSE);
  thread_ = std::thread([this] { run(); });
  // No time bound: on a loaded machine the bus may answer late, and a failure ends the wait too.
  std::unique_lock lock(mutex_);
  ready_changed_.wait(lock, [this] { return started_; });
  if (!ready_) {
    lock.unlock();
    thread_.join();
    g_main_loop_unref(loop_);
    g_main_context_unref(context_);
    throw std::runtime_error("the fake notification service did not start");
  }
}

FakeNotificationService::~FakeNotificationService() {
  g_main_context_invoke(
      context_,
      +[](gpointer loop) {
        g_main_loop_quit(static_cast<GMainLoop*>(loop));
        return G_SOURCE_REMOVE;
      },
      loop_);
  thread_.join();
  g_main_loop_unref(loop_);
  g_main_context_unref(context_);
}

void FakeNotificationService::run() {
  g_main_context_push_thread_default(context_);
  GError* error = nullptr;
  gchar* address = g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SESSION, nullptr, &error);
  GDBusConnection* connection =
      address == nullptr
          ? nullptr
          : g_dbus_connection_new_for_address_sync(
                address,
                static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                  G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
                nullptr, nullptr, &error);
  g_free(address);
  GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(kInterface, nullptr);
  static const GDBusInterfaceVTable vtable{&FakeNotificationService::on_method_call, nullptr, nullptr, {}};
  if (connection != nullptr) {
    g_dbus_connection_register_object(connection, kPath, node->interfaces[0], &vtable, this, nullptr,
                                      nullptr);
    GVariant* owned = g_dbus_connection_call_sync(connection, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                  "org.freedesktop.DBus", "RequestName",
                                                  g_variant_new("(su)", kName, 4u /* DO_NOT_QUEUE */),
                                                  nullptr, G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr);
    if (owned != nullptr) g_variant_unref(owned);
  }
  if (error != nullptr) g_error_free(error);
  {
    std::lock_guard lock(mutex_);
    connection_ = connection;
    ready_ = connection != nullptr;
    started_ = true;
  }
  ready_changed_.notify_all();
  if (connection != nullptr) g_main_loop_run(loop_);
  answer_held();
  if (connection != nullptr) {
    g_dbus_connection_close_sync(connection, nullptr, nullptr);
    g_object_unref(connection);
  }
  g_dbus_node_info_unref(node);
  g_main_context_pop_thread_default(context_);
}

void FakeNotificationService::on_method_call(GDBusConnection*, const char*, const char*, const char*,
                                             const char* method, GVariant* parameters,
                                             GDBusMethodInvocation* invocation, gpointer data) {
  auto& self = *static_cast<FakeNotificationService*>(data);
  const std::string name = method;
  GVariant* value = nullptr;
  if (name == "GetCapabilities") {
    GVariantBuilder caps;
    g_variant_builder_init(&caps, G_VARIANT_TYPE("as"));
    for (const auto& cap : self.capabilities_) g_variant_builder_add(&caps, "s", cap.c_str());
    value = g_variant_new("(as)", &caps);
  } else if (name == "GetServerInformation") {
    value = g_variant_new("(ssss)", "fake", "orvanta tests", "1", "1.2");
  } else if (name == "Notify") {
    self.notify(parameters, invocation);
    return;
  } else if (name == "CloseNotification") {
    guint32 id = 0;
    g_variant_get(parameters, "(u)", &id);
    std::lock_guard lock(self.mutex_);
    self.close_requests_.push_back(id);
  }
  self.answer(invocation, value);
}

void FakeNotificationService::notify(GVariant* parameters, GDBusMethodInvocation* invocation) {
  unsigned id = 0;
  std::string refusal;
  {
    std::lock_guard lock(mutex_);
    id = next_id_++;
    refusal = refusal_;
  }
  ReceivedNotification received = read_notify(parameters, id);
  if (!refusal.empty()) {
    g_dbus_method_invocation_return_dbus_error(invocation, refusal.c_str(), "refused by the test");
    std::lock_guard lock(mutex_);
    notifications_.push_back(std::move(received));
    return;
  }
  const bool slow = answer_after_.count() > 0;
  // A prompt answer leaves before the call is recorded, so a signal sent after a test has seen the
  // record reaches the client after the notification's id.
  if (!slow) answer(invocation, g_variant_new("(u)", id));
  {
    std::lock_guard lock(mutex_);
    notifications_.push_back(std::move(received));
  }
  if (slow) answer(invocation, g_variant_new("(u)", id));
}

void FakeNotificationService::answer(GDBusMethodInvocation* invocation, GVariant* value) {
  if (answer_after_.count() == 0) {
    g_dbus_method_invocation_return_value(invocation, value);
    return;
  }
  {
    std::lock_guard lock(mutex_);
    held_.push_back({invocation, value != nullptr ? g_variant_ref_sink(value) : nullptr});
  }
  // Every call waits as long, so the oldest held call is the one whose time is up.
  GSource* timer = g_timeout_source_new(static_cast<guint>(answer_after_.count()));
  g_source_set_callback(
      timer,
      +[](gpointer data) {
        auto& self = *static_cast<FakeNotificationService*>(data);
        Held oldest{};
        {
          std::lock_guard lock(self.mutex_);
          if (self.held_.empty()) return G_SOURCE_REMOVE;
          oldest = self.held_.front();
          self.held_.erase(self.held_.begin());
        }
        g_dbus_method_invocation_return_value(oldest.invocation, oldest.answer);
        if (oldest.answer != nullptr) g_variant_unref(oldest.answer);
        return G_SOURCE_REMOVE;
      },
      this, nullptr);
  g_source_attach(timer, context_);
  g_source_unref(timer);
}

void FakeNotificationService::answer_held() {
  std::vector<Held> held;
  {
    std::lock_guard lock(mutex_);
    held.swap(held_);
  }
  for (const auto& call : held) {
    g_dbus_method_invocation_return_value(call.invocation, call.answer);
    if (call.answer != nullptr) g_variant_unref(call.answer);
  }
}

void FakeNotificationService::emit(const char* signal, GVariant* parameters) const {
  // A connection may be used from any thread; the signal leaves before this returns.
  g_dbus_connection_emit_signal(connection_, nullptr, kPath, kInterfaceName, signal, parameters, nullptr);
  g_dbus_connection_flush_sync(connection_, nullptr, nullptr);
}

void FakeNotificationService::click(unsigned id, const std::string& activation_token) const {
  emit("ActivationToken", g_variant_new("(us)", id, activation_token.c_str()));
  invoke_action(id, "default");
}

void FakeNotificationService::invoke_action(unsigned id, const std::string& action) const {
  emit("ActionInvoked", g_variant_new("(us)", id, action.c_str()));
}

void FakeNotificationService::closed(unsigned id) const {
  emit("NotificationClosed", g_variant_new("(uu)", id, 2u));
}

std::vector<ReceivedNotification> FakeNotificationService::notifications() const {
  std::lock_guard lock(mutex_);
  return notifications_;
}

std::vector<unsigned> FakeNotificationService::close_requests() const {
  std::lock_guard lock(mutex_);
  return close_requests_;
}

int FakeNotificationService::unanswered() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(held_.size());
}

}  // namespace orvanta::host::testing

namespace orvanta::host::testing {

void FakeNotificationService::refuse_notifications(std::string name) {
  std::lock_guard lock(mutex_);
  refusal_ = std::move(name);
}

}  // namespace orvanta::host::testing
