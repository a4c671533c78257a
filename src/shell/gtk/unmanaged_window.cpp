#include "shell/gtk/unmanaged_maximize.hpp"

#include <gdk/gdkx.h>

namespace orvanta::shell {

bool UnmanagedMaximize::needed(GtkWindow* window) {
  GdkScreen* screen = gtk_window_get_screen(window);
  if (!GDK_IS_X11_SCREEN(screen)) return false;  // Wayland compositors always manage windows
  return !gdk_x11_screen_supports_net_wm_hint(screen, gdk_atom_intern_static_string("_NET_WM_STATE_MAXIMIZED_VERT"));
}

void UnmanagedMaximize::toggle(GtkWindow* window) {
  if (restore_) {
    gtk_window_move(window, restore_->x, restore_->y);
    gtk_window_resize(window, restore_->width, restore_->height);
    restore_.reset();
    return;
  }
  GdkRectangle current{};
  gtk_window_get_position(window, &current.x, &current.y);
  gtk_window_get_size(window, &current.width, &current.height);
  GdkWindow* surface = gtk_widget_get_window(GTK_WIDGET(window));
  if (surface == nullptr) return;
  GdkMonitor* monitor = gdk_display_get_monitor_at_window(gdk_window_get_display(surface), surface);
  GdkRectangle area{};
  gdk_monitor_get_workarea(monitor, &area);
  restore_ = current;
  gtk_window_move(window, area.x, area.y);
  gtk_window_resize(window, area.width, area.height);
}

}  // namespace orvanta::shell
