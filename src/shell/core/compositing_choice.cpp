/*
 * Picks a compositing policy from an explicit request or, failing that, from the machine, and
 * later reconciles it with what WebKit reports. Each choice carries a reason text that grows along
 * the way, so the final one tells both what was asked and what WebKit kept. An unknown request is
 * not fatal: it yields the automatic choice plus an error text.
 */
#include "shell/core/compositing_choice.hpp"

namespace orvanta::shell::core {
namespace {

CompositingChoice automatic_choice(const CompositingCircumstances& circumstances) {
  // A GPU settles the matter before automation is looked at, so the WebDriver exception matters
  // only on machines without one.
  if (const auto& gpu = circumstances.hardware_gpu) {
    const std::string driver = gpu->driver.empty() ? "driver unknown" : gpu->driver;
    return {CompositingPolicy::webkit_default, "hardware GPU " + gpu->name + " (" + driver + ")"};
  }
  if (circumstances.automation) {
    return {CompositingPolicy::webkit_default,
            "no hardware GPU, but WebDriver's screenshots need compositing"};
  }
  return {CompositingPolicy::never, "no hardware GPU"};
}

std::string_view engine_name(EngineCompositing reported) {
  switch (reported) {
    case EngineCompositing::on_demand:
      return "on-demand";
    case EngineCompositing::always:
      return "always";
    case EngineCompositing::never:
      return "never";
  }
  return "unknown";
}

CompositingPolicy policy_of(EngineCompositing reported) {
  switch (reported) {
    case EngineCompositing::on_demand:
      return CompositingPolicy::on_demand;
    case EngineCompositing::never:
      return CompositingPolicy::never;
    // CompositingPolicy has no value for always, so it is mapped to WebKit's default.
    case EngineCompositing::always:
      break;
  }
  return CompositingPolicy::webkit_default;
}

}  // namespace

std::string_view compositing_policy_name(CompositingPolicy policy) {
  switch (policy) {
    case CompositingPolicy::webkit_default:
      return "default";
    case CompositingPolicy::on_demand:
      return "on-demand";
    case CompositingPolicy::never:
      return "never";
  }
  return "unknown";
}

std::optional<CompositingPolicy> parse_compositing_policy(std::string_view name) {
  // Comparing with the printed names keeps parsing and printing in step; a new policy must be
  // added to this list as well.
  for (const auto policy :
       {CompositingPolicy::webkit_default, CompositingPolicy::on_demand, CompositingPolicy::never}) {
    if (name == compositing_policy_name(policy)) return policy;
  }
  return std::nullopt;
}

CompositingDecision choose_compositing(const CompositingRequest& request,
                                       const CompositingCircumstances& circumstances) {
  // An unknown command line value does not fall through to the environment; it leads to the
  // automatic choice.
  const std::optional<std::string>& value = request.command_line ? request.command_line : request.environment;
  if (!value) return {automatic_choice(circumstances), std::nullopt};
  // The option constant already ends in "=", the variable's name does not.
  const std::string asked =
      (request.command_line ? std::string(kCompositingOption) : std::string(kCompositingVariable) + "=") +
      *value;
  if (const auto policy = parse_compositing_policy(*value)) return {{*policy, asked}, std::nullopt};
  return {automatic_choice(circumstances),
          "unknown compositing policy in " + asked +
              " (expected default, on-demand or never); choosing by the GPU"};
}

CompositingChoice compositing_in_effect(const CompositingChoice& asked, EngineCompositing reported) {
  const CompositingPolicy effective = policy_of(reported);
  // Asking for on_demand when always is reported maps to webkit_default, so it was not followed
  // and the reason gains "; WebKit keeps always". Asking for webkit_default accepts on_demand
  // through the second test, although the mapped policies differ.
  const bool followed = effective == asked.policy || (asked.policy == CompositingPolicy::webkit_default &&
                                                      reported != EngineCompositing::never);
  if (followed) return asked;
  return {effective, asked.reason + "; WebKit keeps " + std::string(engine_name(reported))};
}

}  // namespace orvanta::shell::core
