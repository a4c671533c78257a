#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

#include "base/result.hpp"

using WebKitScriptMessageReply = struct _WebKitScriptMessageReply;

namespace orvanta::shell {

// The answer to one page command. Every request gets exactly one answer: a reply dropped without
// one rejects the page's promise instead of leaving it pending for ever. Main thread only.
class BridgeReply {
 public:
  explicit BridgeReply(WebKitScriptMessageReply* reply);  // takes a reference
  BridgeReply(BridgeReply&& other) noexcept;
  BridgeReply& operator=(BridgeReply&&) = delete;
  BridgeReply(const BridgeReply&) = delete;
  ~BridgeReply();

  void resolve(const nlohmann::json& value);
  void reject(std::string_view message);
  void settle(const Result<nlohmann::json>& result);
  // Success answers null.
  void settle(const Status& status);

 private:
  WebKitScriptMessageReply* reply_;
};

}  // namespace orvanta::shell
