#include "updater/update_failure.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

namespace orvanta::updater {
namespace {

// The page gets a code and values it can put in a translated text: nothing a server could have
// written in a language of its own, nor anything long enough to fill the window.
TEST(UpdateFailure, CarriesTheCodeAndSmallCleanedValues) {
  struct Row {
    const char* name;
    std::string value;
    std::string carried;
  };
  const Row rows[] = {
      {"a status", "404", "404"},
      {"a version", "1.0.3", "1.0.3"},
      {"words and marks go", "HTTP/1.1 404: Not Found\r\n<b>", "HTTP1.1404NotFoundb"},
      {"a NUL and what follows it", std::string("1.0.3\0 is safe", 14), "1.0.3issafe"},
      {"a right-to-left override",
       "\xE2\x80\xAE"
       "exe.etadpu",
       "exe.etadpu"},
      {"capped", std::string(900'000, '9'), std::string(kMaxFailureValueLength, '9')},
  };
  for (const auto& row : rows) {
    const Error error = update_failure(failure::kDownloadHttp, {{"status", row.value}});
    const auto carried = nlohmann::json::parse(error.message);
    EXPECT_EQ(carried, (nlohmann::json{{"code", "download-http"}, {"status", row.carried}})) << row.name;
    EXPECT_EQ(failure_code(error), "download-http") << row.name;
  }
  EXPECT_EQ(failure_code(Error{"cannot reach the update server"}), "");
  EXPECT_EQ(failure_code(Error{R"({"code": 7})"}), "");
}

}  // namespace
}  // namespace orvanta::updater
