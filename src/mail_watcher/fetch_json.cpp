/*
 * Sends one GET with a bearer token and sorts the result into JSON, unauthorized or failed; the
 * status is judged before the body is parsed.
 */
#include "mail_watcher/fetch_json.hpp"

#include <string>

#include "json/bounded_parse.hpp"

namespace orvanta::mail_watcher {

FetchOutcome fetch_json(net::WatcherHttpClient& client, std::string_view base_url, std::string_view path,
                        std::string_view token) {
  while (base_url.ends_with('/')) base_url.remove_suffix(1);
  // The slashes are gone by now, so "base//" and "/x" join as "base/x".
  std::string url(base_url);
  url += path;
  const std::vector<net::HttpHeader> headers{{"Accept", "application/json"},
                                             {"Authorization", "Bearer " + std::string(token)}};
  auto response = client.get(url, headers);
  if (!response) return FetchFailed{};
  const int status = response->status;
  // Tested before the 2xx range check, which would otherwise turn these statuses into FetchFailed.
  if (status == 401 || (status >= 300 && status <= 399)) return FetchUnauthorized{};
  if (status < 200 || status > 299) return FetchFailed{};
  auto value = json::parse_bounded(response->body);
  if (!value) return FetchFailed{};
  return FetchJson{std::move(*value)};
}

}  // namespace orvanta::mail_watcher
