/*
 * Drives an update from end to end against HTTP servers on the local machine: a manifest is
 * checked, a package is fetched and verified, and the executable in a temporary folder is replaced
 * or left alone. A table of releases, each derived from one good release, runs through a single
 * test body that afterwards also inspects the folder and the servers. The remaining tests cover
 * what the table does not: checks that join a running one, a cancelled download and a folder
 * without write permission. Signatures are made by the minisign tool, so it must be on the path of
 * the machine that runs them.
 */
#include "updater/updater.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "shell/core/base64.hpp"
#include "shell/core/url_scope.hpp"
#include "test_release.hpp"
#include "unprivileged_run.hpp"
#include "update_server.hpp"
#include "updater/executable_install.hpp"
#include "updater/update_failure.hpp"

namespace orvanta::updater {
namespace {

using testing::TempFolder;
using testing::UpdateServer;

const std::string kOldExecutable = "#!old executable 1.0.2\n";

// A program that answers --version as the real one does, and is as large as a few pages.
std::string program_saying(const std::string& version) {
  // The filler sits behind a "#", so the shell skips it and the script still runs. At a little
  // over 4 KiB the program stays well below the 64 KiB test bound.
  return "#!/bin/sh\necho 'Orvanta Mail " + version + "'\n# " + std::string(4096, 'x') + "\n";
}
const std::string kNewExecutable = program_saying("1.0.3");

std::string base64(const std::string& text) {
  return shell::core::encode_base64(
      std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

// What the update server offers in one case; each row changes the good release in one way.
struct Release {
  std::string version = "1.0.3";
  std::string platform = this_platform();
  // Spelled out apart from version and platform, so a row can make the signed comment and the
  // manifest disagree by changing only one of them.
  std::string trusted_comment = "orvanta-mail 1.0.3 " + this_platform();
  std::string key = "test-update-key";
  bool legacy = false;
  // Applied to the finished signature text, after signing, so it can stand for damage that the
  // signing tool itself would never produce.
  std::function<std::string(std::string)> edit_signature = [](std::string text) { return text; };
  std::string package = kNewExecutable;  // what is signed and served
  std::string served_package;            // when set, served instead
  // An entry here under the release's own platform takes the place of the good entry; entries for
  // other platforms are served beside it.
  nlohmann::json other_platforms = nlohmann::json::object();
  std::string manifest_text;  // when set, served instead of the manifest
  int manifest_status = 200;
  int package_status = 200;
  std::string notes = "Faster start.";
  std::string notes_comment = "orvanta-mail 1.0.3 notes";  // empty: the notes are not signed
  std::string date = "2026-12-01T12:00:00Z";
  mode_t old_mode = 0755;
  // Steers three places in the test body: the package address written to the manifest, the
  // package's handler and the manifest's handler.
  enum class Route {
    in_origin,
    truncated,
    outside_origin,
    redirect_outside,
    redirect_in_origin,
    endless,
    announced_too_large,
    stalling,
    dripping_manifest
  } route = Route::in_origin;
};

// Names the step at which a row ends. With up_to_date the check succeeds but offers nothing; with
// install_refused the check offers the release and only the install fails.
enum class Outcome { installed, up_to_date, check_refused, install_refused };

struct Case {
  const char* name;
  // Gets a freshly built good release and edits it in place before anything is signed or served.
  std::function<void(Release&)> change;
  Outcome outcome;
  std::string_view failure = "";  // the refusal's code
  // The notes and the date that the check should report; they are compared only in rows where it
  // offers a release.
  std::string body = "Faster start.";
  std::string date = "2026-12-01T12:00:00Z";
};

// GoogleTest finds this by argument-dependent lookup; without it a failing row would be printed as
// the raw bytes of the struct.
void PrintTo(const Case& row, std::ostream* out) { *out << row.name; }

// The length stays the same. In the new program the middle byte lies in the filler, where "x"
// becomes "y": the script would still run and report 1.0.3, so only the signature can tell it
// apart.
std::string flip_one_byte(std::string bytes) {
  bytes[bytes.size() / 2] ^= 0x01;
  return bytes;
}

std::string replace_line(std::string text, int line_index, const std::string& line) {
  std::size_t begin = 0;
  // Each turn moves begin just past the next newline, so index 2 lands on the third line. The text
  // must hold at least that many lines; the newline that ends the replaced line is kept.
  for (int i = 0; i < line_index; ++i) begin = text.find('\n', begin) + 1;
  const std::size_t end = text.find('\n', begin);
  return text.replace(begin, end - begin, line);
}

// The test's bound on a package: a few times the good one.
constexpr std::uint64_t kTestPackageBound = 64 * 1024;

// A row's name must stay unique after the suite turns its spaces and marks into underscores,
// because GoogleTest does not accept two parameterized tests of one name.
const Case kCases[] = {
    // The releases that are installed: a redirect that stays inside the update origin, and a manifest
    // whose entry for another platform this build could not use.
    {"good", [](Release&) {}, Outcome::installed},
    {"redirect inside the origin", [](Release& r) { r.route = Release::Route::redirect_in_origin; },
     Outcome::installed},
    {"another platform's entry is malformed",
     [](Release& r) {
       // The good entry for this platform is still added beside these two, so the row passes only
       // if the check leaves entries it does not need unjudged.
       r.other_platforms = {{"windows-x86_64", 42}, {"linux-riscv64", {{"url", 7}}}};
     },
     Outcome::installed},
    {"set-user-ID and set-group-ID bits are not copied", [](Release& r) { r.old_mode = 06755; },
     Outcome::installed},

    // What the check shows of the unsigned manifest: notes only when the key signed them for this
    // release, cleaned; a date only in the releases' own form.
    {"notes cleaned of control and reordering characters",
     [](Release& r) {
       // The bell and the reordering character vanish, while the tab ends up as a space between
       // the words. The literal is split because the "e" of "exe" is a hex digit and would
       // otherwise be read as part of the escape before it.
       r.notes =
           "Faster\x07 start.\t\xE2\x80\xAE"
           "exe.etadpu";
     },
     Outcome::installed, "", "Faster start. exe.etadpu"},
    {"notes not signed", [](Release& r) { r.notes_comment = ""; }, Outcome::installed, "", ""},
    {"notes signed for another version", [](Release& r) { r.notes_comment = "orvanta-mail 1.0.4 notes"; },
     Outcome::installed, "", ""},
    {"notes capped", [](Release& r) { r.notes = std::string(5000, 'n'); }, Outcome::installed, "",
     std::string(1000, 'n') + "…"},
    {"date in another form", [](Release& r) { r.date = "1 December \xE2\x80\xAE 2026"; }, Outcome::installed,
     "", "Faster start.", ""},

    // The package or its signature is not what the key signed.
    {"flipped byte in the package", [](Release& r) { r.served_package = flip_one_byte(kNewExecutable); },
     Outcome::install_refused, failure::kSignatureInvalid},
    {"legacy signature: the whole file would have to be held", [](Release& r) { r.legacy = true; },
     Outcome::install_refused, failure::kSignatureInvalid},
    {"signed with another key", [](Release& r) { r.key = "other-test-key"; }, Outcome::install_refused,
     failure::kSignatureInvalid},
    {"edited trusted comment",
     [](Release& r) {
       r.edit_signature = [](std::string text) {
         return replace_line(std::move(text), 2,
                             "trusted comment: orvanta-mail 1.0.3 " + this_platform() + " ");
       };
     },
     Outcome::install_refused, failure::kSignatureInvalid},
    {"unknown algorithm tag",
     [](Release& r) {
       r.edit_signature = [](std::string text) {
         // The tag is the first two bytes of the second line; "Rk" turns "ED" into "FD".
         const std::size_t line = text.find_first_of("\n") + 1;
         // Two base64 characters hold 12 bits: the first byte and the upper half of the second.
         // "RU" and "Rk" agree in the last four of them, so only the first letter of the tag
         // changes and the key number and signature behind it stay intact.
         return text.replace(line, 2, "Rk");
       };
     },
     Outcome::install_refused, failure::kSignatureInvalid},

    // Rightly signed, but for something else: the trusted comment names the program, version, platform.
    {"comment names another program",
     [](Release& r) { r.trusted_comment = "other-mail 1.0.3 " + this_platform(); }, Outcome::install_refused,
     failure::kSignatureInvalid},
    {"comment names another version",
     [](Release& r) { r.trusted_comment = "orvanta-mail 1.0.4 " + this_platform(); },
     Outcome::install_refused, failure::kSignatureInvalid},
    {"comment names another platform",
     [](Release& r) { r.trusted_comment = "orvanta-mail 1.0.3 windows-x86_64"; }, Outcome::install_refused,
     failure::kSignatureInvalid},
    // Rightly signed for this release, but the program itself says it is another version.
    {"program reports another version", [](Release& r) { r.package = program_saying("1.0.4"); },
     Outcome::install_refused, failure::kVersionMismatch},

    // Not an update: never the same version again, never back.
    {"same version", [](Release& r) { r.version = "1.0.2"; }, Outcome::up_to_date},
    {"lower version", [](Release& r) { r.version = "1.0.1"; }, Outcome::up_to_date},
    {"lower version with a longer number", [](Release& r) { r.version = "0.99.100"; }, Outcome::up_to_date},

    // The manifest cannot be used.
    {"no package for this platform", [](Release& r) { r.platform = "windows-x86_64"; },
     Outcome::check_refused, failure::kNoPackage},
    {"this platform's entry malformed",
     [](Release& r) {
       // Filed under this platform's own name, so the test body finds the entry present and does
       // not add the good one.
       r.other_platforms = {{this_platform(), {{"url", "x"}, {"signature", "not base64!"}}}};
     },
     Outcome::check_refused, failure::kManifestInvalid},
    {"manifest HTTP 404", [](Release& r) { r.manifest_status = 404; }, Outcome::check_refused,
     failure::kManifestHttp},
    {"manifest HTTP 500", [](Release& r) { r.manifest_status = 500; }, Outcome::check_refused,
     failure::kManifestHttp},
    {"bad JSON", [](Release& r) { r.manifest_text = "{\"version\": \"1.0.3\","; }, Outcome::check_refused,
     failure::kManifestInvalid},
    {"version not a release number", [](Release& r) { r.version = "1.0.3-beta"; }, Outcome::check_refused,
     failure::kManifestInvalid},
    {"manifest dripped slower than its bound",
     [](Release& r) { r.route = Release::Route::dripping_manifest; }, Outcome::check_refused,
     failure::kServerUnreachable},

    // The package cannot be had whole, or only from elsewhere, or is too large.
    {"package HTTP 404", [](Release& r) { r.package_status = 404; }, Outcome::install_refused,
     failure::kDownloadHttp},
    {"truncated package", [](Release& r) { r.route = Release::Route::truncated; }, Outcome::install_refused,
     failure::kDownloadInterrupted},
    {"package URL outside the origin", [](Release& r) { r.route = Release::Route::outside_origin; },
     Outcome::install_refused, failure::kPackageUrlRefused},
    {"redirect outside the origin", [](Release& r) { r.route = Release::Route::redirect_outside; },
     Outcome::install_refused, failure::kPackageUrlRefused},
    {"announced length over the bound", [](Release& r) { r.route = Release::Route::announced_too_large; },
     Outcome::install_refused, failure::kPackageTooLarge},
    {"endless package without a length", [](Release& r) { r.route = Release::Route::endless; },
     Outcome::install_refused, failure::kPackageTooLarge},
    {"package stalls", [](Release& r) { r.route = Release::Route::stalling; }, Outcome::install_refused,
     failure::kDownloadStalled},
};

// Settings for a test: the test keys, the origin of `server`, short bounds.
UpdaterSettings test_settings(const UpdateServer& server, const std::filesystem::path& executable,
                              std::function<bool(std::string_view)> allow) {
  // The updater trusts this key in every case; a row that names another key changes only who signs
  // the package.
  auto key = read_minisign_public_key(testing::read_file(testing::test_key_path("test-update-key", ".pub")));
  if (!key) throw std::runtime_error(key.error().message);
  // The bounds are set against the server's timings: a dripped manifest takes 60 pieces of 100 ms,
  // 6 seconds against a deadline of 2, and a stalled package pauses for 3 seconds against a stall
  // bound of 1. Change one side only with the other in view.
  return UpdaterSettings{.program = "orvanta-mail",
                         .product_name = "Orvanta Mail",
                         .running_version = {1, 0, 2},
                         .platform = this_platform(),
                         .manifest_url = server.origin() + "/desktop/latest.json",
                         .key = *key,
                         .executable = executable,
                         .allow = std::move(allow),
                         .manifest_deadline = std::chrono::seconds(2),
                         .max_package_bytes = kTestPackageBound,
                         .stall = std::chrono::seconds(1)};
}

std::string signature_of(const std::string& bytes, const std::string& key, const std::string& comment,
                         bool legacy) {
  // The minisign tool works on files, so the bytes pass through a scratch folder. It is removed on
  // return, after the signature text has been read into the result.
  TempFolder folder;
  const auto file = folder.path() / "signed";
  testing::write_file(file, bytes);
  return testing::minisign_signature(file, key, comment, legacy);
}

// Sends `piece` every 100 ms for `pieces` times, then ends; no length is announced.
void drip(httplib::Response& response, std::string piece, int pieces, const char* type) {
  response.set_chunked_content_provider(
      type, [piece, pieces, sent = 0](std::size_t, httplib::DataSink& sink) mutable {
        // The library calls this again and again until done() is called, so the count lives in the
        // lambda's own copy of sent. The lambda must be mutable for that.
        if (sent++ == pieces) {
          sink.done();
          return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        // A failed write returns false and ends the stream, so a client that has hung up does not
        // keep the server busy for the remaining pieces.
        return sink.write(piece.data(), piece.size());
      });
}

class UpdaterCase : public ::testing::TestWithParam<Case> {};

// Serves one release, checks for it and, where the row gets that far, installs it. The checks at
// the end run for every outcome that gets past the assertions: an executable that was not updated
// must hold its old bytes, the folder must hold nothing else, and the second server must not have
// been asked.
TEST_P(UpdaterCase, InstallsOnlyWhatTheKeySignedForThisProgramVersionAndPlatform) {
  const Case& row = GetParam();
  Release release;
  row.change(release);
  const std::string served = release.served_package.empty() ? release.package : release.served_package;

  TempFolder folder;
  const auto executable = folder.path() / "orvanta-mail";
  testing::write_file(executable, kOldExecutable);
  ::chmod(executable.c_str(), release.old_mode);
  // The signature is always made over release.package, not over what is served; the row with the
  // flipped byte rests on that difference.
  const std::string signature = release.edit_signature(
      signature_of(release.package, release.key, release.trusted_comment, release.legacy));

  UpdateServer server;
  UpdateServer elsewhere;  // another origin: nothing may ever be asked of it
  // It offers the same bytes at the same path, so the signature would fit them. Only the rule
  // about the origin can refuse them.
  elsewhere.serve("/desktop/package", served);

  std::string package_url = server.origin() + "/desktop/package";
  using Route = Release::Route;
  if (release.route == Route::outside_origin) package_url = elsewhere.origin() + "/desktop/package";
  if (release.route == Route::redirect_outside || release.route == Route::redirect_in_origin) {
    // Both redirect rows start at an address inside the update origin, so the first request is
    // allowed and only the target decides the outcome.
    package_url = server.origin() + "/desktop/moved";
    const std::string target =
        (release.route == Route::redirect_outside ? elsewhere.origin() : server.origin()) +
        "/desktop/package";
    server.route("/desktop/moved", [target](const httplib::Request&, httplib::Response& response) {
      response.set_redirect(target, 302);
    });
  }
  std::vector<std::string> package_encodings;
  server.route("/desktop/package", [&](const httplib::Request& request, httplib::Response& response) {
    package_encodings.push_back(request.get_header_value("Accept-Encoding"));
    // A status of 404 still goes out with the good package as its body, so the install has to
    // refuse it by the status and not by the content.
    response.status = release.package_status;
    if (release.route == Route::truncated) {
      // Promises the whole package, sends half, then drops the connection.
      response.set_content_provider(served.size(), "application/octet-stream",
                                    [served](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                      // The first call comes with offset 0 and sends half. The
                                      // next one finds the offset moved on and returns false,
                                      // which closes the connection short of the announced length.
                                      if (offset > 0) return false;
                                      sink.write(served.data(), served.size() / 2);
                                      return true;
                                    });
      return;
    }
    if (release.route == Route::announced_too_large) {
      // Announces a gigabyte, then sends a little and waits: only the announcement can refuse it in time.
      response.set_content_provider(std::size_t{1} << 30, "application/octet-stream",
                                    [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                      // The pause is longer than the stall bound, so an updater
                                      // that overlooked the announced length would fail with the
                                      // code for a stall and not with the one this row expects.
                                      if (offset > 0) {
                                        std::this_thread::sleep_for(std::chrono::seconds(3));
                                        return false;
                                      }
                                      return sink.write("#!", 2);
                                    });
      return;
    }
    // Pieces of 16 KiB reach the 64 KiB bound with the fourth and pass it with the fifth, about
    // half a second in. They come every 100 ms, so the stall bound does not cut in first.
    if (release.route == Route::endless)
      return drip(response, std::string(16 * 1024, 'e'), 1000, "application/octet-stream");
    if (release.route == Route::stalling) {
      // A first piece, then nothing for longer than the stall bound.
      response.set_chunked_content_provider("application/octet-stream",
                                            [sent = false](std::size_t, httplib::DataSink& sink) mutable {
                                              // std::exchange returns the old value: false on the
                                              // first call, which sends the two bytes, and true on
                                              // the next, which goes on to the pause.
                                              if (!std::exchange(sent, true)) return sink.write("#!", 2);
                                              std::this_thread::sleep_for(std::chrono::seconds(3));
                                              return false;
                                            });
      return;
    }
    response.set_content(served, "application/octet-stream");
  });
  nlohmann::json platforms = release.other_platforms;
  // Filed under release.platform, which one row sets to a foreign platform; the manifest then has
  // a good entry, but none this build can use.
  if (!platforms.contains(release.platform)) {
    // A signature file is text of several lines, so the manifest carries it as base64.
    platforms[release.platform] = {{"url", package_url}, {"signature", base64(signature)}};
  }
  nlohmann::json manifest = {{"version", release.version},
                             {"notes", release.notes},
                             {"date", release.date},
                             {"platforms", platforms}};
  // With an empty comment the manifest has no notesSignature at all, which is how a row offers
  // unsigned notes.
  if (!release.notes_comment.empty()) {
    // Signed with the trusted key whatever release.key and release.legacy say, so the rows that
    // spoil the package's signature still expect the notes to be shown.
    manifest["notesSignature"] =
        base64(signature_of(release.notes, "test-update-key", release.notes_comment, false));
  }
  server.route("/desktop/latest.json", [&](const httplib::Request&, httplib::Response& response) {
    response.status = release.manifest_status;
    // Blanks are legal before a JSON value, so nothing received so far is an error, and the pieces
    // come steadily. Only a limit on the whole request can end this.
    if (release.route == Route::dripping_manifest) return drip(response, " ", 60, "application/json");
    response.set_content(release.manifest_text.empty() ? manifest.dump() : release.manifest_text,
                         "application/json");
  });

  // One pattern is for the origin itself and one for everything below it. The second server shares
  // the host but not the port, which makes it another origin.
  auto origin = shell::core::UrlScope::from_patterns({server.origin(), server.origin() + "/**"},
                                                     shell::core::OriginRule::https_or_loopback_http);
  ASSERT_TRUE(origin) << origin.error().message;
  const shell::core::UrlScope update_origin = std::move(origin).value();
  // The lambda holds update_origin by reference, so the scope is declared before the updater and
  // outlives it.
  Updater updater(test_settings(
      server, executable, [&update_origin](std::string_view hop) { return update_origin.allows(hop); }));

  // The result has two layers: the outer one tells whether the check worked, the inner one whether
  // it found a newer release.
  auto found = updater.check();
  if (row.outcome == Outcome::check_refused) {
    ASSERT_FALSE(found);
    EXPECT_EQ(failure_code(found.error()), row.failure) << found.error().message;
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
      EXPECT_EQ((*found)->body, row.body);
      EXPECT_EQ((*found)->date, row.date);
      EXPECT_TRUE((*found)->installable);
      const Status installed = updater.download_and_install("1.0.3");
      if (row.outcome == Outcome::installed) {
        EXPECT_TRUE(installed) << installed.error().message;
      } else {
        ASSERT_FALSE(installed);
        EXPECT_EQ(failure_code(installed.error()), row.failure) << installed.error().message;
      }
    }
  }

  const std::string now = testing::read_file(executable);
  if (row.outcome == Outcome::installed) {
    EXPECT_EQ(now, kNewExecutable);
    struct stat after {};
    ASSERT_EQ(::stat(executable.c_str(), &after), 0);
    // Both old modes lead here: 0755 is kept as it is, and 06755 loses its 06000 bits.
    EXPECT_EQ(after.st_mode & 07777, 0755u);
  } else {
    EXPECT_EQ(now, kOldExecutable) << "the executable changed although the update was refused";
  }
  // Only the executable remains: no half-written update is left behind.
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    names.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(names, (std::vector<std::string>{"orvanta-mail"}));
  // The other server counts requests to its package route, so a request that was sent and whose
  // answer was then thrown away would show up here too.
  EXPECT_EQ(elsewhere.requests(), 0) << "a request left the update origin";
  // The handler noted the header of each package request. "identity" asks for the bytes
  // uncompressed, so sizes on the wire are sizes of the package itself.
  for (const auto& encoding : package_encodings) EXPECT_EQ(encoding, "identity");
}

INSTANTIATE_TEST_SUITE_P(Releases, UpdaterCase, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& row) {
                           std::string name = row.param.name;
                           for (char& c : name) {
                             // Names of parameterized tests may hold only letters, digits and
                             // underscores: "bad JSON" becomes "bad_JSON". The cast is needed
                             // because isalnum is undefined for negative char values.
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name;
                         });

// A server that holds the manifest until the test lets it go.
struct HeldManifest {
  std::mutex mutex;
  // Serves both directions: the handler announces through it that a request has come in, and the
  // test announces that the answer may go out. Each wait has its own condition, so waking the
  // wrong side does no harm.
  std::condition_variable changed;
  bool released = false;
  int asked = 0;
};

// The manifest of release 1.0.3 for this platform alone, its package at "/desktop/package".
void serve_release_1_0_3(UpdateServer& server, const std::string& signature) {
  // It has neither notes nor a date, so a check must also cope with a manifest that leaves them
  // out.
  const nlohmann::json manifest = {
      {"version", "1.0.3"},
      {"platforms",
       {{this_platform(),
         {{"url", server.origin() + "/desktop/package"}, {"signature", base64(signature)}}}}}};
  server.serve("/desktop/latest.json", manifest.dump(), "application/json");
}

// Checks asked for while one runs join it: one request, one answer for all.
TEST(Updater, ChecksAskedForWhileOneRunsJoinIt) {
  TempFolder folder;
  const auto executable = folder.path() / "orvanta-mail";
  testing::write_file(executable, kOldExecutable);
  UpdateServer server;
  HeldManifest held;
  server.route("/desktop/latest.json", [&](const httplib::Request&, httplib::Response& response) {
    std::unique_lock lock(held.mutex);
    ++held.asked;
    held.changed.notify_all();
    held.changed.wait(lock, [&] { return held.released; });
    // The version equals the running one, so the answer is "up to date" and the empty platforms
    // object does not matter.
    response.set_content(R"({"version": "1.0.2", "platforms": {}})", "application/json");
  });
  auto updater =
      std::make_shared<Updater>(test_settings(server, executable, [](std::string_view) { return true; }));

  constexpr int kCallers = 20;
  std::mutex answers_mutex;
  std::condition_variable answered;
  std::vector<std::string> answers;
  // Answers may arrive on another thread than the test's, so the list is changed and read only
  // under its mutex.
  const auto record = [&](const CheckResult& result) {
    const std::lock_guard lock(answers_mutex);
    answers.push_back(!result ? "failed" : result->has_value() ? "available" : "up to date");
    answered.notify_all();
  };
  updater->check_joined(record);
  {
    std::unique_lock lock(held.mutex);
    // Waits until the first check's request has reached the server. From here on that check is
    // surely running, and it cannot end before released is set.
    held.changed.wait(lock, [&] { return held.asked == 1; });
  }
  // The other 19 callers come while the answer is held back. Keep this stretch short: the settings
  // give the manifest only 2 seconds from start to end.
  for (int i = 1; i < kCallers; ++i) updater->check_joined(record);
  {
    const std::lock_guard lock(held.mutex);
    held.released = true;
    held.changed.notify_all();
  }
  std::unique_lock lock(answers_mutex);
  // Each caller must get an answer of its own; should one be lost, the test waits here and does
  // not pass.
  answered.wait(lock, [&] { return answers.size() == kCallers; });
  EXPECT_EQ(answers, std::vector<std::string>(kCallers, "up to date"));
  // A check that had not joined would have sent a second request.
  EXPECT_EQ(server.requests(), 1);
}

// Cancel during the download: the install fails with its own code, the executable stays, and the
// file it was writing is gone.
TEST(Updater, ACancelledDownloadLeavesNothingBehind) {
  TempFolder folder;
  const auto executable = folder.path() / "orvanta-mail";
  testing::write_file(executable, kOldExecutable);
  ::chmod(executable.c_str(), 0755);
  const std::string signature =
      signature_of(kNewExecutable, "test-update-key", "orvanta-mail 1.0.3 " + this_platform(), false);
  UpdateServer server;
  server.route("/desktop/package", [](const httplib::Request&, httplib::Response& response) {
    // One byte every 100 ms for 600 pieces is a minute of download, far longer than the three
    // reports the test needs before it cancels.
    drip(response, "#", 600, "application/octet-stream");
  });
  serve_release_1_0_3(server, signature);
  Updater updater(test_settings(server, executable, [](std::string_view) { return true; }));
  auto found = updater.check();
  ASSERT_TRUE(found && found->has_value());

  std::vector<net::DownloadProgress> reports;
  const Status installed = updater.download_and_install("1.0.3", [&](const net::DownloadProgress& progress) {
    reports.push_back(progress);
    // Cancels from inside the progress callback, while download_and_install is still running on
    // this same thread's call, so cancelling must work in the middle of an install.
    if (reports.size() == 3) updater.cancel_install();
  });

  ASSERT_FALSE(installed);
  EXPECT_EQ(failure_code(installed.error()), failure::kDownloadCancelled);
  // A further report may still arrive after the cancel, so the count is a lower bound.
  ASSERT_GE(reports.size(), 3u);
  // The bytes come singly and 100 ms apart, so the third report stands at three bytes.
  EXPECT_EQ(reports[2].received, 3u);
  EXPECT_FALSE(reports[2].total) << "the dripping server announced no length";
  EXPECT_EQ(testing::read_file(executable), kOldExecutable);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

// A copy in a folder its user cannot write: the check still names the release, but says that this copy
// cannot install it, and an install asked for anyway is refused with the text the page knows before
// the package is fetched.
TEST(Updater, ACopyInAFolderItCannotWriteIsToldSoAndDownloadsNothing) {
  TempFolder folder;
  const auto executable = folder.path() / "orvanta-mail";
  testing::write_file(executable, kOldExecutable);
  ::chmod(executable.c_str(), 0755);
  const std::string signature =
      signature_of(kNewExecutable, "test-update-key", "orvanta-mail 1.0.3 " + this_platform(), false);
  ::chmod(folder.path().c_str(), 0555);

  // The server and the updater are built inside the child because threads do not survive a fork.
  // The outcome goes back as text, since a failed expectation in the child would not reach the
  // parent's test result.
  const std::string outcome = testing::run_unprivileged([&] {
    UpdateServer server;
    server.serve("/desktop/package", kNewExecutable);
    serve_release_1_0_3(server, signature);
    Updater updater(test_settings(server, executable, [](std::string_view) { return true; }));
    auto found = updater.check();
    if (!found) return "check failed: " + found.error().message;
    if (!found->has_value()) return std::string("up to date");
    // Asked for although the check already said no, to show that the install makes its own test of
    // the folder and does not rely on the caller having heeded the flag.
    const Status installed = updater.download_and_install("1.0.3");
    return (*found)->version + ((*found)->installable ? " installable; " : " not installable; ") +
           (installed ? std::string("installed") : failure_code(installed.error())) + "; requests " +
           std::to_string(server.requests());
  });

  // The one request is the manifest's.
  EXPECT_EQ(outcome, "1.0.3 not installable; folder-not-writable; requests 1");
  EXPECT_EQ(testing::read_file(executable), kOldExecutable);
}

}  // namespace
}  // namespace orvanta::updater
