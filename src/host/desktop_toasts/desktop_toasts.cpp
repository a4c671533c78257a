/*
 * Shows toasts through the desktop's notification service over the session bus, without blocking.
 * The constructor asks for the bus; its answer subscribes to the service's signals and watches its
 * name. Once the service appears its capabilities are asked, and only then are toasts sent; those
 * that come earlier wait in a queue. The id the service returns ties a later click to the toast's
 * data. All callbacks share one state, which outlives its owner until the last of them has run.
 */
#include "host/desktop_toasts/desktop_toasts.hpp"

#include <gio/gio.h>

#include <algorithm>
#include <array>
#include <deque>
#include <iostream>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

namespace orvanta::host {

namespace {

constexpr const char* kServiceName = "org.freedesktop.Notifications";
constexpr const char* kServicePath = "/org/freedesktop/Notifications";
constexpr const char* kServiceInterface = "org.freedesktop.Notifications";
constexpr const char* kAppName = "Orvanta Mail";
constexpr const char* kDesktopEntry = "com.orvanta.mail.desktop";
// The action key sent with every toast and compared when an action comes back. Services invoke
// this key when the toast itself is clicked. `data()` is passed as a C string, so it must stay a
// literal.
constexpr std::string_view kDefaultAction = "default";
// Nothing but the toast itself waits for an answer, so a slow service is given longer than the
// bus's usual 25 s before its toast counts as lost.
constexpr int kCallTimeoutMs = 60'000;

// Turns the characters that markup gives a meaning into entities, so "a < b" arrives as "a &lt;
// b". GLib allocates the result, which is freed once copied.
std::string escaped_markup(const std::string& text) {
  gchar* escaped = g_markup_escape_text(text.data(), static_cast<gssize>(text.size()));
  std::string result(escaped);
  g_free(escaped);
  return result;
}

// The page's reason for a failed Notify call.
std::string_view notify_failure(const GError* error) {
  // Only reads the error, so it has to run before `take_error_text`, which frees it.
  if (g_error_matches(error, G_IO_ERROR, G_IO_ERROR_TIMED_OUT)) return kServiceDidNotAnswer;
  // The bus has two errors for an absent service, and both give the page the same reason.
  if (g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_SERVICE_UNKNOWN) ||
      g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_NAME_HAS_NO_OWNER)) {
    return kNoNotificationService;
  }
  return kServiceRefused;
}

// Takes ownership: the error is freed here and must not be used afterwards. Null gives a general
// text.
std::string take_error_text(GError* error) {
  std::string text = error != nullptr ? error->message : "unknown failure";
  if (error != nullptr) g_error_free(error);
  return text;
}

}  // namespace

// No lock guards this state. The bus delivers its answers in the main context of the thread that
// created the object, so all calls have to come from that thread too.
struct DesktopToasts::State {
  // Goes from unknown to asking to known. A failed answer or a vanished service sets it back to
  // unknown, so that it can be asked again.
  enum class Capabilities { unknown, asking, known };
  using Answered = std::function<void(const Status&)>;
  // What a click needs: the toast's own data, and the activation token, which the service sends in
  // a separate signal and which stays empty if none comes.
  struct Kept {
    nlohmann::json extra;
    std::string activation_token;
  };
  struct Waiting {
    mail_watcher::Toast toast;
    Answered answered;
  };

  State(ToastClickHandler click_handler, ServicePresenceHandler presence_handler)
      : on_click(std::move(click_handler)), on_presence(std::move(presence_handler)) {}
  // Runs when the owner and every callback have let go. The connection is still null if the bus
  // never answered.
  ~State() {
    g_object_unref(cancellable);
    if (connection != nullptr) g_object_unref(connection);
  }
  State(const State&) = delete;
  State& operator=(const State&) = delete;

  ToastClickHandler on_click;
  ServicePresenceHandler on_presence;
  // Shared by the bus request and the calls that wait for an answer, so the owner's destructor can
  // cancel them together.
  GCancellable* cancellable = g_cancellable_new();
  bool closed = false;  // the owning DesktopToasts is gone: answers still arriving are dropped
  GDBusConnection* connection = nullptr;
  bool bus_failed = false;
  // Those who asked whether the service is there before the bus had told.
  std::vector<std::function<void(bool)>> presence_questions;
  // 0 means not set up yet; GLib gives no valid watch or subscription that number.
  guint name_watch = 0;
  std::array<guint, 3> signal_subscriptions{};
  // Empty until the name watch has reported for the first time, which is different from false.
  std::optional<bool> present;
  // Counts the services seen; an answer from one that has gone since is dropped.
  unsigned service_generation = 0;
  Capabilities capabilities = Capabilities::unknown;
  bool body_markup = false;
  std::deque<Waiting> waiting;
  std::map<guint32, Kept> kept;
  // Holds the same ids as `kept`, so the two must change together.
  std::deque<guint32> kept_order;  // oldest first
};

namespace {

using State = DesktopToasts::State;
using StateRef = std::shared_ptr<State>;

// Every callback holds the state alive until it has run, whatever happened to its owner meanwhile.
gpointer hold(const StateRef& state) { return new StateRef(state); }
// Deletes one holder's reference; the state itself goes only with the last one.
void release(gpointer data) { delete static_cast<StateRef*>(data); }

// One call in flight: the state, the service it went to, and for Notify the toast's target and who
// waits for its answer.
struct Call {
  StateRef state;
  // The generation at the time of sending, compared with the current one when the answer arrives.
  unsigned service_generation;
  nlohmann::json extra;
  State::Answered answered;
};

// The caller gets the short reason, standard error the detail. The queue is emptied first, because
// an answer may show another toast and so add to the queue during the loop.
void fail_waiting(State& state, std::string_view reason, std::string_view detail) {
  std::deque<State::Waiting> failed;
  failed.swap(state.waiting);
  for (const auto& waiting : failed) {
    std::cerr << "orvanta: the notification \"" << waiting.toast.title << "\" was not shown: " << detail
              << '\n';
    waiting.answered(Error{std::string(reason)});
  }
}

// Takes the questions out before answering, since an answer may ask again. Those who asked hear it
// before the general handler, which may be unset.
void tell_presence(State& state, bool present) {
  std::vector<std::function<void(bool)>> questions;
  questions.swap(state.presence_questions);
  for (const auto& question : questions) question(present);
  if (state.on_presence) state.on_presence(present);
}

// Sent without a callback: the toast is already forgotten here, so nothing depends on the outcome.
void close_notification(State& state, guint32 id) {
  g_dbus_connection_call(state.connection, kServiceName, kServicePath, kServiceInterface, "CloseNotification",
                         g_variant_new("(u)", id), nullptr, G_DBUS_CALL_FLAGS_NONE, kCallTimeoutMs, nullptr,
                         nullptr, nullptr);
}

void forget(State& state, guint32 id) {
  state.kept.erase(id);
  std::erase(state.kept_order, id);
}

// Remembers a shown toast and, past the limit, closes the oldest on screen as well. Left open, it
// would be a toast whose click finds no data.
void keep(State& state, guint32 id, nlohmann::json extra) {
  state.kept[id] = State::Kept{std::move(extra), {}};
  state.kept_order.push_back(id);
  while (state.kept.size() > kKeptToasts) {
    // A copy, because `forget` removes this very element from the queue.
    const guint32 oldest = state.kept_order.front();
    forget(state, oldest);
    close_notification(state, oldest);
  }
}

// Takes over the `Call`, so it is freed on every return path.
void on_notified(GObject* source, GAsyncResult* result, gpointer data) {
  std::unique_ptr<Call> call(static_cast<Call*>(data));
  GError* error = nullptr;
  GVariant* reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, &error);
  State& state = *call->state;
  if (reply == nullptr) {
    const std::string_view reason = notify_failure(error);
    const std::string detail = take_error_text(error);
    // Cancelling in the owner's destructor also ends here as an error. The caller is then not
    // answered, as it may be gone too.
    if (state.closed) return;
    std::cerr << "orvanta: the notification service did not show a notification: " << detail << '\n';
    call->answered(Error{std::string(reason)});
    return;
  }
  guint32 id = 0;
  g_variant_get(reply, "(u)", &id);
  g_variant_unref(reply);
  if (state.closed) return;
  // The id means something only to the service that gave it. If a toast went out in generation 0
  // and the answer comes in generation 1, keeping it could tie another toast's click to this data.
  // It still counts as shown.
  if (call->service_generation == state.service_generation) keep(state, id, std::move(call->extra));
  call->answered(success());
}

// Needs a connection and known capabilities, because `body_markup` decides how the body is
// written.
void send_notify(const StateRef& state, const mail_watcher::Toast& toast, State::Answered answered) {
  // A subject is text: a service that reads the body as markup must not interpret it.
  const std::string body = state->body_markup ? escaped_markup(toast.body) : toast.body;
  GVariantBuilder actions;
  g_variant_builder_init(&actions, G_VARIANT_TYPE("as"));
  g_variant_builder_add(&actions, "s", kDefaultAction.data());
  g_variant_builder_add(&actions, "s", "Open");
  GVariantBuilder hints;
  g_variant_builder_init(&hints, G_VARIANT_TYPE("a{sv}"));
  g_variant_builder_add(&hints, "{sv}", "desktop-entry", g_variant_new_string(kDesktopEntry));
  // 0 replaces no earlier toast, the empty string sets no icon, and -1 leaves the duration to the
  // service. Building the tuple uses up both builders, and the call takes over the tuple.
  GVariant* parameters = g_variant_new("(susssasa{sv}i)", kAppName, 0u, "", toast.title.c_str(), body.c_str(),
                                       &actions, &hints, -1);
  // Data that is not an object becomes an empty one, so the click handler is always given an
  // object. `on_notified` frees the call.
  auto* call =
      new Call{state, state->service_generation,
               toast.extra.is_object() ? toast.extra : nlohmann::json::object(), std::move(answered)};
  g_dbus_connection_call(state->connection, kServiceName, kServicePath, kServiceInterface, "Notify",
                         parameters, G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, kCallTimeoutMs,
                         state->cancellable, on_notified, call);
}

void on_capabilities(GObject* source, GAsyncResult* result, gpointer data) {
  std::unique_ptr<Call> call(static_cast<Call*>(data));
  GError* error = nullptr;
  GVariant* reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, &error);
  State& state = *call->state;
  // An answer from an earlier service must change nothing: the toasts that waited for it have been
  // failed already, and the queue and capabilities now belong to the next one.
  if (state.closed || call->service_generation != state.service_generation) {
    if (reply != nullptr) g_variant_unref(reply);
    if (error != nullptr) g_error_free(error);
    return;
  }
  if (reply == nullptr) {
    // Asked again with the next toast.
    state.capabilities = State::Capabilities::unknown;
    fail_waiting(state, kServiceDidNotAnswer,
                 std::string(kServiceDidNotAnswer) + ": " + take_error_text(error));
    return;
  }
  GVariantIter* capabilities = nullptr;
  g_variant_get(reply, "(as)", &capabilities);
  // Reset first, since an earlier service may have set it.
  state.body_markup = false;
  const gchar* capability = nullptr;
  // "&s" lends a string that belongs to the reply, so the reply is released only after the loop.
  while (g_variant_iter_next(capabilities, "&s", &capability)) {
    if (std::string_view(capability) == "body-markup") state.body_markup = true;
  }
  g_variant_iter_free(capabilities);
  g_variant_unref(reply);
  state.capabilities = State::Capabilities::known;
  std::deque<State::Waiting> waiting;
  // The toasts go out in the order they were asked for.
  waiting.swap(state.waiting);
  for (auto& toast : waiting) send_notify(call->state, toast.toast, std::move(toast.answered));
}

// Does nothing while a question is under way or answered, so callers need not check first.
void ask_capabilities(const StateRef& state) {
  if (state->capabilities != State::Capabilities::unknown) return;
  state->capabilities = State::Capabilities::asking;
  g_dbus_connection_call(state->connection, kServiceName, kServicePath, kServiceInterface, "GetCapabilities",
                         nullptr, G_VARIANT_TYPE("(as)"), G_DBUS_CALL_FLAGS_NONE, kCallTimeoutMs,
                         state->cancellable, on_capabilities,
                         new Call{state, state->service_generation, {}, {}});
}

void on_service_appeared(GDBusConnection*, const gchar*, const gchar*, gpointer data) {
  const StateRef& state = *static_cast<StateRef*>(data);
  if (state->closed) return;
  state->present = true;
  // Asked before anyone is told: a toast shown from a presence handler then joins the queue that
  // this answer will send.
  ask_capabilities(state);
  tell_presence(*state, true);
}

// GLib also calls this when the name has no owner at the first look, so `present` gets a value
// either way.
void on_service_vanished(GDBusConnection*, const gchar*, gpointer data) {
  State& state = **static_cast<StateRef*>(data);
  if (state.closed) return;
  state.present = false;
  // The next service is a new one: its capabilities are asked, and it knows nothing of our toasts.
  ++state.service_generation;
  state.capabilities = State::Capabilities::unknown;
  state.kept.clear();
  state.kept_order.clear();
  // Runs after the reset, so whoever is answered here already finds the service absent.
  fail_waiting(state, kNoNotificationService, kNoNotificationService);
  tell_presence(state, false);
}

// The service's signals; the subscription only lets through those sent by the name's owner.
void on_service_signal(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* signal,
                       GVariant* parameters, gpointer data) {
  State& state = **static_cast<StateRef*>(data);
  if (state.closed) return;
  const std::string_view name = signal;
  guint32 id = 0;
  if (name == "NotificationClosed" && g_variant_is_of_type(parameters, G_VARIANT_TYPE("(uu)"))) {
    guint32 reason = 0;
    g_variant_get(parameters, "(uu)", &id, &reason);
    forget(state, id);
    return;
  }
  if (!g_variant_is_of_type(parameters, G_VARIANT_TYPE("(us)"))) return;
  const gchar* text = nullptr;
  // The text belongs to the parameters and is valid only during this callback.
  g_variant_get(parameters, "(u&s)", &id, &text);
  const auto found = state.kept.find(id);
  // The service may also signal toasts of other programs, and ones already forgotten here; their
  // ids are not found.
  if (found == state.kept.end()) return;
  // The token comes before the click it belongs to, so it is stored until then.
  if (name == "ActivationToken") {
    found->second.activation_token = text;
  } else if (name == "ActionInvoked" && text == kDefaultAction) {
    // Copies: the handler may run a main loop iteration of its own.
    const State::Kept clicked = found->second;
    state.on_click(clicked.activation_token, clicked.extra);
  }
}

void on_bus(GObject*, GAsyncResult* result, gpointer data) {
  // Copied before the holder is released; otherwise this could have been the last reference.
  const StateRef state = *static_cast<StateRef*>(data);
  release(data);
  GError* error = nullptr;
  GDBusConnection* connection = g_bus_get_finish(result, &error);
  if (state->closed) {
    // The request can succeed although the owner has gone, and the reference it brings must then
    // be given back.
    if (connection != nullptr) g_object_unref(connection);
    if (error != nullptr) g_error_free(error);
    return;
  }
  if (connection == nullptr) {
    state->bus_failed = true;
    const std::string detail = std::string(kNoSessionBus) + ": " + take_error_text(error);
    std::cerr << "orvanta: " << detail << '\n';
    fail_waiting(*state, kNoSessionBus, detail);
    tell_presence(*state, false);
    return;
  }
  // The state now owns this reference and gives it back in its destructor.
  state->connection = connection;
  const char* const signals[] = {"ActionInvoked", "ActivationToken", "NotificationClosed"};
  // The loop runs over the subscription array, so a new signal name needs a larger array as well.
  // Each subscription holds its own reference to the state, released when it is removed.
  for (std::size_t i = 0; i < state->signal_subscriptions.size(); ++i) {
    state->signal_subscriptions[i] = g_dbus_connection_signal_subscribe(
        connection, kServiceName, kServiceInterface, signals[i], kServicePath, nullptr,
        G_DBUS_SIGNAL_FLAGS_NONE, on_service_signal, hold(state), release);
  }
  // The bus starts a service that is installed but not running.
  state->name_watch =
      g_bus_watch_name_on_connection(connection, kServiceName, G_BUS_NAME_WATCHER_FLAGS_AUTO_START,
                                     on_service_appeared, on_service_vanished, hold(state), release);
}

}  // namespace

// Returns before the bus has answered; toasts shown until then are queued.
DesktopToasts::DesktopToasts(ToastClickHandler on_click, ServicePresenceHandler on_presence)
    : state_(std::make_shared<State>(std::move(on_click), std::move(on_presence))) {
  g_bus_get(G_BUS_TYPE_SESSION, state_->cancellable, on_bus, hold(state_));
}

DesktopToasts::~DesktopToasts() {
  State& state = *state_;
  // Set before anything is cancelled, because cancelled calls still run their callbacks later and
  // must find it set.
  state.closed = true;
  g_cancellable_cancel(state.cancellable);
  // The watch and the subscriptions each hold the state, so without their removal it would never
  // be freed.
  if (state.name_watch != 0) g_bus_unwatch_name(state.name_watch);
  for (const guint subscription : state.signal_subscriptions) {
    if (subscription != 0) g_dbus_connection_signal_unsubscribe(state.connection, subscription);
  }
  // Dropped unanswered, since those who asked may be gone as well.
  state.waiting.clear();
  state.presence_questions.clear();
}

// Success means only that the toast was not refused at once; it may still be waiting in the queue.
Status DesktopToasts::show(const mail_watcher::Toast& toast) {
  // Only a refusal made at once is this call's answer; one that comes later is written to standard
  // error where it is met.
  auto refused = std::make_shared<std::optional<std::string>>();
  // True only while `show_answered` runs. Both values are shared because the answer may come long
  // after this function has returned.
  auto asking = std::make_shared<bool>(true);
  show_answered(toast, [refused, asking](const Status& status) {
    if (*asking && !status) *refused = status.error().message;
  });
  *asking = false;
  if (*refused) return Error{**refused};
  return success();
}

void DesktopToasts::show_answered(const mail_watcher::Toast& toast,
                                  std::function<void(const Status&)> answered) {
  State& state = *state_;
  if (state.bus_failed) return answered(Error{std::string(kNoSessionBus)});
  // An empty `present` equals neither false nor true, so a toast shown before the first report
  // passes both tests and is queued.
  if (state.present == false) return answered(Error{std::string(kNoNotificationService)});
  if (state.present == true && state.capabilities == State::Capabilities::known) {
    return send_notify(state_, toast, std::move(answered));
  }
  state.waiting.push_back(State::Waiting{toast, std::move(answered)});
  // Starts a new question if the last one failed; if one is under way, its answer sends this toast
  // too.
  if (state.present == true) ask_capabilities(state_);
}

// Answers at once if the presence is known, otherwise when `tell_presence` next runs.
void DesktopToasts::ask_present(std::function<void(bool present)> present) {
  if (const auto known = service_present()) return present(*known);
  state_->presence_questions.push_back(std::move(present));
}

std::optional<bool> DesktopToasts::service_present() const {
  // Without a bus no report will ever come, so the answer is a firm no rather than unknown.
  if (state_->bus_failed) return false;
  return state_->present;
}

}  // namespace orvanta::host
