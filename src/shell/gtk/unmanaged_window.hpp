#pragma once

#include <gtk/gtk.h>

#include <optional>

namespace orvanta::shell {

// Without a window manager (a bare X server, a kiosk session) nobody answers a request to
// maximize or minimize a window, and a frameless window has no other way to do either. There the
// window does it itself: it maximizes to its monitor's work area, remembering where to return,
// and a minimized window is hidden until it is unminimized (a notification click does that).
class UnmanagedWindow {
 public:
  // Whether the window system will not maximize or minimize `window` by itself.
  static bool can_maximize(GtkWindow* window);
  static bool can_minimize(GtkWindow* window);

  bool maximized() const { return restore_.has_value(); }
  void toggle_maximize(GtkWindow* window);
  void minimize(GtkWindow* window);
  void unminimize(GtkWindow* window);

 private:
  std::optional<GdkRectangle> restore_;
  bool hidden_ = false;
};

}  // namespace orvanta::shell
