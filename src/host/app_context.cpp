/*
 * Turns the compiled-in JSON texts into one typed context for the shell. Each text is parsed, its
 * members are read into plain structs, and the policy, grants and URL scopes go through their own
 * checked readers. Failures come in two kinds: a reader's error is returned at once, while a
 * missing or mistyped member throws and is turned into an error at the single entry point. The
 * context is only put together after every part has succeeded.
 */
#include "host/app_context.hpp"

#include <nlohmann/json.hpp>
#include <string_view>
#include <utility>

#include "config/embedded_config.hpp"
#include "shell/core/url.hpp"

namespace orvanta::host {
namespace {

using nlohmann::json;

// With exceptions off, malformed text yields a discarded value, which becomes an error naming the
// part it came from.
Result<json> parse_config(std::string_view name, std::string_view text) {
  auto value = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (value.is_discarded()) return Error{"the compiled-in " + std::string(name) + " is not valid JSON"};
  return value;
}

// `at` throws when a member is missing and `get` when its type is wrong. This reader and those
// below rely on `build_app_context` to catch that, so they must not be called outside it.
AppIdentity read_identity(const json& value) {
  return {value.at("productName").get<std::string>(), value.at("version").get<std::string>(),
          value.at("identifier").get<std::string>()};
}

shell::core::WindowConfig read_window(const json& value) {
  shell::core::WindowConfig window;
  window.label = value.at("label").get<std::string>();
  window.url = value.at("url").get<std::string>();
  window.title = value.at("title").get<std::string>();
  window.width = value.at("width").get<int>();
  window.height = value.at("height").get<int>();
  window.min_width = value.at("minWidth").get<int>();
  window.min_height = value.at("minHeight").get<int>();
  window.decorations = value.at("decorations").get<bool>();
  window.resizable = value.at("resizable").get<bool>();
  window.maximizable = value.at("maximizable").get<bool>();
  window.minimizable = value.at("minimizable").get<bool>();
  window.closable = value.at("closable").get<bool>();
  window.visible = value.at("visible").get<bool>();
  window.maximized = value.at("maximized").get<bool>();
  window.fullscreen = value.at("fullscreen").get<bool>();
  return window;
}

// One endpoint that does not parse fails the whole configuration. An empty list passes, but the
// member itself has to be there.
Result<UpdaterConfig> read_updater(const json& value) {
  UpdaterConfig updater{value.at("endpoints").get<std::vector<std::string>>(),
                        value.at("pubkey").get<std::string>(),
                        value.at("windows").at("installMode").get<std::string>()};
  for (const auto& endpoint : updater.endpoints) {
    if (!shell::core::parse_url(endpoint)) return Error{"invalid updater endpoint " + endpoint};
  }
  return updater;
}

PackageInfo read_package(const json& value) {
  return {value.at("productName").get<std::string>(), value.at("version").get<std::string>(),
          value.at("authors").get<std::vector<std::string>>(), value.at("description").get<std::string>(),
          value.at("name").get<std::string>()};
}

// The source image only refers to its pixels, so they are copied here and the context owns them.
WindowIcon read_default_icon() {
  const auto icon = config::default_window_icon();
  return {icon.width, icon.height, {icon.pixels.begin(), icon.pixels.end()}};
}

// Stops at the first part that fails, so an error names one problem even when there are several.
Result<AppContext> assemble(const assets::AssetTable& asset_table, const assets::CspHashTables& csp_hashes) {
  auto app = parse_config("configuration", config::app_json());
  if (!app) return app.error();
  auto identity = read_identity(app->at("identity"));
  auto main_window = read_window(app->at("mainWindow"));

  auto csp_manifest = parse_config("content security policy", config::csp_json());
  if (!csp_manifest) return csp_manifest.error();
  auto csp = shell::core::CspPolicy::from_json(*csp_manifest);
  if (!csp) return csp.error();

  BuildSettings build{app->at("build").at("frontendDist").get<std::string>()};
  BundleSettings bundle{app->at("bundle").at("icons").get<std::vector<std::string>>()};
  auto updater = read_updater(app->at("updater"));
  if (!updater) return updater.error();
  auto package = read_package(app->at("package"));
  // Read before the scopes, because it decides which origins they may name.
  const bool development = app->at("development").get<bool>();

  auto grants_manifest = parse_config("grants", config::grants_json());
  if (!grants_manifest) return grants_manifest.error();
  auto grants = shell::core::GrantTable::from_json(*grants_manifest);
  if (!grants) return grants.error();

  auto scopes_manifest = parse_config("url scopes", config::scopes_json());
  if (!scopes_manifest) return scopes_manifest.error();
  // A development build also accepts plain http to the loopback host. The same rule is applied to
  // the command scopes and to the mail service below.
  const shell::core::OriginRule origin_rule =
      development ? shell::core::OriginRule::https_or_loopback_http : shell::core::OriginRule::https_only;
  auto scopes = shell::core::read_command_scopes(*scopes_manifest, origin_rule);
  if (!scopes) return scopes.error();

  // Moves the grants and scopes out of their results, which must not be read after this.
  shell::core::Authority authority(std::move(grants).value(), std::move(scopes).value());

  const auto service_origin = app->at("mailService").at("origin").get<std::string>();
  auto mail_service_scope =
      shell::core::UrlScope::from_patterns({service_origin, service_origin + "/**"}, origin_rule);
  // The prefix tells this failure from one in the command scopes, which are checked by the same
  // rule.
  if (!mail_service_scope) return Error{"mail service: " + mail_service_scope.error().message};

  // The values follow the member order of `AppContext`. The two tables are kept as pointers, not
  // copied, so the caller's tables must outlive the context.
  return AppContext{std::move(identity),
                    std::move(main_window),
                    std::move(csp).value(),
                    std::move(build),
                    std::move(bundle),
                    std::move(updater).value(),
                    std::move(package),
                    std::move(authority),
                    std::move(mail_service_scope).value(),
                    read_default_icon(),
                    development,
                    &asset_table,
                    &csp_hashes};
}

}  // namespace

// Only JSON exceptions become an error here; others, such as a failed allocation, pass through to
// the caller.
Result<AppContext> build_app_context(const assets::AssetTable& asset_table,
                                     const assets::CspHashTables& csp_hashes) {
  try {
    return assemble(asset_table, csp_hashes);
  } catch (const json::exception& error) {
    // A missing or mistyped member of the compiled-in configuration.
    return Error{std::string("invalid compiled-in configuration: ") + error.what()};
  }
}

}  // namespace orvanta::host
