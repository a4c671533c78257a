// The settings pages in navigation order, and how an address key picks one.
import type { GlyphName } from "../kit/glyphs";
import type { SettingsTab } from "../mailbox";

export interface SettingsPage {
  key: SettingsTab;
  /** English texts: translated where they are shown. */
  label: string;
  icon: GlyphName;
  title: string;
  desc: string;
}

export const settingsPages: readonly SettingsPage[] = [
  {
    key: "profile",
    label: "Profile",
    icon: "user-circle",
    title: "Profile",
    desc: "How your name and photo appear to the people you email.",
  },
  {
    key: "security",
    label: "Security",
    icon: "lock-closed",
    title: "Security",
    desc: "Protect this mailbox with an authenticator app and recovery codes.",
  },
  {
    key: "signatures",
    label: "Signatures",
    icon: "pencil-square",
    title: "Signatures",
    desc: "Reusable sign-offs you can drop into any message.",
  },
  {
    key: "templates",
    label: "Templates",
    icon: "document-text",
    title: "Templates",
    desc: "Save complete messages you send often and reuse them while composing.",
  },
  { key: "labels", label: "Labels", icon: "tag", title: "Labels", desc: "Colour-coded tags for organising your mail." },
  {
    key: "rules",
    label: "Rules",
    icon: "funnel",
    title: "Rules",
    desc: "Act on incoming mail automatically as it arrives.",
  },
  {
    key: "blocked",
    label: "Blocked",
    icon: "no-symbol",
    title: "Blocked senders",
    desc: "Mail from these addresses never reaches your inbox.",
  },
  {
    key: "contacts",
    label: "Contacts",
    icon: "user-circle",
    title: "Contacts",
    desc: "People you email often — also used for contacts-only auto-reply.",
  },
  {
    key: "autoreply",
    label: "Auto-reply",
    icon: "chat-bubble-oval",
    title: "Auto-reply",
    desc: "Answer automatically while you are away.",
  },
  {
    key: "advanced",
    label: "Advanced",
    icon: "wrench-screwdriver",
    title: "Advanced",
    desc: "Storage, cache and low-level maintenance for this mailbox.",
  },
];

/** The page of a key; a key that names no page shows the first (the profile). */
export function settingsPageOf(tab: unknown): SettingsPage {
  return settingsPages.find((page) => page.key === tab) ?? settingsPages[0]!;
}
