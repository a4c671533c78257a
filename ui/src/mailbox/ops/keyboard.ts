// The mail view's single-key shortcuts: which command a key press means, and carrying it out.
import type { MailboxContext } from "../model/context";
import { isLoadedMessage, openFolderOf } from "../model/rows";
import type { MailboxState } from "../model/types";
import { setRead } from "./actions";
import { openComposer } from "./composer-slot";
import { askConfirm } from "./confirm";
import { closeMessage } from "./open";
import { mayLeaveSettingsPage } from "./settings-leave";

export type KeyCommand = "close" | "compose" | "reply" | "forward" | "delete" | "toggle-read";

export interface KeyPress {
  key: string;
  metaKey: boolean;
  ctrlKey: boolean;
}

/** Elements whose presence means something else in the window owns Escape. */
export const escapeOwners = '[role="dialog"][aria-modal="true"], .modal-backdrop, .scrim, .scrim--low, .account-menu';

export function keyCommand(press: KeyPress, state: MailboxState, escapeOwned: boolean): KeyCommand | null {
  const plain = !press.metaKey && !press.ctrlKey;
  const selected = state.selectedUid !== null;
  // While a composer is open the letters belong to it: a new one would replace the unsaved message.
  const composing = state.composer !== null;
  switch (press.key) {
    case "Escape":
      return !composing && state.view === "mail" && !escapeOwned && (selected || state.currentMessage !== null)
        ? "close"
        : null;
    case "c":
      return plain && !composing ? "compose" : null;
    case "r":
      return plain && !composing && isLoadedMessage(state.currentMessage) ? "reply" : null;
    case "f":
      return plain && !composing && isLoadedMessage(state.currentMessage) ? "forward" : null;
    case "Delete":
    case "#":
      return selected ? "delete" : null;
    case "e":
      return plain && selected ? "toggle-read" : null;
    default:
      return null;
  }
}

export function runKeyCommand(ctx: MailboxContext, command: KeyCommand): void {
  const state = ctx.get();
  const { selectedUid, currentMessage } = state;
  // The open message is named by its folder too: the same uid may be another folder's message.
  const folder = openFolderOf(state);
  const loaded = isLoadedMessage(currentMessage) ? currentMessage : null;
  switch (command) {
    case "close":
      return closeMessage(ctx);
    case "compose":
      if (mayLeaveSettingsPage(ctx, { view: "mail" })) openComposer(ctx, "new");
      return;
    case "reply":
      if (loaded) openComposer(ctx, "reply", loaded);
      return;
    case "forward":
      if (loaded) openComposer(ctx, "forward", loaded);
      return;
    case "delete":
      if (selectedUid !== null) askConfirm(ctx, "delete", selectedUid, folder);
      return;
    case "toggle-read":
      if (selectedUid !== null) void setRead(ctx, selectedUid, !loaded?.isRead, folder);
  }
}

/** Key presses typed into a field are the field's. */
export function isTypingTarget(target: EventTarget | null): boolean {
  if (!(target instanceof Element)) return false;
  if (target.closest("input, textarea")) return true;
  return target.closest('[contenteditable]:not([contenteditable="false"])') !== null;
}
