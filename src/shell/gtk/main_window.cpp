#include "shell/gtk/main_window.hpp"

#include "shell/core/local_origin.hpp"
#include "shell/gtk/app_state.hpp"
#include "shell/gtk/command_bridge.hpp"
#include "shell/gtk/startup_trace.hpp"
#include "shell/gtk/web_view_factory.hpp"

namespace orvanta::shell {
namespace {

// Width of the band along the borders of a frameless window that resizes it.
constexpr double kResizeBorder = 5;
// The longest a window waits for its page to commit before it is shown.
constexpr unsigned kRevealDeadlineMs = 1500;

GdkPixbuf* icon_from_rgba(const ShellConfig& config) {
  const int size = config.default_icon_size;
  if (config.default_icon_rgba.size() !=
      static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4) {
    return nullptr;
  }
  GBytes* bytes = g_bytes_new(config.default_icon_rgba.data(), config.default_icon_rgba.size());
  GdkPixbuf* pixbuf = gdk_pixbuf_new_from_bytes(bytes, GDK_COLORSPACE_RGB, TRUE, 8, size, size, size * 4);
  g_bytes_unref(bytes);
  return pixbuf;
}

}  // namespace

MainWindow::MainWindow(AppState& app, const core::WindowConfig& spec)
    : app_(app), label_(spec.label), url_(spec.url), resizable_(spec.resizable) {
  window_ = GTK_WINDOW(gtk_application_window_new(app.application()));
  g_object_ref_sink(window_);
  gtk_window_set_title(window_, spec.title.c_str());
  gtk_window_set_default_size(window_, spec.width, spec.height);
  GdkGeometry geometry{};
  geometry.min_width = spec.min_width;
  geometry.min_height = spec.min_height;
  gtk_window_set_geometry_hints(window_, nullptr, &geometry, GDK_HINT_MIN_SIZE);
  gtk_window_set_resizable(window_, spec.resizable ? TRUE : FALSE);
  gtk_window_set_decorated(window_, spec.decorations ? TRUE : FALSE);
  gtk_window_set_deletable(window_, spec.closable ? TRUE : FALSE);
  if (spec.maximized) gtk_window_maximize(window_);
  if (spec.fullscreen) gtk_window_fullscreen(window_);
  if (GdkPixbuf* icon = icon_from_rgba(app.config())) {
    gtk_window_set_icon(window_, icon);
    g_object_unref(icon);
  }

  bridge_ = std::make_unique<CommandBridge>(app, *this);
  view_ = create_web_view(app, bridge_->content_manager());
  gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(view_));
  gtk_widget_add_events(GTK_WIDGET(view_), GDK_POINTER_MOTION_MASK | GDK_BUTTON_PRESS_MASK);

  g_signal_connect(view_, "button-press-event", G_CALLBACK(on_button_press), this);
  g_signal_connect(view_, "motion-notify-event", G_CALLBACK(on_motion), this);
  g_signal_connect(view_, "load-changed", G_CALLBACK(on_load_changed), this);
  g_signal_connect(window_, "focus-in-event", G_CALLBACK(on_focus_in), this);
  g_signal_connect(window_, "focus-out-event", G_CALLBACK(on_focus_out), this);
  g_signal_connect(window_, "delete-event", G_CALLBACK(on_delete), this);
  g_signal_connect(window_, "destroy", G_CALLBACK(on_destroy), this);
  gtk_widget_show(GTK_WIDGET(view_));
  trace_first_paint(window_, view_);
  // The page hears the DOM "focus" event only while the view holds the keyboard focus.
  gtk_widget_grab_focus(GTK_WIDGET(view_));
}

MainWindow::~MainWindow() {
  if (reveal_deadline_ != 0) g_source_remove(reveal_deadline_);
  if (window_ != nullptr) {
    g_signal_handlers_disconnect_by_data(window_, this);
    if (view_ != nullptr) g_signal_handlers_disconnect_by_data(view_, this);
    gtk_widget_destroy(GTK_WIDGET(window_));
    g_object_unref(window_);
  }
}

std::string MainWindow::page_url() const {
  const char* uri = view_ != nullptr ? webkit_web_view_get_uri(view_) : nullptr;
  return uri != nullptr ? uri : "";
}

void MainWindow::load() {
  // The entry page is loaded as "/" (not "/index.html"): the interface reads its route from the URL.
  const std::string path = url_ == "index.html" ? "/" : "/" + url_;
  webkit_web_view_load_uri(view_, (std::string(core::kLocalOrigin) + path).c_str());
}

void MainWindow::show_when_page_commits() {
  if (reveal_pending_) return;
  reveal_pending_ = true;
  reveal_deadline_ = g_timeout_add(kRevealDeadlineMs, on_reveal_deadline, this);
}

gboolean MainWindow::on_reveal_deadline(gpointer self) {
  auto* window = static_cast<MainWindow*>(self);
  window->reveal_deadline_ = 0;
  window->reveal();
  return G_SOURCE_REMOVE;
}

// Posted, so that the window appears behind whatever was posted before it (the set-up step's
// removal of the system frame, for one) and in its final form.
void MainWindow::reveal() {
  if (!reveal_pending_) return;
  reveal_pending_ = false;
  if (reveal_deadline_ != 0) {
    g_source_remove(reveal_deadline_);
    reveal_deadline_ = 0;
  }
  app_.queue().post([&app = app_, label = label_] {
    if (MainWindow* window = app.window(label)) window->show();
  });
}

void MainWindow::minimize() {
  if (UnmanagedWindow::can_minimize(window_)) {
    gtk_window_iconify(window_);
  } else {
    unmanaged_.minimize(window_);
  }
}

void MainWindow::unminimize() {
  unmanaged_.unminimize(window_);
  gtk_window_deiconify(window_);
}
void MainWindow::show() { gtk_widget_show(GTK_WIDGET(window_)); }

void MainWindow::set_focus(std::string_view activation_token) {
  // On Wayland only a window presented with the activation token of the user's action may take
  // the focus; elsewhere the token is ignored.
  if (!activation_token.empty()) gtk_window_set_startup_id(window_, std::string(activation_token).c_str());
  gtk_window_present_with_time(window_, GDK_CURRENT_TIME);
  gtk_widget_grab_focus(GTK_WIDGET(view_));
}

bool MainWindow::maximized() const { return gtk_window_is_maximized(window_) || unmanaged_.maximized(); }

void MainWindow::toggle_maximize() {
  if (!UnmanagedWindow::can_maximize(window_)) {
    unmanaged_.toggle_maximize(window_);
  } else if (gtk_window_is_maximized(window_)) {
    gtk_window_unmaximize(window_);
  } else {
    gtk_window_maximize(window_);
  }
}

void MainWindow::close() { gtk_window_close(window_); }
void MainWindow::set_decorations(bool on) { gtk_window_set_decorated(window_, on ? TRUE : FALSE); }

void MainWindow::request_user_attention(bool critical) {
  // The closest thing to a taskbar flash here: the urgency hint, cleared when the window gets focus.
  if (!gtk_window_is_active(window_) || critical) gtk_window_set_urgency_hint(window_, TRUE);
}

Status MainWindow::start_dragging() {
  if (last_press_.button == 0) return Error{"window.start_dragging: no pointer press to drag from"};
  gtk_window_begin_move_drag(window_, static_cast<gint>(last_press_.button),
                             static_cast<gint>(last_press_.x_root), static_cast<gint>(last_press_.y_root),
                             last_press_.time);
  return success();
}

void MainWindow::listen(std::string_view event) {
  auto found = listened_events_.find(event);
  if (found == listened_events_.end()) {
    listened_events_.emplace(std::string(event), 1);
  } else {
    ++found->second;
  }
}

void MainWindow::unlisten(std::string_view event) {
  auto found = listened_events_.find(event);
  if (found != listened_events_.end() && --found->second <= 0) listened_events_.erase(found);
}

void MainWindow::deliver_event(std::string_view event, const std::string& message_json) {
  if (!listened_events_.contains(event)) return;
  bridge_->deliver_event(message_json);
}

std::optional<GdkWindowEdge> MainWindow::resize_edge_at(double x, double y) const {
  if (!resizable_ || gtk_window_get_decorated(window_) || maximized()) return std::nullopt;
  const double width = gtk_widget_get_allocated_width(GTK_WIDGET(view_));
  const double height = gtk_widget_get_allocated_height(GTK_WIDGET(view_));
  const bool left = x < kResizeBorder;
  const bool right = x >= width - kResizeBorder;
  const bool top = y < kResizeBorder;
  const bool bottom = y >= height - kResizeBorder;
  if (top && left) return GDK_WINDOW_EDGE_NORTH_WEST;
  if (top && right) return GDK_WINDOW_EDGE_NORTH_EAST;
  if (bottom && left) return GDK_WINDOW_EDGE_SOUTH_WEST;
  if (bottom && right) return GDK_WINDOW_EDGE_SOUTH_EAST;
  if (top) return GDK_WINDOW_EDGE_NORTH;
  if (bottom) return GDK_WINDOW_EDGE_SOUTH;
  if (left) return GDK_WINDOW_EDGE_WEST;
  if (right) return GDK_WINDOW_EDGE_EAST;
  return std::nullopt;
}

// Runs before the web view's own handler: a press on the border resizes the window, any other
// press is remembered (a drag region asks to move the window a moment later) and passed on.
gboolean MainWindow::on_button_press(GtkWidget*, GdkEventButton* event, MainWindow* self) {
  if (event->type == GDK_BUTTON_PRESS && event->button == GDK_BUTTON_PRIMARY) {
    if (auto edge = self->resize_edge_at(event->x, event->y)) {
      gtk_window_begin_resize_drag(self->window_, *edge, static_cast<gint>(event->button),
                                   static_cast<gint>(event->x_root), static_cast<gint>(event->y_root),
                                   event->time);
      return TRUE;
    }
  }
  self->last_press_ = {event->button, event->x_root, event->y_root, event->time};
  return FALSE;
}

gboolean MainWindow::on_motion(GtkWidget* widget, GdkEventMotion* event, MainWindow* self) {
  static constexpr const char* kCursorNames[] = {"nw-resize", "n-resize",  "ne-resize", "w-resize",
                                                 "e-resize",  "sw-resize", "s-resize",  "se-resize"};
  const auto edge = self->resize_edge_at(event->x, event->y);
  GdkWindow* gdk_window = gtk_widget_get_window(widget);
  if (edge) {
    GdkCursor* cursor = gdk_cursor_new_from_name(gdk_window_get_display(gdk_window), kCursorNames[*edge]);
    gdk_window_set_cursor(gdk_window, cursor);
    if (cursor != nullptr) g_object_unref(cursor);
    self->edge_cursor_ = true;
    return TRUE;  // the page must not reset the cursor while the pointer is on the border
  }
  if (self->edge_cursor_) {
    gdk_window_set_cursor(gdk_window, nullptr);
    self->edge_cursor_ = false;
  }
  return FALSE;
}

gboolean MainWindow::on_focus_in(GtkWidget*, GdkEvent*, MainWindow* self) {
  gtk_window_set_urgency_hint(self->window_, FALSE);
  self->app_.notify_window_event({self->label_, WindowEventKind::focused});
  return FALSE;
}

gboolean MainWindow::on_focus_out(GtkWidget*, GdkEvent*, MainWindow* self) {
  self->app_.notify_window_event({self->label_, WindowEventKind::blurred});
  return FALSE;
}

// The listeners hear the request; the shell's default handling then closes the window.
gboolean MainWindow::on_delete(GtkWidget*, GdkEvent*, MainWindow* self) {
  self->app_.notify_window_event({self->label_, WindowEventKind::close_requested});
  return FALSE;
}

void MainWindow::on_load_changed(WebKitWebView*, WebKitLoadEvent event, MainWindow* self) {
  if (event == WEBKIT_LOAD_FINISHED) {
    self->reveal();  // a load that failed before committing ends here too
    return;
  }
  // The window shows only the program's own pages. The navigation policy lets about:, blob: and
  // data: documents through for the reader's frames and cannot tell which frame navigates, so the
  // top frame's own load is checked when it starts, is redirected and commits: anything else is
  // stopped and the entry page loaded in its place.
  if (!core::is_local_origin_url(self->page_url())) {
    webkit_web_view_stop_loading(self->view_);
    self->load();
    return;
  }
  if (event == WEBKIT_LOAD_COMMITTED) {
    self->reveal();
    // A new document starts with no listeners, and nobody is left to read the old one's answers.
    self->listened_events_.clear();
    self->app_.drop_page_transfers(self->label_);
  }
}

void MainWindow::on_destroy(GtkWidget*, MainWindow* self) {
  GtkWindow* window = self->window_;
  self->view_ = nullptr;
  self->window_ = nullptr;
  g_object_unref(window);
  AppState& app = self->app_;
  const std::string label = self->label_;
  app.remove_window(label);  // deletes self
  app.notify_window_event({label, WindowEventKind::destroyed});
}

}  // namespace orvanta::shell
