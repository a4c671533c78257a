// The desktop integration: the updates prompt and card, and where the desktop cards are mounted.
export { AdvancedSettingsPortal } from "./AdvancedSettingsPortal";
export { UpdatesCard } from "./UpdatesCard";
export { useUpdatePrompt } from "./use-update-prompt";
export { checkForUpdate, installUpdate } from "./updater-ops";
export type { UpdateCheckResult } from "./updater-ops";
