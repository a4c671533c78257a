#pragma once

#include <cstddef>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.hpp"
#include "shell/core/grant_table.hpp"
#include "shell/core/url_scope.hpp"

namespace orvanta::shell::core {

// A URL scope and the commands whose URL it polices.
struct CommandScope {
  std::string name;  // "http", "opener"
  std::vector<std::string> commands;
  UrlScope scope;
};

// Reads {"scopes": [{"name": "http", "commands": [...], "allow": [patterns...]}, ...]}.
Result<std::vector<CommandScope>> read_command_scopes(const nlohmann::json& manifest, OriginRule rule);

// Names with a "." are the shell's own service commands; any other name is a program command,
// which the shell allows for every page of the local origin.
bool is_shell_command(std::string_view name);

// Decides whether a page may run a shell service command.
class Authority {
 public:
  Authority(GrantTable grants, std::vector<CommandScope> scopes);

  // The check made before every shell command: the requesting window must be the granted one, its
  // page must be on the local origin, the command must be granted, and a URL the command is to
  // reach must lie in the command's scope. Commands that reach a URL (http.fetch, opener.open_url)
  // must pass it; a URL passed to a command without a scope is refused.
  Status check(std::string_view window_label, std::string_view page_url, std::string_view command,
               std::optional<std::string_view> url = {}) const;

  // The scope check alone, for URLs met later on behalf of an allowed command (a redirect hop).
  Status check_url(std::string_view command, std::string_view url) const;

  const GrantTable& grants() const { return grants_; }
  const UrlScope* scope_for(std::string_view command) const;
  const UrlScope* scope_named(std::string_view name) const;

 private:
  GrantTable grants_;
  std::vector<CommandScope> scopes_;
};

}  // namespace orvanta::shell::core
