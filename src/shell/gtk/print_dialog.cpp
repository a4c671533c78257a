#include "shell/gtk/print_dialog.hpp"

#include <gtk/gtk.h>

namespace orvanta::shell {
namespace {

// The choices of the last print, kept on the web view for its lifetime.
constexpr const char* kSettingsKey = "orvanta-print-settings";
constexpr const char* kPageSetupKey = "orvanta-print-page-setup";

void print_failed(WebKitPrintOperation*, GError* error, gpointer) {
  g_warning("printing failed: %s", error != nullptr ? error->message : "unknown error");
}

gboolean print_requested(WebKitWebView* view, WebKitPrintOperation* operation, gpointer) {
  auto* settings = static_cast<GtkPrintSettings*>(g_object_get_data(G_OBJECT(view), kSettingsKey));
  auto* page_setup = static_cast<GtkPageSetup*>(g_object_get_data(G_OBJECT(view), kPageSetupKey));
  if (settings != nullptr) webkit_print_operation_set_print_settings(operation, settings);
  if (page_setup != nullptr) webkit_print_operation_set_page_setup(operation, page_setup);
  g_signal_connect(operation, "failed", G_CALLBACK(print_failed), nullptr);

  GtkWidget* toplevel = gtk_widget_get_toplevel(GTK_WIDGET(view));
  GtkWindow* parent =
      gtk_widget_is_toplevel(toplevel) && GTK_IS_WINDOW(toplevel) ? GTK_WINDOW(toplevel) : nullptr;
  // Modal over the window; the page's print() returns once the dialog is answered.
  if (webkit_print_operation_run_dialog(operation, parent) == WEBKIT_PRINT_OPERATION_RESPONSE_PRINT) {
    g_object_set_data_full(G_OBJECT(view), kSettingsKey,
                           g_object_ref(webkit_print_operation_get_print_settings(operation)),
                           g_object_unref);
    g_object_set_data_full(G_OBJECT(view), kPageSetupKey,
                           g_object_ref(webkit_print_operation_get_page_setup(operation)), g_object_unref);
  }
  // Handled: WebKit's own fallback would open a second, unparented dialog.
  return TRUE;
}

}  // namespace

void install_print_dialog(WebKitWebView* view) {
  g_signal_connect(view, "print", G_CALLBACK(print_requested), nullptr);
}

}  // namespace orvanta::shell
