#pragma once

#include <nlohmann/json.hpp>

#include "net/page_http_client.hpp"

namespace orvanta::net {

// The whole answer of http.fetch in one message: {status, statusText, url, headers: [[name, value],
// ...], body}, the body as page_http_body_json writes it. The page builds its Response from it.
nlohmann::json page_http_answer(const PageHttpResponse& response);

}  // namespace orvanta::net
