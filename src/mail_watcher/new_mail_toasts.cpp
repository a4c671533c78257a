/*
 * Turns new mail into toasts, either for a single message or for a count. Title and body of a
 * message toast come from its JSON where that holds non-blank text and from the labels otherwise,
 * so a message of unexpected shape still yields a toast.
 */
#include "mail_watcher/new_mail_toasts.hpp"

#include <string>
#include <string_view>

#include "mail_watcher/event_payloads.hpp"
#include "mail_watcher/unicode_trim.hpp"

namespace orvanta::mail_watcher {

namespace {

// The trimmed text of `object[member]` when it is a JSON string; empty otherwise.
std::string_view trimmed_text(const nlohmann::json& object, const char* member) {
  if (!object.is_object()) return {};
  const auto found = object.find(member);
  if (found == object.end() || !found->is_string()) return {};
  // The view points into the string inside `object`, so callers copy it while that object lives.
  return trim_unicode_whitespace(found->get_ref<const std::string&>());
}

std::string toast_title(const nlohmann::json& message, const WatchLabels& labels) {
  // `value` throws on anything but an object, hence the test before it.
  const nlohmann::json from =
      message.is_object() ? message.value("from", nlohmann::json()) : nlohmann::json();
  if (!from.is_object()) return labels.new_message;
  if (auto name = trimmed_text(from, "name"); !name.empty()) return std::string(name);
  if (auto address = trimmed_text(from, "address"); !address.empty()) return std::string(address);
  return labels.new_message;
}

std::string toast_body(const nlohmann::json& message, const WatchLabels& labels) {
  if (auto subject = trimmed_text(message, "subject"); !subject.empty()) return std::string(subject);
  return labels.no_subject;
}

std::string replace_all(std::string text, std::string_view placeholder, const std::string& value) {
  // The search resumes behind the inserted text, so a value containing the placeholder is not
  // expanded again. With 12, "{count} of {count}" resumes at position 2 and ends as "12 of 12".
  for (auto at = text.find(placeholder); at != std::string::npos;
       at = text.find(placeholder, at + value.size())) {
    text.replace(at, placeholder.size(), value);
  }
  return text;
}

}  // namespace

Toast message_toast(const WatchAccount& account, const WatchLabels& labels, std::uint64_t uid,
                    const nlohmann::json& message) {
  Toast toast{toast_title(message, labels), toast_body(message, labels), nlohmann::json::object()};
  auto& target = toast.extra;
  target["accountId"] = account.account_id;
  target["email"] = account.email;
  target["folder"] = kInboxFolder;
  // As text, a uid above 2^53 keeps its digits in readers that store numbers as doubles.
  target["uid"] = std::to_string(uid);
  if (message.is_object()) {
    if (const auto uuid = message.find("uuid"); uuid != message.end() && uuid->is_string())
      target["uuid"] = *uuid;
  }
  // The displayed strings are reused, so a label stands here when the message lacked the text.
  target["from"] = toast.title;
  target["subject"] = toast.body;
  return toast;
}

Toast summary_toast(const WatchAccount& account, const WatchLabels& labels, std::size_t count) {
  return Toast{
      account.email, replace_all(labels.summary, "{count}", std::to_string(count)),
      nlohmann::json{{"accountId", account.account_id}, {"email", account.email}, {"folder", kInboxFolder}}};
}

}  // namespace orvanta::mail_watcher
