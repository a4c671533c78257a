#pragma once

#include <string>
#include <string_view>

namespace orvanta::shell {

struct WebsiteDataDirs {
  std::string data;   // local storage, cookies: the interface keeps accounts and tokens here
  std::string cache;  // throw-away caches
};

// The program's website data folders under the user's data and cache homes, created private to
// the user (0700) and tightened to 0700 when they already exist.
WebsiteDataDirs prepare_website_data_dirs(std::string_view app_dir_name);

}  // namespace orvanta::shell
