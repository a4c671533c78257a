#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "local_server.hpp"

namespace orvanta::mail_watcher::testing {

// One account's mailbox as the stand-in service shows it.
struct Mailbox {
  nlohmann::json folders =
      nlohmann::json::array({{{"name", "INBOX"}, {"role", "inbox"}, {"unreadCount", 0}}});
  std::vector<nlohmann::json> inbox;                // the first page, newest first
  std::optional<nlohmann::json> page;               // when set, sent instead of a page built from `inbox`
  std::map<std::uint64_t, nlohmann::json> details;  // message answers; else one built from the summary
  int folders_status = 200;
  int inbox_status = 200;
  int message_status = 200;
};

inline nlohmann::json summary(nlohmann::json uid, std::string subject = "Hello", std::string sender = "Ann") {
  return {{"uid", std::move(uid)},
          {"uuid", "uuid-" + subject},
          {"subject", std::move(subject)},
          {"from", {{"name", std::move(sender)}, {"address", "ann@example.test"}}}};
}

// The mail service's three watcher reads on 127.0.0.1, per bearer token.
class LocalMailService {
 public:
  LocalMailService() {
    server_.fallback(
        [this](const httplib::Request& request, httplib::Response& response) { serve(request, response); });
  }

  std::string base_url() const { return server_.origin(); }
  LocalServer& server() { return server_; }

  void edit(const std::string& token, const std::function<void(Mailbox&)>& change) {
    std::lock_guard lock(mutex_);
    change(mailboxes_[token]);
  }

  // Puts messages with the uids `first` .. `last` on top of the inbox, newest first.
  void deliver(const std::string& token, std::uint64_t first, std::uint64_t last) {
    edit(token, [&](Mailbox& mailbox) {
      for (std::uint64_t uid = first; uid <= last; ++uid) {
        mailbox.inbox.insert(mailbox.inbox.begin(), summary(uid, "Subject " + std::to_string(uid)));
      }
    });
  }

 private:
  void serve(const httplib::Request& request, httplib::Response& response) {
    const std::string authorization = request.get_header_value("Authorization");
    const std::string token = authorization.starts_with("Bearer ") ? authorization.substr(7) : "";
    std::lock_guard lock(mutex_);
    const auto found = mailboxes_.find(token);
    if (found == mailboxes_.end()) {
      response.status = 401;
      return;
    }
    const Mailbox& mailbox = found->second;
    if (request.target == "/api/mail/folders") {
      reply(response, mailbox.folders_status, mailbox.folders);
    } else if (request.target == "/api/mail/messages?folder=INBOX&page=1") {
      const nlohmann::json page =
          mailbox.page ? *mailbox.page
                       : nlohmann::json{
                             {"messages", mailbox.inbox}, {"totalPages", 1}, {"total", mailbox.inbox.size()}};
      reply(response, mailbox.inbox_status, page);
    } else if (request.path.starts_with("/api/mail/message/")) {
      const std::uint64_t uid = std::stoull(request.path.substr(18));
      const auto detail = mailbox.details.find(uid);
      reply(response, mailbox.message_status,
            detail != mailbox.details.end() ? detail->second
                                            : nlohmann::json{{"uid", uid}, {"htmlBody", "<p>body</p>"}});
    } else {
      response.status = 404;
    }
  }

  static void reply(httplib::Response& response, int status, const nlohmann::json& body) {
    response.status = status;
    response.set_content(body.dump(), "application/json");
  }

  LocalServer server_;
  std::mutex mutex_;
  std::map<std::string, Mailbox> mailboxes_;
};

}  // namespace orvanta::mail_watcher::testing
