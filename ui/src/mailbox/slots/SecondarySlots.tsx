// The composer, settings and help places of the mail view, with the properties their views take.
// Until those views land they render nothing.
import type { Folder } from "../../service";
import type { ComposeMode, MailUser, SettingsTab } from "../model/types";

export interface ComposerProps {
  mode: ComposeMode;
  prefill: object;
  folder: string;
  user: MailUser | null;
  onDone: (result?: { removedDraftId?: number | string }) => void;
  onDiscard: () => void;
}

export interface SettingsPaneProps {
  user: MailUser | null;
  folders: Folder[];
  activeTab: SettingsTab;
  onTabChange: (tab: SettingsTab) => void;
  onClose: () => void;
  onSave: (user: MailUser) => void;
}

export interface HelpCenterProps {
  user: MailUser | null;
  onClose: () => void;
  onCompose: () => void;
  onOpenSettings: (tab?: SettingsTab) => void;
  onOpenAbout: () => void;
}

export const ComposerSlot = (_props: ComposerProps) => null;
export const SettingsPaneSlot = (_props: SettingsPaneProps) => null;
export const HelpCenterSlot = (_props: HelpCenterProps) => null;
