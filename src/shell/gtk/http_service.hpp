#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "net/page_http_client.hpp"
#include "shell/gtk/bridge_reply.hpp"

namespace orvanta::shell {

class AppState;

// HTTP for the page: the http.* commands over the libcurl client. A transfer starts with
// http.fetch, its head is read with http.fetch_send and its body with http.fetch_read_body.
// Main thread only; the client's completions are posted back to the main loop.
class HttpService {
 public:
  explicit HttpService(AppState& app);
  ~HttpService();

  // The http.* commands of the page in window `window`. The reply is kept when the answer must wait
  // for the transfer. Each names a transfer by its `rid` except http.fetch, which starts one.
  void fetch(std::string_view window, const nlohmann::json& args, BridgeReply& reply);
  void send(std::string_view window, const nlohmann::json& args, BridgeReply& reply);
  void read_body(std::string_view window, const nlohmann::json& args, BridgeReply& reply);
  void cancel(std::string_view window, const nlohmann::json& args, BridgeReply& reply);
  // The page no longer wants the body.
  void cancel_body(std::string_view window, const nlohmann::json& args, BridgeReply& reply);

  // Forgets the window's transfers, ending those still running: its page has gone, so nobody will
  // read them.
  void drop_window_transfers(std::string_view window);

 private:
  struct Transfer {
    std::string window;  // the label of the window whose page started it
    std::optional<Result<net::PageHttpResponse>> result;
    std::optional<BridgeReply> waiting_for_head;
  };

  // The transfer `args` names, when `window` started it; else the reply is refused.
  std::optional<net::RequestId> owned_request(std::string_view window, std::string_view command,
                                              const nlohmann::json& args, BridgeReply& reply) const;
  void send_head(net::RequestId id, BridgeReply& reply);
  void completed(net::RequestId id, Result<net::PageHttpResponse> result);

  AppState& app_;
  std::map<net::RequestId, Transfer> transfers_;
  std::shared_ptr<HttpService*> self_;  // cleared on destruction: late completions find nobody
  std::unique_ptr<net::PageHttpClient> client_;
};

}  // namespace orvanta::shell
