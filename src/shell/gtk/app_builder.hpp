#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/result.hpp"
#include "shell/core/invoke.hpp"
#include "shell/gtk/app_handle.hpp"
#include "shell/gtk/shell_config.hpp"

namespace orvanta::shell {

// The shell's optional services, registered by the program in the order it chooses.
enum class ShellService { link_opener, http, notifications, process, updater };

struct MenuEvent {
  std::string id;  // the chosen item's id
};

enum class WindowEventKind { close_requested, destroyed, focused, blurred };
struct WindowEvent {
  std::string label;
  WindowEventKind kind;
};

class AppState;

// The built application, ready to run.
class App {
 public:
  explicit App(std::shared_ptr<AppState> state);
  App(App&&) noexcept;
  ~App();

  enum class RunEvent { ready, exit };

  // Runs the event loop on the calling (main) thread until the last window closes and returns the
  // process exit code. When the loop is ready the configured windows are created and the set-up
  // step runs once; a failure there ends the loop with exit code 101.
  int run(std::function<void(RunEvent)> on_run_event = {});

 private:
  std::shared_ptr<AppState> state_;
};

class AppBuilder {
 public:
  using SetupHandler = std::function<Status(const AppHandle&)>;
  using MenuListener = std::function<void(const AppHandle&, const MenuEvent&)>;
  using WindowListener = std::function<void(const AppHandle&, const WindowEvent&)>;

  struct Handlers {
    core::InvokeHandler invoke;
    SetupHandler setup;
    std::vector<MenuListener> menu_listeners;
    std::vector<WindowListener> window_listeners;
  };

  AppBuilder& service(ShellService service);
  AppBuilder& invoke_handler(core::InvokeHandler handler);
  AppBuilder& setup(SetupHandler handler);
  AppBuilder& on_menu_event(MenuListener listener);
  AppBuilder& on_window_event(WindowListener listener);

  Result<App> build(ShellConfig config) &&;

 private:
  std::vector<ShellService> services_;
  Handlers handlers_;
};

// Delivers a menu event to every menu listener, as the shell does when an item is chosen.
void dispatch_menu_event(const AppHandle& handle, const MenuEvent& event);

}  // namespace orvanta::shell
