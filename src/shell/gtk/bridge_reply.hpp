#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

#include "base/result.hpp"

using WebKitScriptMessageReply = struct _WebKitScriptMessageReply;
using JSCContext = struct _JSCContext;

namespace orvanta::shell {

// The answer to one page command. Every request gets exactly one answer: a reply dropped without
// one rejects the page's promise instead of leaving it pending for ever. Main thread only.
class BridgeReply {
 public:
  // Takes a reference to both. `context` is the one the page's message arrived in: WebKit
  // serialises the answer in that context, so the answer must be made there too (a value of
  // another JavaScript machine corrupts its heap).
  BridgeReply(WebKitScriptMessageReply* reply, JSCContext* context);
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
  void release();

  WebKitScriptMessageReply* reply_;
  JSCContext* context_;
};

}  // namespace orvanta::shell
