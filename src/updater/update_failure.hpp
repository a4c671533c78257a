#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "base/result.hpp"

namespace orvanta::updater {

// Why a check or an install failed, as the page is told: a code it translates and a few small named
// values. Nothing the update server sent (its version text, libcurl's wording, a trusted comment)
// reaches the page through a failure: the page would show it in English, or cut at a NUL, in every
// language.
namespace failure {
inline constexpr std::string_view kServerUnreachable = "server-unreachable";
inline constexpr std::string_view kManifestHttp = "manifest-http";  // {status}
inline constexpr std::string_view kManifestInvalid = "manifest-invalid";
inline constexpr std::string_view kNoPackage = "no-package";  // {version}
inline constexpr std::string_view kCheckAgain = "check-again";
inline constexpr std::string_view kInstallRunning = "install-running";
inline constexpr std::string_view kFolderNotWritable = "folder-not-writable";
inline constexpr std::string_view kPackageUrlRefused = "package-url-refused";
inline constexpr std::string_view kDownloadHttp = "download-http";  // {status}
inline constexpr std::string_view kDownloadInterrupted = "download-interrupted";
inline constexpr std::string_view kDownloadStalled = "download-stalled";
inline constexpr std::string_view kDownloadCancelled = "download-cancelled";
inline constexpr std::string_view kPackageTooLarge = "package-too-large";
inline constexpr std::string_view kSignatureInvalid = "signature-invalid";
inline constexpr std::string_view kVersionMismatch = "version-mismatch";  // {version}
inline constexpr std::string_view kInstallFailed = "install-failed";
}  // namespace failure

// The most a failure's value may hold once cleaned.
inline constexpr std::size_t kMaxFailureValueLength = 32;

// The failure as the bridge carries it: the JSON text {"code": code, name: value, ...}. Each value
// keeps only letters, digits, '.', '-' and '_', and at most kMaxFailureValueLength of them.
Error update_failure(std::string_view code,
                     std::initializer_list<std::pair<std::string_view, std::string_view>> values = {});

// The code of a failure made by update_failure(); empty for any other error.
std::string failure_code(const Error& error);

}  // namespace orvanta::updater
