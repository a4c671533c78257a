/*
 * Runs the page's HTTP requests and matches each result to the reply waiting for it. fetch starts
 * a transfer and files its reply under the client's request id; completed, cancel or
 * drop_window_transfers later takes the entry out, and whichever comes first decides the answer.
 * Entries are touched only on the main loop, which is why the table needs no lock.
 */
#include "shell/gtk/http_service.hpp"

#include <optional>

#include "net/page_http_answer.hpp"
#include "shell/core/page_http_request.hpp"
#include "shell/gtk/app_state.hpp"

namespace orvanta::shell {
namespace {

using nlohmann::json;

// Accepts only a non-negative whole number: 7 passes, while -1, 7.0 and "7" count as missing.
std::optional<std::uint64_t> read_page_id(const json& args) {
  if (!args.is_object()) return std::nullopt;
  const auto id = args.find("id");
  if (id == args.end() || !id->is_number_unsigned()) return std::nullopt;
  return id->get<std::uint64_t>();
}

}  // namespace

// The client's URL check keeps a reference to the configuration's authority, so the configuration
// must outlive the client.
HttpService::HttpService(AppState& app) : app_(app), self_(std::make_shared<HttpService*>(this)) {
  const core::Authority& authority = app.config().authority;
  client_ = std::make_unique<net::PageHttpClient>(
      [&authority](std::string_view url) { return authority.check_url("http.fetch", url).ok(); });
}

// The shared pointer is nulled before the client goes, so a completion already queued does
// nothing. Replies still in the table are rejected as their entries are destroyed.
HttpService::~HttpService() {
  *self_ = nullptr;
  client_.reset();
}

std::map<net::RequestId, HttpService::Transfer>::iterator HttpService::find(std::string_view window,
                                                                            std::uint64_t page_id) {
  // A page has a handful of transfers running at most; a page reaches only its own window's.
  for (auto it = transfers_.begin(); it != transfers_.end(); ++it) {
    if (it->second.page_id == page_id && it->second.window == window) return it;
  }
  return transfers_.end();
}

void HttpService::fetch(std::string_view window, const json& args, BridgeReply& reply) {
  const auto page_id = read_page_id(args);
  if (!page_id) return reply.reject("http.fetch: missing id");
  // Ids need to be unique only within a window: two windows may both use 1 at the same time.
  if (find(window, *page_id) != transfers_.end()) return reply.reject("http.fetch: id already in use");
  Result<core::PageHttpRequest> request = core::read_page_http_request(args);
  if (!request) return reply.reject("http.fetch: " + request.error().message);
  std::weak_ptr<HttpService*> owner = self_;
  MainLoopQueue& queue = app_.queue();
  // The id is only known once start() returns, and the completion may come before that; it is
  // posted to the main loop, so it runs after the transfer is recorded below.
  auto id_slot = std::make_shared<net::RequestId>(0);
  const net::RequestId id =
      client_->start(std::move(*request), [owner, &queue, id_slot](Result<net::PageHttpResponse> result) {
        queue.post([owner, id_slot, result = std::move(result)]() mutable {
          // Checked inside the posted task, on the main loop, not on the thread that completes the
          // transfer.
          if (auto self = owner.lock(); self && *self) (*self)->completed(*id_slot, std::move(result));
        });
      });
  *id_slot = id;
  transfers_.emplace(id, Transfer{std::string(window), *page_id, std::move(reply)});
}

void HttpService::cancel(std::string_view window, const json& args, BridgeReply& reply) {
  const auto page_id = read_page_id(args);
  if (!page_id) return reply.reject("http.fetch_cancel: missing id");
  if (const auto found = find(window, *page_id); found != transfers_.end()) {
    client_->cancel(found->first);
    // Answered before the erase, since destroying an open reply would reject it with the general
    // "dropped" message instead.
    found->second.reply.reject(net::kRequestCancelled);
    transfers_.erase(found);
  }
  // The cancel command has its own reply, which gets null whether or not a transfer was found.
  reply.resolve(nullptr);
}

void HttpService::drop_window_transfers(std::string_view window) {
  for (auto it = transfers_.begin(); it != transfers_.end();) {
    if (it->second.window != window) {
      ++it;
      continue;
    }
    client_->cancel(it->first);
    it = transfers_.erase(it);  // its fetch is answered as dropped
  }
}

void HttpService::completed(net::RequestId id, Result<net::PageHttpResponse> result) {
  const auto found = transfers_.find(id);
  if (found == transfers_.end()) return;  // cancelled meanwhile
  // Moved out first, because erasing the entry with its reply inside would reject the fetch.
  BridgeReply reply = std::move(found->second.reply);
  transfers_.erase(found);
  if (!result) return reply.reject(result.error().message);
  reply.resolve(net::page_http_answer(*result));
}

}  // namespace orvanta::shell
