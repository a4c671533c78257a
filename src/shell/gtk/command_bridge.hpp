#pragma once

#include <webkit2/webkit2.h>

#include <string>

namespace orvanta::shell {

class AppState;
class MainWindow;

// The page's way into native code for one window: a script message handler with reply that lives
// in the shell's isolated script world, plus the page scripts that give the main world
// window.__orvantaShell. Only the top frame gets them, so no message frame can reach native code.
class CommandBridge {
 public:
  CommandBridge(AppState& app, MainWindow& window);
  CommandBridge(const CommandBridge&) = delete;
  CommandBridge& operator=(const CommandBridge&) = delete;
  ~CommandBridge();

  WebKitUserContentManager* content_manager() const { return content_manager_; }
  // Hands the page a host event: the JSON text {"event": name, "payload": value}.
  void deliver_event(const std::string& message_json);

 private:
  static gboolean on_message(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply,
                             CommandBridge* self);

  AppState& app_;
  MainWindow& window_;
  WebKitUserContentManager* content_manager_;
};

}  // namespace orvanta::shell
