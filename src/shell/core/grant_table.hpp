#pragma once

#include <cstddef>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>

#include "base/result.hpp"

namespace orvanta::shell::core {

// The shell service commands granted to one window, grouped by the service that provides them.
// Command ids have the form "<service>.<command>" ("window.minimize").
class GrantTable {
 public:
  // Reads {"window": "main", "services": [{"service": "Windows", "commands": ["window.close", ...]}]}.
  static Result<GrantTable> from_json(const nlohmann::json& manifest);

  const std::string& window() const { return window_; }
  bool grants(std::string_view command) const { return commands_.find(command) != commands_.end(); }
  std::size_t size() const { return commands_.size(); }
  // Number of granted commands per service name.
  const std::map<std::string, std::size_t, std::less<>>& counts_by_service() const { return counts_; }

 private:
  std::string window_;
  std::set<std::string, std::less<>> commands_;
  std::map<std::string, std::size_t, std::less<>> counts_;
};

}  // namespace orvanta::shell::core
