/*
 * Assembles the application and runs its main loop. AppBuilder gathers services and handlers;
 * build checks the configuration, initialises GTK and moves everything into one shared AppState.
 * App::run then starts a GtkApplication whose "activate" signal leads to on_activate, where the
 * windows and the set-up step come in. A failure there is recorded in a RunContext and read back
 * once the loop has returned.
 */
#include "shell/gtk/app_builder.hpp"

#include <gtk/gtk.h>

#include <cstdio>

#include "shell/gtk/app_state.hpp"
#include "shell/gtk/main_window.hpp"
#include "shell/gtk/process_restart.hpp"
#include "shell/gtk/web_view_factory.hpp"

namespace orvanta::shell {
namespace {

constexpr int kFatalExitCode = 101;

// Lives on the stack of App::run and reaches on_activate as a raw pointer, which holds because
// g_application_run returns before it goes out of scope.
struct RunContext {
  std::shared_ptr<AppState> state;
  std::function<void(App::RunEvent)> on_run_event;
  int exit_code = 0;
  bool ready = false;
};

void fail(RunContext& run, const std::string& message) {
  std::fprintf(stderr, "%s\n", message.c_str());
  run.exit_code = kFatalExitCode;
  g_application_quit(G_APPLICATION(run.state->application()));
}

// The loop is ready: create the configured windows and run the set-up step. The visible windows
// are shown once their pages commit (MainWindow::show_when_page_commits), behind whatever the
// set-up step posted (such as removing the system frame), so they appear in their final form.
void on_activate(GtkApplication*, RunContext* run) {
  if (run->ready) return;  // "activate" may come again; the program starts once
  run->ready = true;
  AppState& state = *run->state;
  for (const core::WindowConfig& spec : state.config().windows) {
    // Every configured window is added before the set-up step runs, so that step can look them up
    // by label through its AppHandle.
    MainWindow& window = state.add_window(spec);
    window.load();
  }
  if (run->on_run_event) run->on_run_event(App::RunEvent::ready);
  if (const auto& setup = state.handlers().setup) {
    Status done = setup(AppHandle(run->state));
    if (!done) return fail(*run, "error while running the set-up step: " + done.error().message);
  }
  for (const core::WindowConfig& spec : state.config().windows) {
    MainWindow* window = state.window(spec.label);
    if (spec.visible && window != nullptr) window->show_when_page_commits();
  }
}

}  // namespace

App::App(std::shared_ptr<AppState> state) : state_(std::move(state)) {}
App::App(App&&) noexcept = default;
App::~App() = default;

int App::run(std::function<void(RunEvent)> on_run_event) {
  // Non-unique: a second launch with the same identifier runs on its own instead of activating the
  // first.
  GtkApplication* application =
      gtk_application_new(state_->config().identifier.c_str(), G_APPLICATION_NON_UNIQUE);
  state_->set_application(application);
  RunContext run{state_, std::move(on_run_event)};
  g_signal_connect(application, "activate", G_CALLBACK(on_activate), &run);
  const int status = g_application_run(G_APPLICATION(application), 0, nullptr);
  if (run.on_run_event) run.on_run_event(RunEvent::exit);
  // Checked before the exit code, so a requested restart wins over a failed set-up, and the
  // application pointer is still set when restart_process runs.
  if (state_->restart_requested()) return restart_process(*state_);
  // Cleared before the unref, so the state is not left with a pointer this function has released.
  state_->set_application(nullptr);
  g_object_unref(application);
  return run.exit_code != 0 ? run.exit_code : status;
}

AppBuilder& AppBuilder::service(ShellService service) {
  services_.push_back(service);
  return *this;
}

// A later call replaces the handler, as in setup, while menu and window listeners accumulate.
AppBuilder& AppBuilder::invoke_handler(core::InvokeHandler handler) {
  handlers_.invoke = std::move(handler);
  return *this;
}

AppBuilder& AppBuilder::setup(SetupHandler handler) {
  handlers_.setup = std::move(handler);
  return *this;
}

AppBuilder& AppBuilder::on_menu_event(MenuListener listener) {
  handlers_.menu_listeners.push_back(std::move(listener));
  return *this;
}

AppBuilder& AppBuilder::on_window_event(WindowListener listener) {
  handlers_.window_listeners.push_back(std::move(listener));
  return *this;
}

// Callable only on an rvalue, since it moves the handlers and services out of the builder.
Result<App> AppBuilder::build(ShellConfig config) && {
  if (config.identifier.empty() || !g_application_id_is_valid(config.identifier.c_str())) {
    return Error{"invalid application identifier \"" + config.identifier + "\""};
  }
  if (config.windows.empty()) return Error{"no window is configured"};
  prepare_engine_for(config.compositing);
  // Unlike gtk_init, this returns false without a display instead of ending the process, so the
  // caller gets an Error.
  if (!gtk_init_check(nullptr, nullptr)) return Error{"cannot open a display"};
  g_set_prgname(config.identifier.c_str());
  g_set_application_name(config.product_name.c_str());
  return App(std::make_shared<AppState>(std::move(config), std::move(handlers_), std::move(services_)));
}

void dispatch_menu_event(const AppHandle& handle, const MenuEvent& event) {
  for (const auto& listener : handle.app_->handlers().menu_listeners) listener(handle, event);
}

}  // namespace orvanta::shell
