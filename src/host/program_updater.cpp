#include "host/program_updater.hpp"

#include <chrono>
#include <string>
#include <string_view>
#include <utility>

#include "net/waited_http_get.hpp"
#include "shell/core/bridge_message.hpp"

namespace orvanta {
namespace {

constexpr std::string_view kManifestPath = "/desktop/latest.json";
// The most a check or a download may take before it is given up.
constexpr auto kTransferDeadline = std::chrono::minutes(10);

Result<updater::MinisignPublicKey> read_compiled_in_key(const std::string& pubkey) {
  const auto text = decode_base64(pubkey);
  if (!text) return Error{"the updater's public key is not base64"};
  return updater::read_minisign_public_key(std::string_view(reinterpret_cast<const char*>(text->data()), text->size()));
}

}  // namespace

Result<std::shared_ptr<updater::Updater>> make_program_updater(const AppContext& context,
                                                               std::filesystem::path executable) {
  if (context.updater.endpoints.size() != 1 || !context.updater.endpoints[0].ends_with(kManifestPath)) {
    return Error{"the updater needs one endpoint ending in " + std::string(kManifestPath)};
  }
  const std::string& manifest_url = context.updater.endpoints[0];
  const std::string origin = manifest_url.substr(0, manifest_url.size() - kManifestPath.size());
  const OriginRule rule = context.development ? OriginRule::https_or_loopback_http : OriginRule::https_only;
  auto update_origin = UrlScope::from_patterns({origin, origin + "/**"}, rule);
  if (!update_origin) return Error{"update origin: " + update_origin.error().message};
  const UrlScope* page_http = context.authority.scope_named("http");
  if (page_http == nullptr) return Error{"the page has no HTTP scope for the updater to stay in"};

  auto key = read_compiled_in_key(context.updater.pubkey);
  if (!key) return key.error();
  const auto running = updater::parse_semantic_version(context.identity.version);
  if (!running) return Error{"the program's version " + context.identity.version + " is not MAJOR.MINOR.PATCH"};

  auto allow = [origin = std::move(update_origin).value(), http = *page_http](std::string_view url) {
    return origin.allows(url) && http.allows(url);
  };
  updater::UpdaterSettings settings{context.package.name, *running, updater::this_platform(), manifest_url,
                                    *key, std::move(executable)};
  return std::make_shared<updater::Updater>(
      std::move(settings), [allow = std::move(allow)](std::string url, std::size_t max_body) {
        return net::get_and_wait(std::move(url), allow, max_body, kTransferDeadline);
      });
}

}  // namespace orvanta
