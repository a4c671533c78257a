#include "host/program/start_arguments.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta::host {
namespace {

struct ArgumentsCase {
  const char* name;
  std::vector<std::string_view> arguments;
  bool started_by_webdriver;
  StartAction action;
  bool automation;
  std::optional<std::string> compositing;
  std::vector<std::string> unknown;
};

// Test names carry the case's name, not its bytes.
void PrintTo(const ArgumentsCase& c, std::ostream* out) { *out << c.name; }

class StartArgumentsTest : public testing::TestWithParam<ArgumentsCase> {};

TEST_P(StartArgumentsTest, ParsesWhatTheCommandLineAsksFor) {
  const ArgumentsCase& c = GetParam();
  const StartArguments parsed = parse_start_arguments(c.arguments, c.started_by_webdriver);
  EXPECT_EQ(parsed.action, c.action);
  EXPECT_EQ(parsed.unknown, c.unknown);
  if (c.action != StartAction::open_window) return;
  EXPECT_EQ(parsed.options.automation, c.automation);
  EXPECT_EQ(parsed.options.compositing, c.compositing);
  EXPECT_EQ(parsed.options.arguments, std::vector<std::string>(c.arguments.begin(), c.arguments.end()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartArgumentsTest,
    testing::Values(
        ArgumentsCase{"nothing", {}, false, StartAction::open_window, false, std::nullopt, {}},
        ArgumentsCase{"help", {"--help"}, false, StartAction::print_help, false, std::nullopt, {}},
        ArgumentsCase{"short_help", {"-h"}, false, StartAction::print_help, false, std::nullopt, {}},
        ArgumentsCase{"help_among_others",
                      {"--automation", "--bogus", "--help", "--version"},
                      false,
                      StartAction::print_help,
                      false,
                      std::nullopt,
                      {"--bogus"}},
        ArgumentsCase{
            "version", {"--version", "--help"}, false, StartAction::print_version, false, std::nullopt, {}},
        ArgumentsCase{"options",
                      {"--automation", "--compositing=never"},
                      false,
                      StartAction::open_window,
                      true,
                      "never",
                      {}},
        ArgumentsCase{"started_by_webdriver", {}, true, StartAction::open_window, true, std::nullopt, {}},
        ArgumentsCase{"unknown_kept_aside",
                      {"--frobnicate", "inbox"},
                      false,
                      StartAction::open_window,
                      false,
                      std::nullopt,
                      {"--frobnicate", "inbox"}}),
    [](const testing::TestParamInfo<ArgumentsCase>& case_info) { return std::string(case_info.param.name); });

TEST(StartHelpText, NamesEveryOptionTheProgramAccepts) {
  const std::string_view help = start_help_text();
  for (const char* option :
       {"--help", "--version", "--automation", "--compositing=", "ORVANTA_COMPOSITING"}) {
    EXPECT_NE(help.find(option), std::string_view::npos) << option;
  }
  EXPECT_NE(help.find("display"), std::string_view::npos);
  EXPECT_EQ(help.back(), '\n');
}

TEST(MissingDisplayLine, SaidOnlyWhenNoDisplayIsNamed) {
  struct Case {
    const char* x11;
    const char* wayland;
    bool said;
  };
  for (const Case& c :
       {Case{nullptr, nullptr, true}, Case{"", "", true}, Case{"", nullptr, true}, Case{":0", nullptr, false},
        Case{nullptr, "wayland-0", false}, Case{"", "wayland-0", false}}) {
    const std::optional<std::string> line = missing_display_line(c.x11, c.wayland);
    EXPECT_EQ(line.has_value(), c.said)
        << (c.x11 ? c.x11 : "(unset)") << " " << (c.wayland ? c.wayland : "(unset)");
    if (line) {
      EXPECT_EQ(line->find('\n'), std::string::npos);
      EXPECT_NE(line->find("no display"), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace orvanta::host
