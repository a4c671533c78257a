#include "json/bounded_parse.hpp"

namespace orvanta::json {

std::optional<nlohmann::json> parse_bounded(std::string_view text, std::size_t max_depth) {
  bool too_deep = false;
  // The callback sees the depth of the enclosing containers when a container starts; refusing to
  // keep it also stops the parser from building the rest of that branch.
  const nlohmann::json::parser_callback_t limit_depth = [&](int depth, nlohmann::json::parse_event_t event,
                                                            nlohmann::json&) {
    const bool opens = event == nlohmann::json::parse_event_t::object_start ||
                       event == nlohmann::json::parse_event_t::array_start;
    if (opens && static_cast<std::size_t>(depth) >= max_depth) too_deep = true;
    return !too_deep;
  };
  nlohmann::json value = nlohmann::json::parse(text.begin(), text.end(), limit_depth, false);
  if (too_deep || value.is_discarded()) return std::nullopt;
  return value;
}

}  // namespace orvanta::json
