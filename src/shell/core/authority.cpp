/*
 * Decides whether a window and its page may run a command, and whether a URL lies within that
 * command's scope. The scope list is read from a JSON manifest and then held, with the grants, by
 * an object whose checks change neither. A full check tests window, page and grant first and the
 * URL last; the URL test can also be run alone. Refusals and manifest errors come back as Error
 * values.
 */
#include "shell/core/authority.hpp"

#include <algorithm>
#include <utility>

#include "shell/core/local_origin.hpp"

namespace orvanta::shell::core {
namespace {

Error not_allowed(std::string_view command) { return Error{std::string(command) + " not allowed"}; }

}  // namespace

Result<std::vector<CommandScope>> read_command_scopes(const nlohmann::json& manifest, OriginRule rule) {
  try {
    std::vector<CommandScope> scopes;
    for (const auto& entry : manifest.at("scopes")) {
      CommandScope scope;
      scope.name = entry.at("name").get<std::string>();
      scope.commands = entry.at("commands").get<std::vector<std::string>>();
      auto urls = UrlScope::from_patterns(entry.at("allow").get<std::vector<std::string>>(), rule);
      // One scope with a bad pattern rejects the whole manifest, so no partly read list is
      // returned.
      if (!urls) return Error{"scope " + scope.name + ": " + urls.error().message};
      scope.scope = std::move(urls).value();
      scopes.push_back(std::move(scope));
    }
    return scopes;
  } catch (const nlohmann::json::exception& error) {
    return Error{std::string("invalid scope manifest: ") + error.what()};
  }
}

bool is_shell_command(std::string_view name) { return name.find('.') != std::string_view::npos; }

Authority::Authority(GrantTable grants, std::vector<CommandScope> scopes)
    : grants_(std::move(grants)), scopes_(std::move(scopes)) {}

Status Authority::check(std::string_view window_label, std::string_view page_url, std::string_view command,
                        std::optional<std::string_view> url) const {
  // All three failures give the same text, which names only the command.
  if (window_label != grants_.window() || !is_local_origin_url(page_url) || !grants_.grants(command)) {
    return not_allowed(command);
  }
  // Without a URL the scope is not consulted; an empty URL still counts as one and is checked.
  if (url) return check_url(command, *url);
  return success();
}

Status Authority::check_url(std::string_view command, std::string_view url) const {
  const UrlScope* scope = scope_for(command);
  if (!scope || !scope->allows(url)) {
    return Error{"url not allowed on the configured scope: " + std::string(url)};
  }
  return success();
}

const UrlScope* Authority::scope_for(std::string_view command) const {
  // The first scope listing the command decides; a later one listing it too is not consulted.
  for (const auto& entry : scopes_) {
    if (std::find(entry.commands.begin(), entry.commands.end(), command) != entry.commands.end()) {
      return &entry.scope;
    }
  }
  return nullptr;
}

const UrlScope* Authority::scope_named(std::string_view name) const {
  const auto found = std::find_if(scopes_.begin(), scopes_.end(),
                                  [&](const CommandScope& entry) { return entry.name == name; });
  // The pointer refers into scopes_, so it must not outlive this object.
  return found == scopes_.end() ? nullptr : &found->scope;
}

}  // namespace orvanta::shell::core
