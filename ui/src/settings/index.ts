// The settings view, as the entry hands it to the mail view (loaded the first time settings open).
export { SettingsPane } from "./settings-on-demand";
