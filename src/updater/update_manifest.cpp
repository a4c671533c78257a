#include "updater/update_manifest.hpp"

#include <string>

#include "json/bounded_parse.hpp"
#include "shell/core/bridge_message.hpp"

namespace orvanta::updater {
namespace {

using nlohmann::json;

Error invalid(const std::string& why) { return Error{"the update manifest is not valid: " + why}; }

// A member that may be absent or null; any other value must be a string.
Result<std::string> optional_text(const json& object, const char* name) {
  const auto found = object.find(name);
  if (found == object.end() || found->is_null()) return std::string();
  if (!found->is_string()) return invalid(std::string(name) + " is not a text");
  return found->get<std::string>();
}

Result<PlatformPackage> read_package(const std::string& platform, const json& value) {
  const auto url = value.is_object() ? value.find("url") : value.end();
  const auto signature = value.is_object() ? value.find("signature") : value.end();
  if (!value.is_object() || url == value.end() || !url->is_string() || signature == value.end() ||
      !signature->is_string()) {
    return invalid("the package for " + platform + " needs a url and a signature");
  }
  const auto signature_text = decode_base64(signature->get<std::string>());
  if (!signature_text) return invalid("the signature for " + platform + " is not base64");
  return PlatformPackage{url->get<std::string>(), std::string(signature_text->begin(), signature_text->end())};
}

}  // namespace

Result<UpdateManifest> read_update_manifest(std::string_view text) {
  const auto value = orvanta::json::parse_bounded(text);
  if (!value) return invalid("it is not JSON");
  if (!value->is_object()) return invalid("it is not a JSON object");

  UpdateManifest manifest;
  const auto version = value->find("version");
  if (version == value->end() || !version->is_string()) return invalid("it names no version");
  const auto parsed = parse_semantic_version(version->get<std::string>());
  if (!parsed) return invalid("the version " + version->get<std::string>() + " is not MAJOR.MINOR.PATCH");
  manifest.version = *parsed;

  auto notes = optional_text(*value, "notes");
  if (!notes) return notes.error();
  manifest.notes = std::move(notes).value();
  auto date = optional_text(*value, "date");
  if (!date) return date.error();
  manifest.date = std::move(date).value();

  const auto platforms = value->find("platforms");
  if (platforms == value->end() || !platforms->is_object()) return invalid("it has no platforms");
  for (const auto& [platform, entry] : platforms->items()) {
    auto package = read_package(platform, entry);
    if (!package) return package.error();
    manifest.platforms.emplace(platform, std::move(package).value());
  }
  return manifest;
}

}  // namespace orvanta::updater
