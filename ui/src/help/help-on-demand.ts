// The help center as the mail view mounts it: its topics and articles are a chunk of their own,
// loaded the first time help opens.
import { onDemand } from "../kit/on-demand";
import { PaneLoading } from "../kit/PaneLoading";
import type { HelpCenterProps } from "../mailbox";
// The pane's style sheets, named here as well as by its components: the one style sheet the entry
// page links holds them in this place, as when the pane was part of the entry script.
import "./help.css";

export const HelpCenter = onDemand<HelpCenterProps>(
  () => import("./HelpCenter").then((module) => module.HelpCenter),
  PaneLoading,
);
