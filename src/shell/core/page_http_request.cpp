/*
 * Turns the JSON arguments of a page's HTTP request into a PageHttpRequest. A constant shape pairs
 * each key with a member and the reader for its value, and json::read_record applies it to the
 * arguments. The readers defined here add the pair form of headers and the limits on redirects and
 * time-out.
 */
#include "shell/core/page_http_request.hpp"

#include <cmath>

#include "json/record_reader.hpp"
#include "json/value_readers.hpp"
#include "shell/core/page_http_body.hpp"

namespace orvanta::shell::core {
namespace {

using Json = nlohmann::json;

Result<std::pair<std::string, std::string>> read_header(const Json& value) {
  auto pair = json::read_sequence<std::string>(value, json::read_string);
  if (!pair) return pair.error();
  // The elements are read before they are counted, so ["Accept"] is refused for its length of 1,
  // but [1] already for its type.
  if (pair->size() != 2) return Error{json::invalid_length(pair->size(), "a [name, value] pair")};
  return std::pair{std::move((*pair)[0]), std::move((*pair)[1])};
}

Result<HeaderList> read_headers(const Json& value) {
  if (value.is_null()) return HeaderList{};
  return json::read_sequence<std::pair<std::string, std::string>>(value, read_header);
}

Result<std::optional<int>> read_redirections(const Json& value) {
  if (value.is_null()) return std::optional<int>();
  auto count = json::read_u64(value);
  if (!count) return count.error();
  // The bound is checked on the 64-bit value, before the cast, so a huge count cannot wrap into
  // the range of int: 100 passes, 101 is refused.
  if (*count > static_cast<std::uint64_t>(kMaxPageRedirections)) {
    return Error{
        json::invalid_value(value, "at most " + std::to_string(kMaxPageRedirections) + " redirections")};
  }
  return std::optional<int>(static_cast<int>(*count));
}

// Any JSON number of milliseconds, whole or not and however large, becomes a whole number libcurl can
// take: converting an out-of-range double to an integer is undefined.
Result<std::optional<long>> read_connect_timeout(const Json& value) {
  if (value.is_null()) return std::optional<long>();
  if (!value.is_number()) return Error{json::invalid_type(value, "a number of milliseconds")};
  const double ms = value.get<double>();
  // Written as a negated comparison so that NaN would be refused as well; "ms <= 0" would let it
  // through.
  if (!(ms > 0)) return Error{json::invalid_value(value, "a positive number of milliseconds")};
  if (ms >= static_cast<double>(kMaxConnectTimeoutMs)) return std::optional<long>(kMaxConnectTimeoutMs);
  // Rounding up keeps a small fraction from becoming 0, which libcurl takes as a request for its
  // default: 0.2 gives 1, and 1500.5 gives 1501.
  return std::optional<long>(static_cast<long>(std::ceil(ms)));
}

// The order of the entries is part of the interface, because arguments given as an array are
// matched by position.
constexpr json::RecordShape<PageHttpRequest, 6> kRequestShape{
    "PageHttpRequest",
    {
        json::field<&PageHttpRequest::method, json::read_string>("method", json::Presence::required),
        json::field<&PageHttpRequest::url, json::read_string>("url", json::Presence::required),
        json::field<&PageHttpRequest::headers, read_headers>("headers", json::Presence::optional),
        json::field<&PageHttpRequest::body, read_page_http_body>("body", json::Presence::optional),
        json::field<&PageHttpRequest::max_redirections, read_redirections>("maxRedirections",
                                                                           json::Presence::optional),
        json::field<&PageHttpRequest::connect_timeout_ms, read_connect_timeout>("connectTimeout",
                                                                                json::Presence::optional),
    }};

}  // namespace

Result<PageHttpRequest> read_page_http_request(const Json& args) {
  return json::read_record(args, kRequestShape);
}

}  // namespace orvanta::shell::core
