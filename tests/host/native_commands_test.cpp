#include "host/native_commands.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvanta::host {
namespace {

using nlohmann::json;

// Answers each toast at once with `failure` (or success), or, while `holding`, keeps the answer
// for the test to give.
class RecordingToasts final : public AnsweredToasts {
 public:
  void show_answered(const mail_watcher::Toast& toast, std::function<void(const Status&)> answered) override {
    shown.push_back(toast);
    if (holding) return held.push_back(std::move(answered));
    answered(failure ? Status(Error{*failure}) : success());
  }
  std::vector<mail_watcher::Toast> shown;
  std::optional<std::string> failure;
  bool holding = false;
  std::vector<std::function<void(const Status&)>> held;
};

// Knows at once whether the service is there, or, while `unknown`, keeps the questions.
class FixedProbe final : public NotificationServiceProbe {
 public:
  void ask_present(std::function<void(bool present)> present) override {
    if (unknown) return questions.push_back(std::move(present));
    present(available);
  }
  bool available = true;
  bool unknown = false;
  std::vector<std::function<void(bool)>> questions;
};

// The page's HTTP scope as a release build's configuration writes it.
shell::core::UrlScope release_scope() {
  return std::move(shell::core::UrlScope::from_patterns(
                       {"https://mail.orvanta.example", "https://mail.orvanta.example/**",
                        "https://updates.orvanta.example", "https://updates.orvanta.example/**"},
                       shell::core::OriginRule::https_only))
      .value();
}

class NativeCommandsTest : public ::testing::Test {
 protected:
  shell::core::InvokeReply invoke(std::string_view command, const char* args) {
    return invoke(command, shell::core::InvokeArgs(json::parse(args)));
  }
  // The answer given at once; every command but the waiting ones answers at once.
  shell::core::InvokeReply invoke(std::string_view command, const shell::core::InvokeArgs& args) {
    answer_later(command, args);
    EXPECT_TRUE(answers_.size() == 1) << command << " answered " << answers_.size() << " times at once";
    return answers_.empty() ? shell::core::InvokeReply(Error{"no answer"}) : answers_.front();
  }
  // The answer as JSON text, or the error text.
  std::string answer(std::string_view command, const char* args) {
    auto reply = invoke(command, args);
    return reply ? reply->dump() : reply.error().message;
  }
  // Dispatches and keeps every answer, whenever it comes, in `answers_`.
  void answer_later(std::string_view command, const shell::core::InvokeArgs& args) {
    answers_.clear();
    dispatch_native_command(command, args, services_,
                            [this](const shell::core::InvokeReply& reply) { answers_.push_back(reply); });
  }
  std::vector<std::string> answer_texts() const {
    std::vector<std::string> texts;
    for (const auto& reply : answers_) texts.push_back(reply ? reply->dump() : reply.error().message);
    return texts;
  }

  std::vector<shell::core::InvokeReply> answers_;

  mail_watcher::Watcher watcher_;
  RecordingToasts toasts_;
  FixedProbe probe_;
  shell::core::UrlScope scope_ = release_scope();
  NativeCommandServices services_{watcher_, toasts_, probe_, scope_};
};

struct Row {
  const char* command;
  const char* args;
  const char* answer;
};

TEST_F(NativeCommandsTest, ArgumentsAreReadInOrderWithTheirErrorTexts) {
  const Row table[] = {
      {"watcher_set_unread", R"({"accountId":"a","count":-5})", "null"},
      {"watcher_set_unread", R"({"accountId":"a","count":0,"extra":1})", "null"},
      {"watcher_set_unread", R"({"accountId":"a","count":1.5})",
       "invalid args `count` for command `watcher_set_unread`: invalid type: floating point `1.5`, expected "
       "i64"},
      {"watcher_set_unread", R"({"accountId":"a","count":"3"})",
       R"(invalid args `count` for command `watcher_set_unread`: invalid type: string "3", expected i64)"},
      {"watcher_set_unread", R"({"accountId":"a","count":9223372036854775808})",
       "invalid args `count` for command `watcher_set_unread`: invalid value: integer `9223372036854775808`, "
       "expected i64"},
      {"watcher_set_unread", R"({"count":"3"})",
       "invalid args `accountId` for command `watcher_set_unread`: command watcher_set_unread missing "
       "required "
       "key accountId"},
      {"watcher_set_unread", R"({"AccountId":"a","count":1})",
       "invalid args `accountId` for command `watcher_set_unread`: command watcher_set_unread missing "
       "required "
       "key accountId"},
      {"watcher_clear_unread", R"({"accountId":7})",
       "invalid args `accountId` for command `watcher_clear_unread`: invalid type: integer `7`, expected a "
       "string"},
      {"watcher_clear_unread", R"(["a"])",
       "invalid args `accountId` for command `watcher_clear_unread`: command watcher_clear_unread missing "
       "required key accountId"},
      {"watcher_clear_unread", R"({"accountId":"a"})", "null"},
      {"watcher_clear_all_unread", "null", "null"},
      {"watcher_configure", "{}",
       "invalid args `config` for command `watcher_configure`: command watcher_configure missing required "
       "key "
       "config"},
      {"watcher_configure", R"({"config":["u",true,180]})",
       "invalid args `config` for command `watcher_configure`: invalid length 3, expected struct WatchConfig "
       "with 5 elements"},
      {"show_native_notification", R"({"payload":{"body":"b"}})",
       "invalid args `payload` for command `show_native_notification`: missing field `title`"},
      {"show_native_notification", R"({"payload":{"title":"t"}})",
       "invalid args `payload` for command `show_native_notification`: missing field `body`"},
      {"show_native_notification", R"({"payload":{"title":1,"body":"b"}})",
       "invalid args `payload` for command `show_native_notification`: invalid type: integer `1`, expected a "
       "string"},
      {"show_native_notification", R"({"payload":{"title":"t","body":"b","extra":["x"]}})",
       "invalid args `payload` for command `show_native_notification`: invalid type: sequence, expected a "
       "map"},
      {"show_native_notification", R"({"payload":["t"]})",
       "invalid args `payload` for command `show_native_notification`: invalid length 1, expected struct "
       "NativeNotificationRequest with 3 elements"},
      {"show_native_notification", R"({"payload":["t","b",null,4]})",
       "invalid args `payload` for command `show_native_notification`: invalid length 4, expected fewer "
       "elements in array"},
      {"show_native_notification", R"({"payload":"t"})",
       R"(invalid args `payload` for command `show_native_notification`: invalid type: string "t", expected struct NativeNotificationRequest)"},
      {"Watcher_poll_now", "{}", "Command Watcher_poll_now not found"},
      {"open_devtools", "{}", "Command open_devtools not found"},
  };
  for (const auto& row : table)
    EXPECT_EQ(answer(row.command, row.args), row.answer) << row.command << " " << row.args;
  EXPECT_TRUE(toasts_.shown.empty());
  EXPECT_FALSE(watcher_.take_poll_now_request());
}

TEST_F(NativeCommandsTest, ABytesPayloadNamesTheArgumentItLacks) {
  const shell::core::InvokeArgs bytes(std::vector<std::uint8_t>{1, 2, 3});
  const auto reply = invoke("watcher_configure", bytes);
  ASSERT_FALSE(reply);
  EXPECT_EQ(
      reply.error().message,
      "invalid args `config` for command `watcher_configure`: command watcher_configure expected a value for "
      "key config but the IPC call used a bytes payload");
  EXPECT_EQ(invoke("watcher_poll_now", bytes)->dump(), "null");
}

TEST_F(NativeCommandsTest, ConfigureStoresTheRecordAndAsksForAPoll) {
  EXPECT_EQ(answer("watcher_configure",
                   R"({"config":{"baseUrl":"https://mail.orvanta.example","enabled":true,"intervalSecs":180,
      "accounts":[{"accountId":"a","email":"a@m.test","token":"t"}]}})"),
            "null");
  const auto stored = watcher_.current_config();
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->base_url, "https://mail.orvanta.example");
  EXPECT_EQ(stored->accounts.at(0).token, "t");
  EXPECT_TRUE(watcher_.take_poll_now_request());

  // A refused configuration leaves the stored one in force and asks for no poll.
  EXPECT_NE(answer("watcher_configure", R"({"config":{"baseUrl":"https://other.test","enabled":true,
      "intervalSecs":180,"accounts":[{"accountId":"a","email":"a@m.test","token":"t","notify":null}]}})"),
            "null");
  EXPECT_EQ(watcher_.current_config(), stored);
  EXPECT_FALSE(watcher_.take_poll_now_request());

  EXPECT_EQ(answer("watcher_poll_now", "{}"), "null");
  EXPECT_TRUE(watcher_.take_poll_now_request());
}

// The page names the base URL and the watcher sends each account's token there: only an origin of the
// mail service's HTTP scope may receive it.
TEST_F(NativeCommandsTest, ConfigureLeavesOutAccountsWhoseBaseUrlIsOutsideTheServiceScope) {
  struct BaseUrl {
    std::string base_url;
    bool kept;
  };
  const BaseUrl release[] = {
      {"https://mail.orvanta.example", true},
      {"https://mail.orvanta.example/", true},
      {"https://mail.orvanta.example:443//", true},
      {"https://MAIL.Orvanta.example", true},
      {"https://mail.orvanta.example/api/../", true},
      {"https://updates.orvanta.example", true},  // the page's HTTP may reach it too
      {"https://mail.orvanta.example:8443", false},
      {"https://evil.example", false},
      {"https://mail.orvanta.example.evil.example", false},
      {"https://evilmail.orvanta.example", false},
      {"http://mail.orvanta.example", false},
      {"ftp://mail.orvanta.example", false},
      {"https://user:secret@mail.orvanta.example", false},
      {"https://mail.orvanta.example@evil.example", false},
      {"https://mail.orvanta.example:443@evil.example", false},
      {"https://evil.example\\@mail.orvanta.example", false},
      {"https://evil.example/https://mail.orvanta.example", false},
      {"https://evil.example?https://mail.orvanta.example", false},
      {"https://evil.example#https://mail.orvanta.example", false},
      {"https://evil.example/@mail.orvanta.example", false},
      {"//mail.orvanta.example", false},
      {"mail.orvanta.example", false},
      {"", false},
  };
  const BaseUrl development[] = {
      {"http://127.0.0.1:8731", true},  {"http://127.0.0.1:8731/", true}, {"http://127.0.0.1:8732", false},
      {"http://127.0.0.1", false},      {"http://localhost:8731", false}, {"https://127.0.0.1:8731", false},
      {"http://127.0.0.2:8731", false},
  };
  const auto check = [&](const BaseUrl& row) {
    SCOPED_TRACE(row.base_url);
    json config = {{"baseUrl", row.base_url},
                   {"enabled", true},
                   {"intervalSecs", 180u},
                   {"accounts",
                    {{{"accountId", "a"}, {"email", "a@m.test"}, {"token", "ta"}},
                     {{"accountId", "b"}, {"email", "b@m.test"}, {"token", "tb"}}}}};
    ::testing::internal::CaptureStderr();
    const auto reply = invoke("watcher_configure", shell::core::InvokeArgs(json{{"config", config}}));
    const std::string logged = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(reply) << reply.error().message;
    EXPECT_EQ(reply->dump(), "null");
    const auto stored = watcher_.current_config();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->base_url, row.base_url);
    EXPECT_EQ(stored->accounts.size(), row.kept ? 2u : 0u);
    EXPECT_EQ(logged, row.kept ? ""
                               : "orvanta: mail watcher leaves out account a: its base URL is outside the "
                                 "mail service's HTTP scope\n"
                                 "orvanta: mail watcher leaves out account b: its base URL is outside the "
                                 "mail service's HTTP scope\n");
    EXPECT_TRUE(watcher_.take_poll_now_request());
  };
  for (const auto& row : release) check(row);
  scope_ =
      std::move(shell::core::UrlScope::from_patterns({"http://127.0.0.1:8731", "http://127.0.0.1:8731/**"},
                                                     shell::core::OriginRule::https_or_loopback_http))
          .value();
  for (const auto& row : development) check(row);
}

TEST_F(NativeCommandsTest, NotificationPermissionFollowsTheNotificationService) {
  EXPECT_EQ(answer("notification_auth_status", R"({"anything":1})"), R"("authorized")");
  EXPECT_EQ(answer("request_notification_auth", "null"), R"("authorized")");
  probe_.available = false;
  EXPECT_EQ(answer("notification_auth_status", "{}"), R"("unavailable")");
  EXPECT_EQ(answer("request_notification_auth", "{}"), R"("unavailable")");
}

TEST_F(NativeCommandsTest, ShowNativeNotificationHandsTheToastOver) {
  EXPECT_EQ(answer("show_native_notification", R"({"payload":["T","B"]})"), "null");
  EXPECT_EQ(
      answer("show_native_notification", R"({"payload":{"title":"T","body":"B","extra":null,"sound":true}})"),
      "null");
  EXPECT_EQ(answer("show_native_notification", R"({"payload":{"title":"T","body":"B","extra":{}}})"), "null");
  EXPECT_EQ(answer("show_native_notification", R"({"payload":["T","B",{"n":1,"o":{"k":[true]}}]})"), "null");
  ASSERT_EQ(toasts_.shown.size(), 4u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(toasts_.shown[i].title, "T");
    EXPECT_EQ(toasts_.shown[i].body, "B");
    EXPECT_EQ(toasts_.shown[i].extra, json::object());
  }
  EXPECT_EQ(toasts_.shown[3].extra, json::parse(R"({"n":1,"o":{"k":[true]}})"));

  toasts_.failure = "Windows notifications not initialized";
  EXPECT_EQ(answer("show_native_notification", R"({"payload":["T","B"]})"),
            "Windows notifications not initialized");
}

// A toast's command answers once the notification service has said whether it took the toast, and
// the permission once the bus has said whether a service is there: not before, and once.
TEST_F(NativeCommandsTest, WaitingCommandsAnswerWhenTheirAnswerHasCome) {
  toasts_.holding = true;
  answer_later("show_native_notification", shell::core::InvokeArgs(json::parse(R"({"payload":["T","B"]})")));
  EXPECT_TRUE(answer_texts().empty());
  toasts_.held.at(0)(Error{"the notification service refused the notification"});
  EXPECT_EQ(answer_texts(), std::vector<std::string>{"the notification service refused the notification"});
  answer_later("show_native_notification", shell::core::InvokeArgs(json::parse(R"({"payload":["T","B"]})")));
  toasts_.held.at(1)(success());
  EXPECT_EQ(answer_texts(), std::vector<std::string>{"null"});

  probe_.unknown = true;
  answer_later("notification_auth_status", shell::core::InvokeArgs(json::object()));
  EXPECT_TRUE(answer_texts().empty());
  probe_.questions.at(0)(false);
  EXPECT_EQ(answer_texts(), std::vector<std::string>{R"("unavailable")"});
}

}  // namespace
}  // namespace orvanta::host
