// The composer as the mail view mounts it: its code (editor, sessions, the HTML sanitizer) is a chunk
// of its own, loaded the first time a message is written.
import { onDemand } from "../kit/on-demand";
import { PaneLoading } from "../kit/PaneLoading";
import type { ComposerPaneProps } from "./components/Composer";
// The pane's style sheets, named here as well as by its components: the one style sheet the entry
// page links holds them in this place, as when the pane was part of the entry script.
import "../kit/color-picker.css";
import "./composer.css";

export const Composer = onDemand<ComposerPaneProps>(
  () => import("./components/Composer").then((module) => module.Composer),
  PaneLoading,
);
