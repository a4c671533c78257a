#pragma once

#include <string>

namespace orvanta::shell::core {

// A window the shell opens at start.
struct WindowConfig {
  std::string label;
  std::string url;  // an application URL: a path of the local origin
  std::string title;
  int width = 0;
  int height = 0;
  int min_width = 0;
  int min_height = 0;
  bool decorations = true;
  bool resizable = true;
  bool maximizable = true;
  bool minimizable = true;
  bool closable = true;
  bool visible = true;
  bool maximized = false;
  bool fullscreen = false;
};

}  // namespace orvanta::shell::core
