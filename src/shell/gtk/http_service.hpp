#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "net/page_http_client.hpp"
#include "shell/gtk/bridge_reply.hpp"

namespace orvanta::shell {

class AppState;

// HTTP for the page over the libcurl client: http.fetch answers the whole response (head and body)
// once the transfer ends, and http.fetch_cancel ends a transfer early. The page names each transfer
// by an id of its own choosing, so that it can cancel one whose answer has not come yet.
// Main thread only; the client's completions are posted back to the main loop.
class HttpService {
 public:
  explicit HttpService(AppState& app);
  ~HttpService();

  // The page of window `window` starts a transfer; the reply is kept until it ends.
  void fetch(std::string_view window, const nlohmann::json& args, BridgeReply& reply);
  // Ends the window's transfer `args.id`: its fetch is refused with "request cancelled". An id with
  // no transfer running (already answered, say) is no error.
  void cancel(std::string_view window, const nlohmann::json& args, BridgeReply& reply);

  // Ends the window's transfers: its page has gone, so nobody will read them.
  void drop_window_transfers(std::string_view window);

 private:
  struct Transfer {
    std::string window;     // the label of the window whose page started it
    std::uint64_t page_id;  // the id that page gave it
    BridgeReply reply;      // the page's http.fetch, waiting for the answer
  };

  std::map<net::RequestId, Transfer>::iterator find(std::string_view window, std::uint64_t page_id);
  void completed(net::RequestId id, Result<net::PageHttpResponse> result);

  AppState& app_;
  std::map<net::RequestId, Transfer> transfers_;
  std::shared_ptr<HttpService*> self_;  // cleared on destruction: late completions find nobody
  std::unique_ptr<net::PageHttpClient> client_;
};

}  // namespace orvanta::shell
