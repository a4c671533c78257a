#include "shell/gtk/http_service.hpp"

#include "shell/core/base64.hpp"
#include "shell/core/page_http_request.hpp"
#include "shell/gtk/app_state.hpp"

namespace orvanta::shell {
namespace {

using nlohmann::json;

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
  const core::Authority& authority = app.config().authority;
  client_ = std::make_unique<net::PageHttpClient>(
      [&authority](std::string_view url) { return authority.check_url("http.fetch", url).ok(); });
}

HttpService::~HttpService() {
  *self_ = nullptr;
  client_.reset();
}

std::optional<net::RequestId> HttpService::owned_request(std::string_view window, std::string_view command,
                                                         const json& args, BridgeReply& reply) const {
  const auto rid = read_rid(args);
  if (!rid) {
    reply.reject(std::string(command) + ": missing rid");
    return std::nullopt;
  }
  // A page reaches only the transfers its own window started.
  if (const auto found = transfers_.find(*rid); found != transfers_.end() && found->second.window != window) {
    reply.reject(std::string(command) + ": unknown request");
    return std::nullopt;
  }
  return rid;
}

void HttpService::fetch(std::string_view window, const json& args, BridgeReply& reply) {
  Result<core::PageHttpRequest> request = core::read_page_http_request(args);
  if (!request) return reply.reject("http.fetch: " + request.error().message);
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
  transfers_[id].window = std::string(window);
  reply.resolve(id);
}

void HttpService::send(std::string_view window, const json& args, BridgeReply& reply) {
  if (const auto id = owned_request(window, "http.fetch_send", args, reply)) send_head(*id, reply);
}

void HttpService::send_head(net::RequestId id, BridgeReply& reply) {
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

void HttpService::read_body(std::string_view window, const json& args, BridgeReply& reply) {
  const auto id = owned_request(window, "http.fetch_read_body", args, reply);
  if (!id) return;
  const auto found = transfers_.find(*id);
  if (found == transfers_.end() || !found->second.result || !*found->second.result) {
    return reply.reject("http.fetch_read_body: no response to read");
  }
  reply.resolve(core::encode_base64(found->second.result->value().body));
  transfers_.erase(found);
}

void HttpService::cancel(std::string_view window, const json& args, BridgeReply& reply) {
  const auto id = owned_request(window, "http.fetch_cancel", args, reply);
  if (!id) return;
  client_->cancel(*id);
  if (const auto found = transfers_.find(*id); found != transfers_.end()) {
    if (found->second.waiting_for_head) found->second.waiting_for_head->reject(net::kRequestCancelled);
    transfers_.erase(found);
  }
  reply.resolve(nullptr);
}

void HttpService::cancel_body(std::string_view window, const json& args, BridgeReply& reply) {
  const auto id = owned_request(window, "http.fetch_cancel_body", args, reply);
  if (!id) return;
  transfers_.erase(*id);
  reply.resolve(nullptr);
}

void HttpService::drop_window_transfers(std::string_view window) {
  for (auto it = transfers_.begin(); it != transfers_.end();) {
    if (it->second.window != window) {
      ++it;
      continue;
    }
    client_->cancel(it->first);  // ignored for a finished transfer
    it = transfers_.erase(it);   // a read still waiting for the head is answered as dropped
  }
}

void HttpService::completed(net::RequestId id, Result<net::PageHttpResponse> result) {
  const auto found = transfers_.find(id);
  if (found == transfers_.end()) return;  // cancelled meanwhile
  Transfer& transfer = found->second;
  transfer.result.emplace(std::move(result));
  if (transfer.waiting_for_head) {
    BridgeReply waiting = std::move(*transfer.waiting_for_head);
    transfer.waiting_for_head.reset();
    send_head(id, waiting);
  }
}

}  // namespace orvanta::shell
