/*
 * Sends one answer to the page and lets go of the WebKit objects behind it. A non-null reply
 * pointer means the request is still open: resolve and reject act only then, and release nulls it,
 * so a second answer is ignored. The settle overloads pass a result on to one of the two.
 */
#include "shell/gtk/bridge_reply.hpp"

#include <webkit2/webkit2.h>

#include <string>

namespace orvanta::shell {

BridgeReply::BridgeReply(WebKitScriptMessageReply* reply, JSCContext* context)
    : reply_(webkit_script_message_reply_ref(reply)), context_(JSC_CONTEXT(g_object_ref(context))) {}

// Takes over both references without counting them again; the nulled source then stays silent when
// destroyed.
BridgeReply::BridgeReply(BridgeReply&& other) noexcept : reply_(other.reply_), context_(other.context_) {
  other.reply_ = nullptr;
  other.context_ = nullptr;
}

BridgeReply::~BridgeReply() {
  if (reply_ != nullptr) reject("the shell dropped the request without an answer");
}

void BridgeReply::release() {
  webkit_script_message_reply_unref(reply_);
  reply_ = nullptr;
  g_object_unref(context_);
  context_ = nullptr;
}

// Invalid UTF-8 becomes replacement characters here, where a default dump would throw.
void BridgeReply::resolve(const nlohmann::json& value) {
  if (reply_ == nullptr) return;
  // The bridge script splices this JSON text into its reply as it stands.
  const std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  JSCValue* answer = jsc_value_new_string(context_, text.c_str());
  webkit_script_message_reply_return_value(reply_, answer);
  g_object_unref(answer);
  release();
}

void BridgeReply::reject(std::string_view message) {
  if (reply_ == nullptr) return;
  webkit_script_message_reply_return_error_message(reply_, std::string(message).c_str());
  release();
}

void BridgeReply::settle(const Result<nlohmann::json>& result) {
  if (result) {
    resolve(*result);
  } else {
    reject(result.error().message);
  }
}

void BridgeReply::settle(const Status& status) {
  if (status) {
    resolve(nullptr);
  } else {
    reject(status.error().message);
  }
}

}  // namespace orvanta::shell
