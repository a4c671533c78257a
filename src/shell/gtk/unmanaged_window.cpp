/*
 * Maximizes and minimizes a window without a window manager's help, by moving, resizing, hiding
 * and showing it directly. The two can_ functions tell whether the window manager announces
 * support for the matching state. Between calls, restore_ holds the geometry to go back to and
 * hidden_ records that minimize hid the window.
 */
#include "shell/gtk/unmanaged_window.hpp"

#include <gdk/gdkx.h>

namespace orvanta::shell {
namespace {

bool window_manager_supports(GtkWindow* window, const char* hint) {
  GdkScreen* screen = gtk_window_get_screen(window);
  if (!GDK_IS_X11_SCREEN(screen)) return true;  // Wayland compositors always manage windows
  return gdk_x11_screen_supports_net_wm_hint(screen, gdk_atom_intern_static_string(hint));
}

}  // namespace

bool UnmanagedWindow::can_maximize(GtkWindow* window) {
  return window_manager_supports(window, "_NET_WM_STATE_MAXIMIZED_VERT");
}

bool UnmanagedWindow::can_minimize(GtkWindow* window) {
  return window_manager_supports(window, "_NET_WM_STATE_HIDDEN");
}

void UnmanagedWindow::toggle_maximize(GtkWindow* window) {
  // A stored geometry means the window is enlarged: one that was 900x600 at (100, 80) returns
  // there, and clearing restore_ makes the next call enlarge again.
  if (restore_) {
    gtk_window_move(window, restore_->x, restore_->y);
    gtk_window_resize(window, restore_->width, restore_->height);
    restore_.reset();
    return;
  }
  GdkWindow* surface = gtk_widget_get_window(GTK_WIDGET(window));
  // Before the widget is realized there is no surface to find a monitor by; restore_ stays empty.
  if (surface == nullptr) return;
  GdkRectangle current{};
  gtk_window_get_position(window, &current.x, &current.y);
  gtk_window_get_size(window, &current.width, &current.height);
  GdkMonitor* monitor = gdk_display_get_monitor_at_window(gdk_window_get_display(surface), surface);
  GdkRectangle area{};
  gdk_monitor_get_workarea(monitor, &area);
  restore_ = current;
  gtk_window_move(window, area.x, area.y);
  gtk_window_resize(window, area.width, area.height);
}

void UnmanagedWindow::minimize(GtkWindow* window) {
  hidden_ = true;
  gtk_widget_hide(GTK_WIDGET(window));
}

void UnmanagedWindow::unminimize(GtkWindow* window) {
  // A window that minimize did not hide is left alone, so this does not show one hidden for
  // another reason.
  if (!hidden_) return;
  hidden_ = false;
  gtk_widget_show(GTK_WIDGET(window));
}

}  // namespace orvanta::shell
