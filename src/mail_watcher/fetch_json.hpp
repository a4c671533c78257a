#pragma once

#include <nlohmann/json.hpp>
#include <string_view>
#include <variant>

#include "net/watcher_http_client.hpp"

namespace orvanta::mail_watcher {

// The outcome of one authorized request of the watcher.
struct FetchJson {
  nlohmann::json value;  // any kind of value, null included
};
struct FetchUnauthorized {};  // 401, or a redirect status the client did not follow
struct FetchFailed {};        // not sent, timed out, another status, or a body that is not JSON
using FetchOutcome = std::variant<FetchJson, FetchUnauthorized, FetchFailed>;

// The authorized GET of a poll: `path` (beginning with "/") is appended to `base_url` without its
// trailing slashes, with the account's bearer token.
FetchOutcome fetch_json(net::WatcherHttpClient& client, std::string_view base_url, std::string_view path,
                        std::string_view token);

}  // namespace orvanta::mail_watcher
