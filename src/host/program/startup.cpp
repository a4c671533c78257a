#include "host/program/startup.hpp"

#include <pthread.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/app_context.hpp"
#include "host/program/program_wiring.hpp"
#include "host/program/setup.hpp"
#include "host/program_updater.hpp"
#include "shell/core/compositing_choice.hpp"
#include "shell/gtk/app_builder.hpp"
#include "updater/executable_install.hpp"

namespace orvanta::host {
namespace {

constexpr int kFatalExitCode = 101;
constexpr int kNoDisplayExitCode = 1;
constexpr std::size_t kConfigurationStackBytes = 8u << 20;  // 8 MiB

[[noreturn]] void fatal(const std::string& message) {
  std::fprintf(stderr, "%s\n", message.c_str());
  std::fflush(stderr);
  // The detached watcher thread may be inside a request: end the process without running the
  // destructors of state it still uses.
  std::_Exit(kFatalExitCode);
}

struct ContextThreadData {
  const assets::AssetTable* assets;
  const assets::CspHashTables* hashes;
  std::optional<AppContext> context;
};

void* context_thread_main(void* data) {
  auto& job = *static_cast<ContextThreadData*>(data);
  try {
    Result<AppContext> context = build_app_context(*job.assets, *job.hashes);
    if (context) {
      job.context.emplace(std::move(context).value());
    } else {
      std::fprintf(stderr, "the compiled-in configuration is invalid: %s\n", context.error().message.c_str());
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "the configuration thread failed: %s\n", error.what());
  }
  return nullptr;
}

// The configuration is assembled on a thread of its own whose stack is large enough for the
// assembly, whatever the main thread's limit; the main thread waits for it.
AppContext build_context_on_large_stack() {
  ContextThreadData job{&assets::embedded_asset_table(), &assets::embedded_csp_hashes(), std::nullopt};
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, kConfigurationStackBytes);
  pthread_t thread;
  const int created = pthread_create(&thread, &attributes, context_thread_main, &job);
  pthread_attr_destroy(&attributes);
  if (created != 0) fatal(std::string("unable to create thread with 8MiB stack: ") + std::strerror(created));
  pthread_setname_np(thread, "orvanta-config");
  pthread_join(thread, nullptr);
  if (!job.context) fatal("failed to create the application's configuration");
  return std::move(*job.context);
}

// The executable's real path, read once at start: after an update has replaced the file,
// /proc/self/exe names the old, deleted one.
std::filesystem::path running_executable() {
  std::error_code error;
  auto path = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) fatal("cannot find the program's own executable: " + error.message());
  return path;
}

// The web views' compositing policy: asked for on the command line or in the environment, else
// chosen by whether a hardware GPU is there (and whether WebDriver drives the program).
shell::core::CompositingChoice choose_program_compositing(const StartOptions& options) {
  shell::core::CompositingRequest request{options.compositing, std::nullopt};
  if (const char* value = std::getenv(shell::core::kCompositingVariable)) request.environment = value;
  const shell::core::CompositingCircumstances circumstances{
      shell::core::find_hardware_render_node("/dev/dri", "/sys/class/drm"), options.automation};
  const shell::core::CompositingDecision decision = shell::core::choose_compositing(request, circumstances);
  if (decision.error) std::fprintf(stderr, "orvanta-mail: %s\n", decision.error->c_str());
  return decision.choice;
}

shell::ShellConfig shell_config_from(AppContext context, const StartOptions& options) {
  const std::filesystem::path executable = running_executable();
  // An install killed part-way left its hidden, package-sized file beside the executable.
  updater::remove_update_leftovers(executable);
  auto updater = make_program_updater(context, executable);
  if (!updater) fatal("failed to create the application's configuration: " + updater.error().message);
  std::vector<std::string> restart_command{executable.string()};
  restart_command.insert(restart_command.end(), options.arguments.begin(), options.arguments.end());
  return shell::ShellConfig{
      .product_name = context.identity.product_name,
      .identifier = context.identity.identifier,
      .version = context.identity.version,
      .windows = {context.main_window},
      .assets = shell::core::AssetServer(*context.asset_table, *context.csp_hashes, std::move(context.csp)),
      .authority = std::move(context.authority),
      .default_icon_rgba = std::move(context.default_window_icon.pixels),
      .default_icon_size = context.default_window_icon.width,
      .development = context.development,
      .automation = options.automation,
      .compositing = choose_program_compositing(options),
      .updater = std::move(updater).value(),
      .restart_command = std::move(restart_command),
  };
}

}  // namespace

int process_main(int argc, char** argv) {
  const std::vector<std::string_view> given(argv + std::min(argc, 1), argv + argc);
  const StartArguments parsed =
      parse_start_arguments(given, std::getenv("WEBKIT_INSPECTOR_SERVER") != nullptr);
  switch (parsed.action) {
    case StartAction::print_help:
      std::fwrite(start_help_text().data(), 1, start_help_text().size(), stdout);
      return 0;
    case StartAction::print_version:
      std::printf("Orvanta Mail %s\n", ORVANTA_VERSION);
      return 0;
    case StartAction::open_window:
      break;
  }
  for (const std::string& argument : parsed.unknown) {
    std::fprintf(stderr, "orvanta-mail: ignoring unknown argument %s\n", argument.c_str());
  }
  if (const auto line = missing_display_line(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"))) {
    std::fprintf(stderr, "%s\n", line->c_str());
    return kNoDisplayExitCode;
  }
  const StartOptions& options = parsed.options;
  try {
    return app_main(options);
  } catch (const std::exception& error) {
    fatal(std::string("Orvanta Mail failed: ") + error.what());
  }
}

int app_main(const StartOptions& options) { return run_app(options); }

int run_app(const StartOptions& options) {
  AppContext context = build_context_on_large_stack();
  // The watcher's requests, which carry the accounts' tokens, are held to the mail service.
  const shell::core::UrlScope service_scope = context.mail_service_scope;

  shell::AppBuilder builder;
  builder.service(shell::ShellService::link_opener)
      .service(shell::ShellService::http)
      .service(shell::ShellService::notifications)
      .service(shell::ShellService::process)
      .service(shell::ShellService::updater)
      .invoke_handler(native_command_handler(service_scope))
      .setup([service_scope](const shell::AppHandle& app) { return setup_app(app, service_scope); })
      .on_menu_event(handle_menu_event)
      .on_window_event([](const shell::AppHandle&, const shell::WindowEvent&) {});

  Result<shell::App> app = std::move(builder).build(shell_config_from(std::move(context), options));
  if (!app) fatal("error while building Orvanta Mail: " + app.error().message);

  const int exit_code = app->run([](shell::App::RunEvent) {});
  std::fflush(stdout);
  std::fflush(stderr);
  std::_Exit(exit_code);  // see fatal(): the watcher thread is still running
}

}  // namespace orvanta::host
