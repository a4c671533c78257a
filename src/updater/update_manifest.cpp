/*
 * Turns the manifest's JSON text into an UpdateManifest, stopping at the first thing wrong. The
 * version is read first, then the optional texts, and last the entry for the one platform asked
 * for, whose url and signature are both required. Signatures arrive as base64 and are stored
 * decoded; they are not verified here, which is left to the caller, Updater.
 */
#include "updater/update_manifest.hpp"

#include <string>

#include "json/bounded_parse.hpp"
#include "shell/core/base64.hpp"

namespace orvanta::updater {
namespace {

using nlohmann::json;

Error invalid(const std::string& why) { return Error{"the update manifest is not valid: " + why}; }

// A member that may be absent or null; any other value must be a string.
Result<std::string> optional_text(const json& object, const char* name) {
  const auto found = object.find(name);
  // Absent and null both give an empty string, so a caller cannot tell them from a text sent
  // empty.
  if (found == object.end() || found->is_null()) return std::string();
  if (!found->is_string()) return invalid(std::string(name) + " is not a text");
  return found->get<std::string>();
}

Result<std::string> optional_base64_text(const json& object, const char* name) {
  auto text = optional_text(object, name);
  if (!text) return text.error();
  const auto decoded = shell::core::decode_base64(*text);
  if (!decoded) return invalid(std::string(name) + " is not base64");
  return std::string(decoded->begin(), decoded->end());
}

Result<PlatformPackage> read_package(const json& value) {
  const auto url = value.is_object() ? value.find("url") : value.end();
  const auto signature = value.is_object() ? value.find("signature") : value.end();
  // The type test comes first: for a value that is no object, both iterators are its end() and
  // must not be dereferenced.
  if (!value.is_object() || url == value.end() || !url->is_string() || signature == value.end() ||
      !signature->is_string()) {
    return invalid("the package for this platform needs a url and a signature");
  }
  const auto signature_text = shell::core::decode_base64(signature->get<std::string>());
  if (!signature_text) return invalid("the signature for this platform is not base64");
  return PlatformPackage{url->get<std::string>(),
                         std::string(signature_text->begin(), signature_text->end())};
}

}  // namespace

Result<UpdateManifest> read_update_manifest(std::string_view text, std::string_view platform) {
  const auto value = orvanta::json::parse_bounded(text);
  if (!value) return invalid("it is not JSON");
  if (!value->is_object()) return invalid("it is not a JSON object");

  UpdateManifest manifest;
  const auto version = value->find("version");
  if (version == value->end() || !version->is_string()) return invalid("it names no version");
  // Stored as numbers so that check() can compare it with the running version; "1.0" or "v1.0.3"
  // is refused.
  const auto parsed = parse_semantic_version(version->get<std::string>());
  if (!parsed) return invalid("the version is not MAJOR.MINOR.PATCH");
  manifest.version = *parsed;

  auto notes = optional_text(*value, "notes");
  if (!notes) return notes.error();
  manifest.notes = std::move(notes).value();
  auto notes_signature = optional_base64_text(*value, "notesSignature");
  if (!notes_signature) return notes_signature.error();
  manifest.notes_signature = std::move(notes_signature).value();
  auto date = optional_text(*value, "date");
  if (!date) return date.error();
  manifest.date = std::move(date).value();

  const auto platforms = value->find("platforms");
  if (platforms == value->end() || !platforms->is_object()) return invalid("it has no platforms");
  const auto entry = platforms->find(std::string(platform));
  // A missing entry leaves package empty and the manifest valid, so check() can still say up to
  // date, or name the version in no-package. An entry that is there but malformed refuses the
  // whole manifest.
  if (entry != platforms->end()) {
    auto package = read_package(*entry);
    if (!package) return package.error();
    manifest.package = std::move(package).value();
  }
  return manifest;
}

}  // namespace orvanta::updater
