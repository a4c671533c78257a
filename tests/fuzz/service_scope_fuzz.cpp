// The watcher's service scope: the page names the base URL the watcher sends every account's token
// to. Whatever it names: every request the watcher then makes is to a URL of the mail service's
// scope and reaches, as libcurl reads it, the mail service's own origin; a base URL outside the
// scope leads to no request at all.
#include <string>
#include <string_view>
#include <vector>

#include "compiled_in_context.hpp"
#include "fuzz_target.hpp"
#include "native_command_services.hpp"
#include "net/url_origin.hpp"
#include "net/watcher_http_client.hpp"

namespace {

// The URLs the watcher's client is asked for; none is ever connected to.
std::vector<std::string>& asked_for() {
  static std::vector<std::string> urls;
  return urls;
}

orvanta::net::WatcherHttpClient& recording_client() {
  static auto client = [] {
    orvanta::net::WatcherHttpClientOptions options;
    options.user_agent = "OrvantaMailDesktop/fuzz";
    options.allow = [](std::string_view url) {
      asked_for().emplace_back(url);
      return false;
    };
    auto created = orvanta::net::WatcherHttpClient::create(std::move(options));
    FUZZ_CHECK(created.ok());
    return std::move(created).value();
  }();
  return client;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string base_url(reinterpret_cast<const char*>(data), size);
  const auto& scope = orvanta::fuzz::compiled_in_context().mail_service_scope;
  orvanta::fuzz::NativeCommandWorld world(scope, true);
  const nlohmann::json args{
      {"config",
       {{"baseUrl", base_url},
        {"enabled", true},
        {"intervalSecs", 60},
        {"accounts", {{{"accountId", "a1"}, {"email", "a@mail.test"}, {"token", "secret"}}}}}}};
  const auto answer = orvanta::fuzz::dispatch_in(world, "watcher_configure", args);
  FUZZ_CHECK(answer.ok());

  asked_for().clear();
  (void)world.watcher.poll_once(recording_client());
  if (!scope.allows(base_url)) FUZZ_CHECK(asked_for().empty());
  const auto service = orvanta::net::origin_of(ORVANTA_SERVICE_ORIGIN);
  for (const auto& url : asked_for()) {
    FUZZ_CHECK(scope.allows(url));
    FUZZ_CHECK(orvanta::net::origin_of(url) == service);
  }
  return 0;
}
