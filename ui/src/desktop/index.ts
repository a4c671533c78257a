// The desktop integration: the watcher bridge, the unread badge, notification permission, prompt,
// clicks and settings card.
export { createDesktopIntegration } from "./desktop-integration";
export type { DesktopParts } from "./desktop-integration";
export { windowDesktopDeps } from "./window-desktop-deps";
export type { DesktopApi, DesktopDeps } from "./desktop-deps";
export { NotificationPrompt } from "./notifications/NotificationPrompt";
export { NotificationSettingsCard } from "./notifications/NotificationSettingsCard";
export { detectPlatform } from "./badge/platform";
export { UpdatesCard } from "./UpdatesCard";
export { useUpdatePrompt } from "./use-update-prompt";
export { checkForUpdate, installUpdate } from "./updater-ops";
export type { UpdateCheckResult } from "./updater-ops";
