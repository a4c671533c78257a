// The settings view as the mail view mounts it: its pages are a chunk of their own, loaded the first
// time settings open.
import { onDemand } from "../kit/on-demand";
import { PaneLoading } from "../kit/PaneLoading";
import type { SettingsPaneOwnProps } from "./SettingsPane";
// The pane's style sheets, named here as well as by its components: the one style sheet the entry
// page links holds them in this place, as when the pane was part of the entry script.
import "./advanced/advanced.css";
import "../kit/card.css";
import "../kit/field.css";
import "../kit/form.css";
import "../kit/toggle-switch.css";
import "./contacts/contacts.css";
import "./labels/labels.css";
import "./profile/profile.css";
import "./security/security.css";
import "./templates/templates.css";
import "./settings.css";

export const SettingsPane = onDemand<SettingsPaneOwnProps>(
  () => import("./SettingsPane").then((module) => module.SettingsPane),
  PaneLoading,
);
