#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <map>
#include <string>
#include <string_view>

#include "base/result.hpp"
#include "shell/gtk/shell_config.hpp"
#include "shell/gtk/unmanaged_window.hpp"

namespace orvanta::shell {

class AppState;
class CommandBridge;

// One top-level window whose whole area is a web view on the local origin. Main thread only.
class MainWindow {
 public:
  MainWindow(AppState& app, const core::WindowConfig& spec);
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;
  ~MainWindow();

  const std::string& label() const { return label_; }
  GtkWindow* gtk_window() const { return window_; }
  WebKitWebView* web_view() const { return view_; }
  // The page's URL now (empty before the first load).
  std::string page_url() const;
  void load();
  // Shows the window once its page has committed, so that its first frames are the page's and
  // not a blank view's: while the web process starts, a shown view has it paint an empty page
  // and the main loop draw it, and the page's first requests wait behind that. Shown anyway when
  // the load ends without committing, and after kRevealDeadlineMs in any case.
  void show_when_page_commits();

  void minimize();
  void unminimize();
  void show();
  void set_focus(std::string_view activation_token = {});
  void toggle_maximize();
  void close();
  void set_decorations(bool on);
  void request_user_attention(bool critical);
  Status start_dragging();

  // Host events go only to events the page listens to.
  void listen(std::string_view event);
  void unlisten(std::string_view event);
  void deliver_event(std::string_view event, const std::string& message_json);

 private:
  struct Press {
    guint button = 0;
    double x_root = 0;
    double y_root = 0;
    guint32 time = 0;
  };

  static gboolean on_button_press(GtkWidget*, GdkEventButton* event, MainWindow* self);
  static gboolean on_motion(GtkWidget*, GdkEventMotion* event, MainWindow* self);
  static gboolean on_focus_in(GtkWidget*, GdkEvent*, MainWindow* self);
  static gboolean on_focus_out(GtkWidget*, GdkEvent*, MainWindow* self);
  static gboolean on_delete(GtkWidget*, GdkEvent*, MainWindow* self);
  static void on_load_changed(WebKitWebView*, WebKitLoadEvent event, MainWindow* self);
  static gboolean on_reveal_deadline(gpointer self);
  void reveal();
  static void on_destroy(GtkWidget*, MainWindow* self);
  std::optional<GdkWindowEdge> resize_edge_at(double x, double y) const;
  bool maximized() const;

  AppState& app_;
  std::string label_;
  std::string url_;  // an application URL: a path of the local origin
  bool resizable_;
  GtkWindow* window_ = nullptr;
  WebKitWebView* view_ = nullptr;
  std::unique_ptr<CommandBridge> bridge_;
  Press last_press_;
  UnmanagedWindow unmanaged_;
  bool edge_cursor_ = false;
  std::map<std::string, int, std::less<>> listened_events_;
  bool reveal_pending_ = false;
  unsigned reveal_deadline_ = 0;  // the deadline's timeout source, 0 when none
};

}  // namespace orvanta::shell
