/*
 * Answers page requests for the local scheme from the embedded assets. register_asset_scheme hooks
 * serve into the web context; serve checks the host and asks the asset server for the path, and
 * answer turns the result into a WebKit reply. Each request ends in exactly one finish call, with
 * a response or an error.
 */
#include "shell/gtk/asset_scheme.hpp"

#include <libsoup/soup.h>

#include <cstdio>
#include <string>

#include "shell/core/local_origin.hpp"
#include "shell/gtk/app_state.hpp"

namespace orvanta::shell {
namespace {

void answer(WebKitURISchemeRequest* request, core::AssetResponse response) {
  // Copies the body, so the stream stays readable after the response is destroyed on return.
  GBytes* bytes = g_bytes_new(response.body.data(), response.body.size());
  GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
  WebKitURISchemeResponse* reply =
      webkit_uri_scheme_response_new(stream, static_cast<gint64>(g_bytes_get_size(bytes)));
  webkit_uri_scheme_response_set_status(reply, static_cast<guint>(response.status), nullptr);
  webkit_uri_scheme_response_set_content_type(reply, response.content_type.c_str());
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  for (const auto& [name, value] : response.headers) {
    soup_message_headers_append(headers, name.c_str(), value.c_str());
  }
  webkit_uri_scheme_response_set_http_headers(reply, headers);  // takes the headers
  webkit_uri_scheme_request_finish_with_response(request, reply);
  // These drop only this function's own references; WebKit keeps what it still needs.
  g_object_unref(reply);
  g_object_unref(stream);
  g_bytes_unref(bytes);
}

void serve(WebKitURISchemeRequest* request, gpointer data) {
  auto& app = *static_cast<AppState*>(data);
  GUri* uri = g_uri_parse(webkit_uri_scheme_request_get_uri(request), G_URI_FLAGS_ENCODED, nullptr);
  // Evaluated before the unref, because the host string belongs to the URI.
  const bool local =
      uri != nullptr && g_uri_get_host(uri) != nullptr && g_uri_get_host(uri) == core::kLocalHost;
  if (uri != nullptr) g_uri_unref(uri);
  if (!local) {
    GError* error = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "unknown host");
    webkit_uri_scheme_request_finish_error(request, error);
    g_error_free(error);
    return;
  }
  // The path as sent, still percent-encoded: the asset server decodes it once.
  core::AssetResponse response = app.config().assets.serve(webkit_uri_scheme_request_get_path(request));
  // Only server errors are logged; a 404 goes to the page silently. Both are still answered.
  if (response.status >= 500) {
    std::fprintf(stderr, "orvanta: asset %s could not be served\n",
                 webkit_uri_scheme_request_get_path(request));
  }
  answer(request, std::move(response));
}

}  // namespace

void register_asset_scheme(AppState& app, WebKitWebContext* context) {
  const std::string scheme(core::kLocalScheme);
  // WebKit gets a bare pointer to the application and no destroy callback, so the application must
  // outlive requests on this context.
  webkit_web_context_register_uri_scheme(context, scheme.c_str(), serve, &app, nullptr);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  // Secure keeps the scheme from counting as mixed content; CORS-enabled allows cross-origin
  // requests to it.
  webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());
}

}  // namespace orvanta::shell
