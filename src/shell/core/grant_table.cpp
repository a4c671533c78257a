/*
 * Builds the table of granted commands from a JSON manifest, stopping at the first bad entry so
 * that no partly filled table is returned.
 */
#include "shell/core/grant_table.hpp"

namespace orvanta::shell::core {

Result<GrantTable> GrantTable::from_json(const nlohmann::json& manifest) {
  try {
    GrantTable table;
    table.window_ = manifest.at("window").get<std::string>();
    for (const auto& service : manifest.at("services")) {
      const auto name = service.at("service").get<std::string>();
      for (const auto& command : service.at("commands")) {
        const auto id = command.get<std::string>();
        if (id.find('.') == std::string::npos) return Error{"grant \"" + id + "\" is not a service command"};
        // The set spans all services, so an id repeated under another service is refused too, and
        // the counts add up to size().
        if (!table.commands_.insert(id).second) return Error{"grant \"" + id + "\" is listed twice"};
        ++table.counts_[name];
      }
    }
    return table;
  } catch (const nlohmann::json::exception& error) {
    return Error{std::string("invalid grant manifest: ") + error.what()};
  }
}

}  // namespace orvanta::shell::core
