#pragma once

#include <optional>

#include <gtk/gtk.h>

namespace orvanta::shell {

// Without a window manager (a bare X server, a kiosk session) nobody answers a maximize request,
// and a frameless window has no other way to fill the screen. There the window maximizes itself
// to its monitor's work area and remembers where to return.
class UnmanagedMaximize {
 public:
  // Whether the window system will not maximize `window` by itself.
  static bool needed(GtkWindow* window);

  bool maximized() const { return restore_.has_value(); }
  void toggle(GtkWindow* window);

 private:
  std::optional<GdkRectangle> restore_;
};

}  // namespace orvanta::shell
