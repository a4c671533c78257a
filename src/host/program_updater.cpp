/*
 * Builds the updater from the compiled-in configuration. Endpoint, origin, page scope, key and
 * version are checked in turn and the first failure is returned as an error, so the settings are
 * only assembled from values that passed.
 */
#include "host/program_updater.hpp"

#include <string>
#include <string_view>
#include <utility>

#include "shell/core/base64.hpp"

namespace orvanta::host {
namespace {

constexpr std::string_view kManifestPath = "/desktop/latest.json";

Result<updater::MinisignPublicKey> read_compiled_in_key(const std::string& pubkey) {
  const auto text = shell::core::decode_base64(pubkey);
  // The decoded bytes are themselves text, which the minisign reader then parses.
  if (!text) return Error{"the updater's public key is not base64"};
  return updater::read_minisign_public_key(
      std::string_view(reinterpret_cast<const char*>(text->data()), text->size()));
}

}  // namespace

Result<std::shared_ptr<updater::Updater>> make_program_updater(const AppContext& context,
                                                               std::filesystem::path executable) {
  // The suffix test also keeps the length subtraction below from wrapping around.
  if (context.updater.endpoints.size() != 1 || !context.updater.endpoints[0].ends_with(kManifestPath)) {
    return Error{"the updater needs one endpoint ending in " + std::string(kManifestPath)};
  }
  const std::string& manifest_url = context.updater.endpoints[0];
  // The manifest path has 20 characters, so a 45-character endpoint leaves the first 25, without a
  // trailing slash; the pattern below adds it.
  const std::string origin = manifest_url.substr(0, manifest_url.size() - kManifestPath.size());
  const shell::core::OriginRule rule = context.development ? shell::core::OriginRule::https_or_loopback_http
                                                           : shell::core::OriginRule::https_only;
  auto update_origin = shell::core::UrlScope::from_patterns({origin, origin + "/**"}, rule);
  if (!update_origin) return Error{"update origin: " + update_origin.error().message};
  const shell::core::UrlScope* page_http = context.authority.scope_named("http");
  if (page_http == nullptr) return Error{"the page has no HTTP scope for the updater to stay in"};

  auto key = read_compiled_in_key(context.updater.pubkey);
  if (!key) return key.error();
  const auto running = updater::parse_semantic_version(context.identity.version);
  if (!running)
    return Error{"the program's version " + context.identity.version + " is not MAJOR.MINOR.PATCH"};

  // A URL must lie in both scopes. The page's scope is copied because the updater outlives this
  // call and the caller later moves `authority` out of the context.
  auto allow = [origin = std::move(update_origin).value(), http = *page_http](std::string_view url) {
    return origin.allows(url) && http.allows(url);
  };
  std::error_code unknown_size;
  // Measured before `executable` is moved into the settings. On failure this overload sets the
  // error code instead of throwing and returns the largest possible value, so the bound is
  // computed from 0 instead.
  const std::uintmax_t executable_bytes = std::filesystem::file_size(executable, unknown_size);
  updater::UpdaterSettings settings{
      .program = context.package.name,
      .product_name = context.identity.product_name,
      .running_version = *running,
      .platform = updater::this_platform(),
      .manifest_url = manifest_url,
      .key = *key,
      .executable = std::move(executable),
      .allow = std::move(allow),
      .max_package_bytes = updater::package_bound(unknown_size ? 0 : executable_bytes),
  };
  return std::make_shared<updater::Updater>(std::move(settings));
}

}  // namespace orvanta::host
