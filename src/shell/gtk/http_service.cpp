#include "shell/gtk/http_service.hpp"

#include "shell/core/bridge_message.hpp"
#include "shell/gtk/app_state.hpp"

namespace orvanta::shell {
namespace {

using nlohmann::json;

Result<net::PageHttpRequest> read_request(const json& args) {
  if (!args.is_object()) return Error{"http.fetch: expected an object of arguments"};
  net::PageHttpRequest request;
  const auto method = args.find("method");
  const auto url = args.find("url");
  if (method == args.end() || !method->is_string()) return Error{"http.fetch: missing method"};
  if (url == args.end() || !url->is_string()) return Error{"http.fetch: missing url"};
  request.method = method->get<std::string>();
  request.url = url->get<std::string>();
  if (const auto headers = args.find("headers"); headers != args.end() && !headers->is_null()) {
    if (!headers->is_array()) return Error{"http.fetch: headers must be a list of [name, value] pairs"};
    for (const auto& pair : *headers) {
      if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) {
        return Error{"http.fetch: headers must be a list of [name, value] pairs"};
      }
      request.headers.emplace_back(pair[0].get<std::string>(), pair[1].get<std::string>());
    }
  }
  if (const auto body = args.find("body"); body != args.end() && !body->is_null()) {
    auto bytes = body->is_string() ? decode_base64(body->get_ref<const std::string&>()) : std::nullopt;
    if (!bytes) return Error{"http.fetch: body must be base64 text"};
    request.body = std::move(*bytes);
  }
  if (const auto limit = args.find("maxRedirections"); limit != args.end() && !limit->is_null()) {
    if (!limit->is_number_integer() || limit->get<long long>() < 0 || limit->get<long long>() > 100) {
      return Error{"http.fetch: maxRedirections must be a whole number from 0 to 100"};
    }
    request.max_redirections = limit->get<int>();
  }
  if (const auto timeout = args.find("connectTimeout"); timeout != args.end() && !timeout->is_null()) {
    if (!timeout->is_number() || timeout->get<double>() <= 0) {
      return Error{"http.fetch: connectTimeout must be a positive number of milliseconds"};
    }
    request.connect_timeout_ms = static_cast<long>(timeout->get<double>());
  }
  return request;
}

std::optional<net::RequestId> read_rid(const json& args) {
  if (!args.is_object()) return std::nullopt;
  const auto rid = args.find("rid");
  if (rid == args.end() || !rid->is_number_unsigned()) return std::nullopt;
  return rid->get<net::RequestId>();
}

json head_of(const net::PageHttpResponse& response) {
  json headers = json::array();
  for (const auto& [name, value] : response.headers) headers.push_back({name, value});
  return {{"status", response.status},
          {"statusText", response.status_text},
          {"url", response.url},
          {"headers", std::move(headers)}};
}

}  // namespace

HttpService::HttpService(AppState& app) : app_(app), self_(std::make_shared<HttpService*>(this)) {
  const Authority& authority = app.config().authority;
  client_ = std::make_unique<net::PageHttpClient>(
      [&authority](std::string_view url) { return authority.check_url("http.fetch", url).ok(); });
}

HttpService::~HttpService() {
  *self_ = nullptr;
  client_.reset();
}

void HttpService::handle(std::string_view command, const json& args, BridgeReply reply) {
  if (command == "http.fetch") return fetch(args, reply);
  const auto rid = read_rid(args);
  if (!rid) return reply.reject(std::string(command) + ": missing rid");
  if (command == "http.fetch_send") return send(*rid, reply);
  if (command == "http.fetch_read_body") return read_body(*rid, reply);
  if (command == "http.fetch_cancel") return cancel(*rid, reply);
  transfers_.erase(*rid);  // http.fetch_cancel_body: the page no longer wants the body
  reply.resolve(nullptr);
}

void HttpService::fetch(const json& args, BridgeReply& reply) {
  Result<net::PageHttpRequest> request = read_request(args);
  if (!request) return reply.reject(request.error().message);
  std::weak_ptr<HttpService*> owner = self_;
  MainLoopQueue& queue = app_.queue();
  // The id is only known once start() returns, and the completion may come before that.
  auto id_slot = std::make_shared<net::RequestId>(0);
  const net::RequestId id =
      client_->start(std::move(*request), [owner, &queue, id_slot](Result<net::PageHttpResponse> result) {
        queue.post([owner, id_slot, result = std::move(result)]() mutable {
          if (auto self = owner.lock(); self && *self) (*self)->completed(*id_slot, std::move(result));
        });
      });
  *id_slot = id;
  transfers_[id];
  reply.resolve(id);
}

void HttpService::send(net::RequestId id, BridgeReply& reply) {
  const auto found = transfers_.find(id);
  if (found == transfers_.end()) return reply.reject("http.fetch_send: unknown request");
  Transfer& transfer = found->second;
  if (!transfer.result) {
    transfer.waiting_for_head.emplace(std::move(reply));
    return;
  }
  if (!*transfer.result) {
    reply.reject(transfer.result->error().message);
    transfers_.erase(found);
    return;
  }
  reply.resolve(head_of(transfer.result->value()));
}

void HttpService::read_body(net::RequestId id, BridgeReply& reply) {
  const auto found = transfers_.find(id);
  if (found == transfers_.end() || !found->second.result || !*found->second.result) {
    return reply.reject("http.fetch_read_body: no response to read");
  }
  reply.resolve(encode_base64(found->second.result->value().body));
  transfers_.erase(found);
}

void HttpService::cancel(net::RequestId id, BridgeReply& reply) {
  client_->cancel(id);
  if (const auto found = transfers_.find(id); found != transfers_.end()) {
    if (found->second.waiting_for_head) found->second.waiting_for_head->reject(net::kRequestCancelled);
    transfers_.erase(found);
  }
  reply.resolve(nullptr);
}

void HttpService::completed(net::RequestId id, Result<net::PageHttpResponse> result) {
  const auto found = transfers_.find(id);
  if (found == transfers_.end()) return;  // cancelled meanwhile
  Transfer& transfer = found->second;
  transfer.result.emplace(std::move(result));
  if (transfer.waiting_for_head) {
    BridgeReply waiting = std::move(*transfer.waiting_for_head);
    transfer.waiting_for_head.reset();
    send(id, waiting);
  }
}

}  // namespace orvanta::shell
