/*
 * Builds the program's context once from empty asset and hash tables and compares its compiled-in
 * settings with literals and with the build's own `ORVANTA_TEST_*` definitions. The tests only
 * read that one shared context, so they need no order among themselves. Permissions are examined
 * in layers: how many commands are granted, which commands the page may call, and which URLs a
 * granted command or the mail service's scope accepts. The content security policy is compared
 * last, directive by directive, against the same build origins, so a changed origin has to reach
 * both the scopes and the policy.
 */
#include "host/app_context.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>

namespace orvanta::host {
namespace {

// The local page that the grant checks below name as the caller, together with the window "main".
constexpr const char* kPage = "orvanta://localhost/inbox";

// Empty tables stand in for the generated ones, which only the executable links.
const assets::AssetTable kNoAssets{};
const assets::CspHashTables kNoHashes{};

// The static local is built on the first call and lives until the program ends, so the references
// the tests take into it stay valid. A failed build is reported with its own message.
const AppContext& context() {
  static const auto built = build_app_context(kNoAssets, kNoHashes);
  if (!built) ADD_FAILURE() << built.error().message;
  return built.value();
}

TEST(AppContext, IdentityAndPackage) {
  const auto& ctx = context();
  EXPECT_EQ(ctx.identity.product_name, "Orvanta Mail");
  EXPECT_EQ(ctx.identity.version, ORVANTA_TEST_VERSION);
  EXPECT_EQ(ctx.identity.identifier, "com.orvanta.mail.desktop");
  EXPECT_EQ(ctx.package.product_name, "Orvanta Mail");
  EXPECT_EQ(ctx.package.version, ORVANTA_TEST_VERSION);
  EXPECT_EQ(ctx.package.authors, std::vector<std::string>{"Orvanta"});
  EXPECT_EQ(ctx.package.description, "Orvanta Mail desktop client");
  EXPECT_EQ(ctx.package.name, "orvanta-mail");
  EXPECT_EQ(ctx.development, ORVANTA_TEST_DEVELOPMENT);
  // Addresses are compared, not contents: the context points at the tables it was given, so they
  // must outlive it. Here both are constants at namespace scope.
  EXPECT_EQ(ctx.asset_table, &kNoAssets);
  EXPECT_EQ(ctx.csp_hashes, &kNoHashes);
}

TEST(AppContext, MainWindow) {
  const auto& window = context().main_window;
  EXPECT_EQ(window.label, "main");
  EXPECT_EQ(window.url, "index.html");
  EXPECT_EQ(window.title, "Orvanta Mail");
  EXPECT_EQ(window.width, 1280);
  EXPECT_EQ(window.height, 860);
  EXPECT_EQ(window.min_width, 960);
  EXPECT_EQ(window.min_height, 640);
  EXPECT_TRUE(window.decorations && window.resizable && window.maximizable && window.minimizable &&
              window.closable && window.visible);
  EXPECT_FALSE(window.maximized || window.fullscreen);
}

TEST(AppContext, UpdaterAndIcon) {
  const auto& ctx = context();
  // Exactly one endpoint, under the update origin; the HTTP scope test below checks that
  // `http.fetch` may reach this same URL.
  EXPECT_EQ(ctx.updater.endpoints,
            std::vector<std::string>{std::string(ORVANTA_TEST_UPDATE_ORIGIN) + "/desktop/latest.json"});
  EXPECT_EQ(ctx.updater.pubkey, ORVANTA_TEST_UPDATE_PUBKEY);
  EXPECT_EQ(ctx.updater.pubkey.size(), 152u);
  EXPECT_EQ(ctx.updater.windows_install_mode, "passive");
  EXPECT_EQ(ctx.default_window_icon.width, 32);
  EXPECT_EQ(ctx.default_window_icon.height, 32);
  // 32 × 32 pixels with four values each make 4096.
  EXPECT_EQ(ctx.default_window_icon.pixels.size(), 4096u);
  EXPECT_EQ(ctx.bundle.icons.size(), 5u);
}

TEST(AppContext, GrantsPerService) {
  const auto& grants = context().authority.grants();
  EXPECT_EQ(grants.window(), "main");
  // The total is the sum of the per-service counts below, so granting or withdrawing a command
  // changes both this number and its service's entry.
  EXPECT_EQ(grants.size(), 132u);
  const std::map<std::string, std::size_t, std::less<>> expected{
      {"Application", 8},    {"Events", 4},      {"HTTP", 5},      {"Images", 5},  {"Menus", 22},
      {"Notifications", 16}, {"Link opener", 2}, {"Paths", 8},     {"Process", 2}, {"Resources", 1},
      {"Tray", 12},          {"Updater", 5},     {"Web views", 4}, {"Windows", 38}};
  EXPECT_EQ(grants.counts_by_service(), expected);
}

TEST(AppContext, CommandsThePageUsesAreGranted) {
  const auto& authority = context().authority;
  for (const char* command :
       {"event.listen", "event.unlisten", "http.fetch", "http.fetch_cancel", "window.minimize",
        "window.unminimize", "window.show", "window.set_focus", "window.toggle_maximize",
        "window.internal_toggle_maximize", "window.close", "window.start_dragging",
        "window.request_user_attention", "window.set_overlay_icon", "notification.register_listener",
        "updater.check", "updater.download_and_install", "updater.cancel", "process.restart"}) {
    // Without a URL only the grant is asked about, which is why `http.fetch` passes here with no
    // target; the checks after the loop add one.
    EXPECT_TRUE(authority.check("main", kPage, command).ok()) << command;
  }
  EXPECT_TRUE(
      authority.check("main", kPage, "http.fetch", std::string(ORVANTA_TEST_SERVICE_ORIGIN) + "/api").ok());
  EXPECT_TRUE(authority.check("main", kPage, "opener.open_url", "mailto:a@example.test").ok());
  // Grants go command by command: `notification.register_listener` is granted above, its
  // counterpart is not, and the refusal names the command.
  EXPECT_EQ(authority.check("main", kPage, "notification.remove_listener").error().message,
            "notification.remove_listener not allowed");
}

TEST(AppContext, HttpScopeIsTheServiceAndUpdateOrigins) {
  const auto& authority = context().authority;
  const std::string service = ORVANTA_TEST_SERVICE_ORIGIN;
  const std::string update = ORVANTA_TEST_UPDATE_ORIGIN;
  for (const auto& url : {service, service + "/api/folders?x=1", update, update + "/desktop/latest.json"}) {
    EXPECT_TRUE(authority.check_url("http.fetch", url).ok()) << url;
  }
  for (const auto& url :
       {std::string("https://evil.test/api"), service + ".evil.test/api", "https://x@" + service.substr(8)}) {
    EXPECT_FALSE(authority.check_url("http.fetch", url).ok()) << url;
  }
  // The opener's scope is far wider than that of `http.fetch`: any of these hosts will do, but
  // local files, settings pages and the program's own origin stay refused.
  for (const char* url : {"tel:+4912345", "http://example.test/", "https://example.test/"}) {
    EXPECT_TRUE(authority.check_url("opener.open_url", url).ok()) << url;
  }
  for (const char* url : {"file:///etc/passwd", "ms-settings:notifications", "orvanta://localhost/"}) {
    EXPECT_FALSE(authority.check_url("opener.open_url", url).ok()) << url;
  }
}

// The watcher sends every account's token to the scope it is given: the mail service alone.
TEST(AppContext, MailServiceScopeIsTheServiceOriginAlone) {
  const auto& scope = context().mail_service_scope;
  const std::string service = ORVANTA_TEST_SERVICE_ORIGIN;
  const std::string update = ORVANTA_TEST_UPDATE_ORIGIN;
  for (const auto& url : {service, service + "/api/mail/folders"}) EXPECT_TRUE(scope.allows(url)) << url;
  // The update origin is within the page's HTTP scope and the avatar origin within the policy's
  // `connect-src`, yet neither may receive a token. This holds only while the build gives them
  // origins different from the service's.
  for (const auto& url : {update, update + "/desktop/latest.json", service + ".evil.test/api",
                          std::string(ORVANTA_TEST_AVATAR_ORIGIN) + "/avatar"}) {
    EXPECT_FALSE(scope.allows(url)) << url;
  }
}

TEST(AppContext, PolicyNamesTheBuildOrigins) {
  // Sets make the comparison independent of the order in which a directive lists its sources.
  std::map<std::string, std::set<std::string>> directives;
  for (const auto& directive : context().csp.directives) {
    directives[directive.name] = {directive.sources.begin(), directive.sources.end()};
  }
  // Counted before the lookups below, because `operator[]` adds an empty entry for a missing name.
  // All nine names are compared afterwards, so an additional directive shows up here.
  EXPECT_EQ(directives.size(), 9u);
  // A base element may point only into the local origin; frames come only from it, blobs and data.
  EXPECT_EQ(directives["base-uri"], std::set<std::string>{"'self'"});
  EXPECT_EQ(directives["default-src"], (std::set<std::string>{"'self'", "customprotocol:", "asset:"}));
  EXPECT_EQ(directives["frame-src"], (std::set<std::string>{"'self'", "blob:", "data:"}));
  EXPECT_EQ(directives["connect-src"],
            (std::set<std::string>{"ipc:", ORVANTA_TEST_SERVICE_ORIGIN, ORVANTA_TEST_UPDATE_ORIGIN,
                                   ORVANTA_TEST_FONT_CSS_ORIGIN, ORVANTA_TEST_FONT_FILE_ORIGIN,
                                   ORVANTA_TEST_AVATAR_ORIGIN}));
  // A message frame has an opaque origin, which 'self' does not cover: its script is named.
  EXPECT_EQ(directives["script-src"],
            (std::set<std::string>{"'self'", "'unsafe-inline'",
                                   "customprotocol:", "asset:", "orvanta://localhost/email-frame.js"}));
  std::set<std::string> img_sources{"'self'", "asset:", "blob:", "data:", "https:"};
  // A development build also loads the pictures of a plain-http local service.
  if (std::string_view(ORVANTA_TEST_SERVICE_ORIGIN).starts_with("http://"))
    img_sources.insert(ORVANTA_TEST_SERVICE_ORIGIN);
  EXPECT_EQ(directives["img-src"], img_sources);
  EXPECT_EQ(directives["object-src"], std::set<std::string>{"'none'"});
  // The font stylesheet's origin belongs here and the font files' origin under `font-src`;
  // `connect-src` above needs both.
  EXPECT_EQ(directives["style-src"],
            (std::set<std::string>{"'self'", "'unsafe-inline'", ORVANTA_TEST_FONT_CSS_ORIGIN}));
  EXPECT_EQ(directives["font-src"],
            (std::set<std::string>{"'self'", "data:", ORVANTA_TEST_FONT_FILE_ORIGIN}));
}

}  // namespace
}  // namespace orvanta::host
