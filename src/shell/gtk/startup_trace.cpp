#include "shell/gtk/startup_trace.hpp"

#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace orvanta::shell {
namespace {

// Milliseconds since the process started, from its start time in /proc (in clock ticks after boot).
double ms_since_process_start() {
  std::ifstream stat("/proc/self/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  const auto after_name = text.rfind(')');
  if (after_name == std::string::npos) return -1;
  // Field 22 (starttime); the fields after the name begin with field 3.
  std::size_t at = after_name + 2;
  for (int field = 3; field < 22; ++field) at = text.find(' ', at) + 1;
  const double start_s = std::strtod(text.c_str() + at, nullptr) / static_cast<double>(sysconf(_SC_CLK_TCK));
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return (static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9 - start_s) * 1000.0;
}

void after_paint(GdkFrameClock* clock, gpointer) {
  std::fprintf(stderr, "first-paint %.1f\n", ms_since_process_start());
  g_signal_handlers_disconnect_by_func(clock, reinterpret_cast<gpointer>(after_paint), nullptr);
}

void on_load_changed(WebKitWebView* view, WebKitLoadEvent event, GtkWindow* window) {
  // The host's share of a start: everything up to the moment the web view begins the page's load.
  if (event == WEBKIT_LOAD_STARTED) std::fprintf(stderr, "load-started %.1f\n", ms_since_process_start());
  if (event != WEBKIT_LOAD_FINISHED) return;
  g_signal_handlers_disconnect_by_func(view, reinterpret_cast<gpointer>(on_load_changed), window);
  GdkFrameClock* clock = gtk_widget_get_frame_clock(GTK_WIDGET(window));
  if (clock == nullptr) return;
  g_signal_connect(clock, "after-paint", G_CALLBACK(after_paint), nullptr);
  gtk_widget_queue_draw(GTK_WIDGET(view));
}

bool tracing() { return std::getenv("ORVANTA_TRACE_STARTUP") != nullptr; }

}  // namespace

void trace_first_paint(GtkWindow* window, WebKitWebView* view) {
  if (!tracing()) return;
  g_signal_connect(view, "load-changed", G_CALLBACK(on_load_changed), window);
}

void trace_compositing(const core::CompositingChoice& in_effect) {
  if (!tracing()) return;
  std::fprintf(stderr, "compositing %s (%s)\n",
               std::string(core::compositing_policy_name(in_effect.policy)).c_str(),
               in_effect.reason.c_str());
}

}  // namespace orvanta::shell
