#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shell/core/render_node_probe.hpp"

namespace orvanta::shell::core {

// Where a policy is asked for: the command line's --compositing=<name>, else the environment's
// ORVANTA_COMPOSITING=<name>.
inline constexpr std::string_view kCompositingOption = "--compositing=";
inline constexpr char kCompositingVariable[] = "ORVANTA_COMPOSITING";

// How the web views composite their pages. `webkit_default` leaves WebKit's own policy in place.
enum class CompositingPolicy { webkit_default, on_demand, never };

// "default", "on-demand", "never": the values of --compositing= and ORVANTA_COMPOSITING.
std::string_view compositing_policy_name(CompositingPolicy policy);
std::optional<CompositingPolicy> parse_compositing_policy(std::string_view name);

// The policy the web views get, and why (for the start-up trace).
struct CompositingChoice {
  CompositingPolicy policy = CompositingPolicy::webkit_default;
  std::string reason = "not chosen";
};

// The values asked for explicitly, when given: the command line's and the environment's.
struct CompositingRequest {
  std::optional<std::string> command_line;  // --compositing=<value>
  std::optional<std::string> environment;   // ORVANTA_COMPOSITING=<value>
};

struct CompositingDecision {
  CompositingChoice choice;
  std::optional<std::string> error;  // an unknown value was asked for; the choice is the automatic one
};

// What the automatic choice looks at.
struct CompositingCircumstances {
  std::optional<RenderNode> hardware_gpu;
  bool automation = false;  // driven by WebKitWebDriver
};

// The command line wins over the environment. Without a request (or with an unknown value) the
// choice follows the machine: with no hardware GPU, WebKit's compositing runs on software GL and
// only costs memory and CPU, so it is turned off; with one, WebKit keeps its own default. A program
// driven by WebDriver keeps the default too: WebKitGTK 2.50 never finishes a WebDriver screenshot of
// an idle page without compositing (WebKit's own MiniBrowser does the same), and the real-window
// tests take screenshots. Check again after a WebKitGTK upgrade, and drop that exception once a
// screenshot under --compositing=never comes back.
CompositingDecision choose_compositing(const CompositingRequest& request,
                                       const CompositingCircumstances& circumstances);

// What WebKit reports once a policy was set. It may keep one of its own: recent versions ignore
// on-demand (it reads back as always), and WEBKIT_DISABLE_COMPOSITING_MODE pins never.
enum class EngineCompositing { on_demand, always, never };

// The policy really in effect after `asked` was applied and WebKit reported `reported`: `asked`
// when WebKit followed it (any answer but never follows webkit_default), otherwise WebKit's own with
// the reason saying so.
CompositingChoice compositing_in_effect(const CompositingChoice& asked, EngineCompositing reported);

}  // namespace orvanta::shell::core
