// A web view painting without compositing, as the program does without a GPU, repaints a window-
// sized rounded panel with the box shadow given as its argument: 21 full repaints, each timed in the
// page from its animation frame to the first task after that frame (the paint lies between them).
// Prints the median of the last 20 in milliseconds and exits.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdio>
#include <string>

namespace {

constexpr char kPage[] = R"(<!doctype html><html><head><style>
html, body { margin: 0; height: 100%; background: #f4f4f5; }
#panel { position: absolute; inset: 8px; border-radius: 12px; background: #fff; box-shadow: SHADOW; }
</style></head><body><div id="panel"></div><script>
const panel = document.getElementById("panel");
const times = [];
function repaint() {
  panel.style.background = times.length % 2 ? "#fff" : "#fefefe";
  requestAnimationFrame(() => {
    const start = performance.now();
    setTimeout(() => {
      times.push(performance.now() - start);
      if (times.length < 21) return repaint();
      const measured = times.slice(1).sort((a, b) => a - b);
      document.title = "repaint " + ((measured[9] + measured[10]) / 2).toFixed(1);
    }, 0);
  });
}
setTimeout(repaint, 300);
</script></body></html>)";

void on_title(WebKitWebView* view, GParamSpec*, gpointer) {
  const char* raw = webkit_web_view_get_title(view);
  const std::string title = raw != nullptr ? raw : "";
  if (title.rfind("repaint ", 0) != 0) return;
  std::printf("%s\n", title.substr(8).c_str());
  gtk_main_quit();
}

}  // namespace

int main(int argc, char** argv) {
  gtk_init(&argc, &argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: shadow-repaint '<box-shadow value>'\n");
    return 2;
  }
  std::string page = kPage;
  page.replace(page.find("SHADOW"), 6, argv[1]);
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(window), 1280, 860);
  GtkWidget* view = webkit_web_view_new();
  webkit_settings_set_hardware_acceleration_policy(webkit_web_view_get_settings(WEBKIT_WEB_VIEW(view)),
                                                   WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  gtk_container_add(GTK_CONTAINER(window), view);
  g_signal_connect(view, "notify::title", G_CALLBACK(on_title), nullptr);
  webkit_web_view_load_html(WEBKIT_WEB_VIEW(view), page.c_str(), nullptr);
  gtk_widget_show_all(window);
  gtk_main();
  return 0;
}
