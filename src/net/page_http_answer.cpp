/*
 * Converts a finished response to JSON; headers become an array of pairs, which keeps their order
 * and repeated names.
 */
#include "net/page_http_answer.hpp"

#include "shell/core/page_http_body.hpp"

namespace orvanta::net {

nlohmann::json page_http_answer(const PageHttpResponse& response) {
  // Starting from array() gives [] rather than null when there are no headers.
  nlohmann::json headers = nlohmann::json::array();
  for (const auto& [name, value] : response.headers) headers.push_back({name, value});
  return {{"status", response.status},
          {"statusText", response.status_text},
          {"url", response.url},
          {"headers", std::move(headers)},
          {"body", shell::core::page_http_body_json(response.body)}};
}

}  // namespace orvanta::net
