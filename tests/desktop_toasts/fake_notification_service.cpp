/*
 * Plays the desktop notification service on the session bus for tests, from a thread with its own
 * GLib main context and loop. D-Bus calls arrive on that thread: on_method_call() answers them,
 * and notify() records the texts and can hold back the reply to one chosen summary. A held call is
 * answered after release(), by its timeout or on shutdown, each through answer_held(). The test
 * thread reads the records under mutex_ and reaches the running loop through
 * g_main_context_invoke().
 */
#include "fake_notification_service.hpp"

#include <stdexcept>

namespace orvanta::host::testing {

namespace {

constexpr const char* kName = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";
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
</interface></node>)";

}  // namespace

FakeNotificationService::FakeNotificationService(std::vector<std::string> capabilities,
                                                 std::optional<std::string> hold_summary,
                                                 std::chrono::milliseconds hold_bound)
    : capabilities_(std::move(capabilities)),
      hold_summary_(std::move(hold_summary)),
      hold_bound_(hold_bound) {
  context_ = g_main_context_new();
  loop_ = g_main_loop_new(context_, FALSE);
  thread_ = std::thread([this] { run(); });
  // No time bound: on a loaded machine the bus may answer late, and a failure ends the wait too.
  std::unique_lock lock(mutex_);
  ready_changed_.wait(lock, [this] { return started_; });
  // A failed start means run() skips the loop and returns. The mutex is let go first because run()
  // still locks it in answer_held(), so joining with it held could deadlock. The cleanup stands
  // here since a constructor that throws gets no destructor call.
  if (!ready_) {
    lock.unlock();
    thread_.join();
    g_main_loop_unref(loop_);
    g_main_context_unref(context_);
    throw std::runtime_error("the fake notification service did not start");
  }
}

FakeNotificationService::~FakeNotificationService() {
  // The quit runs inside the loop: called directly, it could come before g_main_loop_run() has
  // started, be lost, and leave join() waiting for ever.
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
  // Makes this thread the context's owner, so work invoked from other threads is queued for it,
  // and has GDBus deliver the method calls of the object registered below here.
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
    // The object is there before the name is asked for, so a client that sees the name can already
    // call it.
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
    ready_ = connection != nullptr;
    // Set on failure too, or the constructor would wait for ever; ready_ tells it which of the two
    // happened.
    started_ = true;
  }
  ready_changed_.notify_all();
  if (connection != nullptr) g_main_loop_run(loop_);
  // Answers calls still held when the loop ended, while the connection is still open to carry the
  // replies.
  answer_held(false);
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
  if (name == "GetCapabilities") {
    GVariantBuilder caps;
    g_variant_builder_init(&caps, G_VARIANT_TYPE("as"));
    for (const auto& cap : self.capabilities_) g_variant_builder_add(&caps, "s", cap.c_str());
    g_dbus_method_invocation_return_value(invocation, g_variant_new("(as)", &caps));
  } else if (name == "GetServerInformation") {
    g_dbus_method_invocation_return_value(invocation,
                                          g_variant_new("(ssss)", "fake", "orvanta tests", "1", "1.2"));
  } else if (name == "Notify") {
    self.notify(parameters, invocation);
  } else {
    g_dbus_method_invocation_return_value(invocation, nullptr);
  }
}

void FakeNotificationService::notify(GVariant* parameters, GDBusMethodInvocation* invocation) {
  const gchar* summary = nullptr;
  const gchar* body = nullptr;
  // "&s" lends a pointer into parameters, so the texts are copied into the lists below. Children
  // count from 0: 3 is the summary, 4 the body.
  g_variant_get_child(parameters, 3, "&s", &summary);
  g_variant_get_child(parameters, 4, "&s", &body);
  std::unique_lock lock(mutex_);
  summaries_.emplace_back(summary);
  bodies_.emplace_back(body);
  const unsigned id = next_id_++;
  // With no hold_summary_ the optional differs from any string, so nothing is held.
  if (!holding_ || hold_summary_ != summary) {
    lock.unlock();
    g_dbus_method_invocation_return_value(invocation, g_variant_new("(u)", id));
    return;
  }
  // Each held call has its own timeout on the service's context, so the callback runs on the
  // thread that also takes calls. The first to fire answers the whole list.
  GSource* bound = g_timeout_source_new(static_cast<guint>(hold_bound_.count()));
  g_source_set_callback(
      bound,
      +[](gpointer self) {
        static_cast<FakeNotificationService*>(self)->answer_held(true);
        return G_SOURCE_REMOVE;
      },
      this, nullptr);
  held_.push_back({invocation, id, g_source_attach(bound, context_)});
  g_source_unref(bound);
}

void FakeNotificationService::answer_held(bool gave_up) {
  std::vector<Held> held;
  {
    std::lock_guard lock(mutex_);
    // Swapping the list out under the lock means each invocation is answered once, as it must be:
    // the reply gives up the reference to it. A later call finds the list empty.
    held.swap(held_);
    holding_ = false;
    if (gave_up && !held.empty()) gave_up_ = true;
  }
  for (const auto& call : held) {
    if (GSource* bound = g_main_context_find_source_by_id(context_, call.timeout_source)) {
      g_source_destroy(bound);
    }
    g_dbus_method_invocation_return_value(call.invocation, g_variant_new("(u)", call.id));
  }
}

void FakeNotificationService::release() {
  // The lock is taken only after this, since answer_held() locks the same mutex and would deadlock
  // if the invoke ran it at once.
  g_main_context_invoke(
      context_,
      +[](gpointer self) {
        static_cast<FakeNotificationService*>(self)->answer_held(false);
        return G_SOURCE_REMOVE;
      },
      this);
  // Holds no more from now on, also for calls that arrive before the invoke has run.
  std::lock_guard lock(mutex_);
  holding_ = false;
}

std::vector<std::string> FakeNotificationService::summaries() const {
  // Copied under the lock, because the service thread may be adding to the list.
  std::lock_guard lock(mutex_);
  return summaries_;
}

std::vector<std::string> FakeNotificationService::bodies() const {
  std::lock_guard lock(mutex_);
  return bodies_;
}

int FakeNotificationService::held() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(held_.size());
}

bool FakeNotificationService::gave_up_holding() const {
  std::lock_guard lock(mutex_);
  return gave_up_;
}

}  // namespace orvanta::host::testing
