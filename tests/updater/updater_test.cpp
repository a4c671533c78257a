#include "updater/updater.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "net/waited_http_get.hpp"
#include "shell/core/bridge_message.hpp"
#include "shell/core/url_scope.hpp"
#include "test_release.hpp"
#include "unprivileged_run.hpp"
#include "update_server.hpp"
#include "updater/executable_install.hpp"

namespace orvanta::updater {
namespace {

using testing::TempFolder;
using testing::UpdateServer;

const std::string kOldExecutable = "#!old executable 1.0.2\n";
const std::string kNewExecutable = std::string("\x7f" "ELF new executable 1.0.3\n") + std::string(4096, 'x');

std::string base64(const std::string& text) {
  return encode_base64(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

// What the update server offers in one case; each row changes the good release in one way.
struct Release {
  std::string version = "1.0.3";
  std::string platform = this_platform();
  std::string trusted_comment = "orvanta-mail 1.0.3 " + this_platform();
  std::string key = "test-update-key";
  bool legacy = false;
  std::function<std::string(std::string)> edit_signature = [](std::string text) { return text; };
  std::string served_package = kNewExecutable;
  std::string manifest_text;  // when set, served instead of the manifest
  int manifest_status = 200;
  int package_status = 200;
  enum class Route { in_origin, truncated, outside_origin, redirect_outside, redirect_in_origin } route =
      Route::in_origin;
};

enum class Outcome { installed, up_to_date, check_refused, install_refused };

struct Case {
  const char* name;
  std::function<void(Release&)> change;
  Outcome outcome;
  const char* error_part = "";  // part of the refusal's text
};

void PrintTo(const Case& row, std::ostream* out) { *out << row.name; }

std::string flip_one_byte(std::string bytes) {
  bytes[bytes.size() / 2] ^= 0x01;
  return bytes;
}

std::string replace_line(std::string text, int line_index, const std::string& line) {
  std::size_t begin = 0;
  for (int i = 0; i < line_index; ++i) begin = text.find('\n', begin) + 1;
  const std::size_t end = text.find('\n', begin);
  return text.replace(begin, end - begin, line);
}

const Case kCases[] = {
    // The releases that are installed: minisign's prehashed form, its legacy form, and a redirect that
    // stays inside the update origin.
    {"good", [](Release&) {}, Outcome::installed},
    {"good legacy signature", [](Release& r) { r.legacy = true; }, Outcome::installed},
    {"redirect inside the origin", [](Release& r) { r.route = Release::Route::redirect_in_origin; },
     Outcome::installed},

    // The package or its signature is not what the key signed.
    {"flipped byte in the package", [](Release& r) { r.served_package = flip_one_byte(kNewExecutable); },
     Outcome::install_refused, "does not match the package"},
    {"flipped byte, legacy signature",
     [](Release& r) {
       r.legacy = true;
       r.served_package = flip_one_byte(kNewExecutable);
     },
     Outcome::install_refused, "does not match the package"},
    {"signed with another key", [](Release& r) { r.key = "other-test-key"; }, Outcome::install_refused,
     "signed with another key"},
    {"edited trusted comment",
     [](Release& r) {
       r.edit_signature = [](std::string text) {
         return replace_line(std::move(text), 2, "trusted comment: orvanta-mail 1.0.3 " + this_platform() + " ");
       };
     },
     Outcome::install_refused, "trusted comment does not match"},
    {"unknown algorithm tag",
     [](Release& r) {
       r.edit_signature = [](std::string text) {
         // The tag is the first two bytes of the second line; "Rk" turns "ED" into "FD".
         const std::size_t line = text.find_first_of("\n") + 1;
         return text.replace(line, 2, "Rk");
       };
     },
     Outcome::install_refused, "unknown algorithm"},

    // Rightly signed, but for something else: the trusted comment names the program, version, platform.
    {"comment names another program",
     [](Release& r) { r.trusted_comment = "other-mail 1.0.3 " + this_platform(); }, Outcome::install_refused,
     "not \"orvanta-mail 1.0.3"},
    {"comment names another version",
     [](Release& r) { r.trusted_comment = "orvanta-mail 1.0.4 " + this_platform(); }, Outcome::install_refused,
     "not \"orvanta-mail 1.0.3"},
    {"comment names another platform",
     [](Release& r) { r.trusted_comment = "orvanta-mail 1.0.3 windows-x86_64"; }, Outcome::install_refused,
     "not \"orvanta-mail 1.0.3"},

    // Not an update: never the same version again, never back.
    {"same version", [](Release& r) { r.version = "1.0.2"; }, Outcome::up_to_date},
    {"lower version", [](Release& r) { r.version = "1.0.1"; }, Outcome::up_to_date},
    {"lower version with a longer number", [](Release& r) { r.version = "0.99.100"; }, Outcome::up_to_date},

    // The manifest cannot be used.
    {"no package for this platform", [](Release& r) { r.platform = "windows-x86_64"; }, Outcome::check_refused,
     "no package for"},
    {"manifest HTTP 404", [](Release& r) { r.manifest_status = 404; }, Outcome::check_refused, "HTTP 404"},
    {"manifest HTTP 500", [](Release& r) { r.manifest_status = 500; }, Outcome::check_refused, "HTTP 500"},
    {"bad JSON", [](Release& r) { r.manifest_text = "{\"version\": \"1.0.3\","; }, Outcome::check_refused,
     "not JSON"},
    {"version not a release number", [](Release& r) { r.version = "1.0.3-beta"; }, Outcome::check_refused,
     "not MAJOR.MINOR.PATCH"},

    // The package cannot be had whole, or only from elsewhere.
    {"package HTTP 404", [](Release& r) { r.package_status = 404; }, Outcome::install_refused, "HTTP 404"},
    {"truncated package", [](Release& r) { r.route = Release::Route::truncated; }, Outcome::install_refused,
     "cannot download"},
    {"package URL outside the origin", [](Release& r) { r.route = Release::Route::outside_origin; },
     Outcome::install_refused, "url not allowed"},
    {"redirect outside the origin", [](Release& r) { r.route = Release::Route::redirect_outside; },
     Outcome::install_refused, "url not allowed"},
};

class UpdaterCase : public ::testing::TestWithParam<Case> {};

TEST_P(UpdaterCase, InstallsOnlyWhatTheKeySignedForThisProgramVersionAndPlatform) {
  const Case& row = GetParam();
  Release release;
  row.change(release);

  TempFolder folder;
  const auto executable = folder.path() / "orvanta-mail";
  testing::write_file(executable, kOldExecutable);
  ::chmod(executable.c_str(), 0755);
  const auto signed_package = folder.path() / "signed-package";
  testing::write_file(signed_package, kNewExecutable);
  const std::string signature = release.edit_signature(
      testing::minisign_signature(signed_package, release.key, release.trusted_comment, release.legacy));

  UpdateServer server;
  UpdateServer elsewhere;  // another origin: nothing may ever be asked of it
  elsewhere.serve("/desktop/package", release.served_package);

  std::string package_url = server.origin() + "/desktop/package";
  using Route = Release::Route;
  if (release.route == Route::outside_origin) package_url = elsewhere.origin() + "/desktop/package";
  if (release.route == Route::redirect_outside || release.route == Route::redirect_in_origin) {
    package_url = server.origin() + "/desktop/moved";
    const std::string target =
        (release.route == Route::redirect_outside ? elsewhere.origin() : server.origin()) + "/desktop/package";
    server.route("/desktop/moved", [target](const httplib::Request&, httplib::Response& response) {
      response.set_redirect(target, 302);
    });
  }
  server.route("/desktop/package", [&](const httplib::Request&, httplib::Response& response) {
    response.status = release.package_status;
    if (release.route == Route::truncated) {
      // Promises the whole package, sends half, then drops the connection.
      const std::string bytes = release.served_package;
      response.set_content_provider(bytes.size(), "application/octet-stream",
                                    [bytes](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                      if (offset > 0) return false;
                                      sink.write(bytes.data(), bytes.size() / 2);
                                      return true;
                                    });
      return;
    }
    response.set_content(release.served_package, "application/octet-stream");
  });
  const nlohmann::json manifest = {
      {"version", release.version},
      {"notes", "Faster start."},
      {"date", "2026-12-01T12:00:00Z"},
      {"platforms", {{release.platform, {{"url", package_url}, {"signature", base64(signature)}}}}}};
  server.route("/desktop/latest.json", [&](const httplib::Request&, httplib::Response& response) {
    response.status = release.manifest_status;
    response.set_content(release.manifest_text.empty() ? manifest.dump() : release.manifest_text,
                         "application/json");
  });

  auto origin = UrlScope::from_patterns({server.origin(), server.origin() + "/**"},
                                        OriginRule::https_or_loopback_http);
  ASSERT_TRUE(origin) << origin.error().message;
  const UrlScope update_origin = std::move(origin).value();
  auto key = read_minisign_public_key(testing::read_file(testing::test_key_path("test-update-key", ".pub")));
  ASSERT_TRUE(key) << key.error().message;
  Updater updater(UpdaterSettings{"orvanta-mail", {1, 0, 2}, this_platform(),
                                  server.origin() + "/desktop/latest.json", *key, executable},
                  [&update_origin](std::string url, std::size_t max_body) {
                    return net::get_and_wait(std::move(url),
                                             [&update_origin](std::string_view hop) { return update_origin.allows(hop); },
                                             max_body, std::chrono::seconds(60));
                  });

  auto found = updater.check();
  if (row.outcome == Outcome::check_refused) {
    ASSERT_FALSE(found);
    EXPECT_NE(found.error().message.find(row.error_part), std::string::npos) << found.error().message;
  } else {
    ASSERT_TRUE(found) << found.error().message;
    if (row.outcome == Outcome::up_to_date) {
      EXPECT_FALSE(found->has_value());
      // Even asked directly, an offered older or equal version is not installed.
      EXPECT_FALSE(updater.download_and_install(release.version));
    } else {
      ASSERT_TRUE(found->has_value());
      EXPECT_EQ((*found)->version, "1.0.3");
      EXPECT_EQ((*found)->current_version, "1.0.2");
      EXPECT_EQ((*found)->body, "Faster start.");
      EXPECT_TRUE((*found)->installable);
      const Status installed = updater.download_and_install("1.0.3");
      if (row.outcome == Outcome::installed) {
        EXPECT_TRUE(installed) << installed.error().message;
      } else {
        ASSERT_FALSE(installed);
        EXPECT_NE(installed.error().message.find(row.error_part), std::string::npos) << installed.error().message;
      }
    }
  }

  const std::string now = testing::read_file(executable);
  if (row.outcome == Outcome::installed) {
    EXPECT_EQ(now, kNewExecutable);
    struct stat after{};
    ASSERT_EQ(::stat(executable.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode & 07777, 0755u);
  } else {
    EXPECT_EQ(now, kOldExecutable) << "the executable changed although the update was refused";
  }
  // Only the executable and the test's own files remain: no half-written update is left behind.
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"orvanta-mail", "signed-package", "signed-package.minisig"}));
  EXPECT_EQ(elsewhere.requests(), 0) << "a request left the update origin";
}

INSTANTIATE_TEST_SUITE_P(Releases, UpdaterCase, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& row) {
                           std::string name = row.param.name;
                           for (char& c : name) {
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name;
                         });

// A copy in a folder its user cannot write: the check still names the release, but says that this copy
// cannot install it, and an install asked for anyway is refused with the text the page knows before
// the package is fetched.
TEST(Updater, ACopyInAFolderItCannotWriteIsToldSoAndDownloadsNothing) {
  TempFolder folder;
  const auto executable = folder.path() / "orvanta-mail";
  testing::write_file(executable, kOldExecutable);
  ::chmod(executable.c_str(), 0755);
  const auto signed_package = folder.path() / "signed-package";
  testing::write_file(signed_package, kNewExecutable);
  const std::string signature = testing::minisign_signature(signed_package, "test-update-key",
                                                            "orvanta-mail 1.0.3 " + this_platform(), false);
  auto key = read_minisign_public_key(testing::read_file(testing::test_key_path("test-update-key", ".pub")));
  ASSERT_TRUE(key) << key.error().message;
  ::chmod(folder.path().c_str(), 0555);

  const std::string outcome = testing::run_unprivileged([&] {
    UpdateServer server;
    server.serve("/desktop/package", kNewExecutable);
    const nlohmann::json manifest = {
        {"version", "1.0.3"},
        {"platforms",
         {{this_platform(),
           {{"url", server.origin() + "/desktop/package"}, {"signature", base64(signature)}}}}}};
    server.serve("/desktop/latest.json", manifest.dump(), "application/json");
    Updater updater(UpdaterSettings{"orvanta-mail", {1, 0, 2}, this_platform(),
                                    server.origin() + "/desktop/latest.json", *key, executable},
                    [](std::string url, std::size_t max_body) {
                      return net::get_and_wait(
                          std::move(url), [](std::string_view) { return true; }, max_body,
                          std::chrono::seconds(60));
                    });
    auto found = updater.check();
    if (!found) return "check failed: " + found.error().message;
    if (!found->has_value()) return std::string("up to date");
    const Status installed = updater.download_and_install("1.0.3");
    return (*found)->version + ((*found)->installable ? " installable; " : " not installable; ") +
           (installed ? std::string("installed") : installed.error().message) + "; requests " +
           std::to_string(server.requests());
  });

  // The one request is the manifest's.
  EXPECT_EQ(outcome, "1.0.3 not installable; " + std::string(kFolderNotWritable) + "; requests 1");
  EXPECT_EQ(testing::read_file(executable), kOldExecutable);
}

}  // namespace
}  // namespace orvanta::updater
