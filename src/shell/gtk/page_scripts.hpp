#pragma once

#include <string_view>

// The shell's page scripts (page_scripts/*.js), compiled in.
namespace orvanta::shell::page_scripts {

std::string_view command_bridge();     // isolated world
std::string_view shell_api();          // main world: window.__orvantaShell
std::string_view link_opener();        // main world: the opener's default click handler
std::string_view drag_regions();       // main world: drag regions
std::string_view software_painting();  // main world: marks a view painted without compositing

}  // namespace orvanta::shell::page_scripts
