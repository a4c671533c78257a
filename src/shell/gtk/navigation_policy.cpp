/*
 * Connects four signals of a web view to handlers that decide what the page may load, open or ask
 * for. A navigation's parsed URL and the way it was started give one of three outcomes: the view
 * loads it, the system opens it, or it is dropped. Two of the handlers receive the AppState as a
 * raw pointer, so it has to stay alive for as long as the view can emit those signals.
 */
#include "shell/gtk/navigation_policy.hpp"

#include <cstdio>
#include <string>

#include "shell/core/local_origin.hpp"
#include "shell/core/url.hpp"
#include "shell/gtk/app_state.hpp"
#include "shell/gtk/link_opener.hpp"

namespace orvanta::shell {
namespace {

// A URL of the local scheme is settled by the first test alone: with another host, a user name or
// a port it is refused and never reaches the list below.
bool stays_inside(const core::Url& url) {
  if (url.scheme == core::kLocalScheme) return url.host == core::kLocalHost && !url.has_userinfo && !url.port;
  // Frames of the reader: inline documents, blobs and data.
  return url.scheme == "about" || url.scheme == "blob" || url.scheme == "data";
}

bool leaves_for_system(const core::Url& url) {
  return url.scheme == "http" || url.scheme == "https" || url.scheme == "mailto" || url.scheme == "tel";
}

gboolean decide(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                AppState* app) {
  // This has to come before the cast below: a response decision is not a
  // WebKitNavigationPolicyDecision.
  if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return FALSE;  // WebKit's default handling

  WebKitNavigationAction* action =
      webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  // A null URI is parsed as an empty string. A URL that does not parse fails both tests below and
  // ends at the ignore.
  const auto url = core::parse_url(uri != nullptr ? uri : "");
  const bool new_window = type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION;

  if (url && !new_window && stays_inside(*url)) {
    webkit_policy_decision_use(decision);
    return TRUE;
  }
  // A clicked https link goes to the system, also when it asks for a new window; a script that
  // sets an https location without a user gesture gets nothing. In both cases the view stays where
  // it is, because the decision is then ignored.
  if (url && leaves_for_system(*url) && webkit_navigation_action_is_user_gesture(action)) {
    (void)open_with_system(*app, uri);  // refused schemes are simply not opened
  }
  webkit_policy_decision_ignore(decision);
  return TRUE;
}

GtkWidget* refuse_new_window(WebKitWebView*, WebKitNavigationAction*, gpointer) { return nullptr; }

gboolean deny_permission(WebKitWebView*, WebKitPermissionRequest* request, gpointer) {
  webkit_permission_request_deny(request);
  return TRUE;
}

const char* termination_reason_name(WebKitWebProcessTerminationReason reason) {
  switch (reason) {
    case WEBKIT_WEB_PROCESS_CRASHED:
      return "crashed";
    case WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT:
      return "exceeded its memory limit";
    case WEBKIT_WEB_PROCESS_TERMINATED_BY_API:
      return "ended on request";
  }
  // Reached for a reason outside the three cases, so the caller's format string still gets a valid
  // text.
  return "ended";
}

void reload_after_crash(WebKitWebView* view, WebKitWebProcessTerminationReason reason, gpointer data) {
  // A development build says why, next to the page's console it already writes: a reload alone
  // hides that the page was lost.
  if (static_cast<const AppState*>(data)->config().development)
    std::fprintf(stderr, "the page's process %s; reloading the page\n", termination_reason_name(reason));
  webkit_web_view_reload(view);
}

}  // namespace

void install_navigation_policy(AppState& app, WebKitWebView* view) {
  g_signal_connect(view, "decide-policy", G_CALLBACK(decide), &app);
  g_signal_connect(view, "create", G_CALLBACK(refuse_new_window), nullptr);
  g_signal_connect(view, "permission-request", G_CALLBACK(deny_permission), nullptr);
  g_signal_connect(view, "web-process-terminated", G_CALLBACK(reload_after_crash), &app);
}

}  // namespace orvanta::shell
