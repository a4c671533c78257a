// The baseline of the start-up benchmark: a bare GTK window with an empty WebKit web view, as
// small as such a program gets. It loads a minimal page and reports its first paint like the
// program does.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "shell/gtk/startup_trace.hpp"

int main(int argc, char** argv) {
  gtk_init(&argc, &argv);
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(window), 1280, 860);
  GtkWidget* view = webkit_web_view_new();
  gtk_container_add(GTK_CONTAINER(window), view);
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  orvanta::shell::trace_first_paint(GTK_WINDOW(window), WEBKIT_WEB_VIEW(view));
  webkit_web_view_load_html(WEBKIT_WEB_VIEW(view), "<!doctype html><title>bare</title><p>bare</p>", nullptr);
  gtk_widget_show_all(window);
  gtk_main();
  return 0;
}
