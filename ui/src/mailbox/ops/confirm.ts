// The confirmations asked before permanent or spam actions, with their texts.
import type { MailboxContext } from "../model/context";
import type { ConfirmKind, PendingConfirm, Uid } from "../model/types";
import { actionFolder } from "../model/rows";
import { deleteMessage, reportNotSpam, reportSpam } from "./actions";
import { bulkDelete, bulkSpam, bulkTrash } from "./bulk-actions";

export interface ConfirmTexts {
  title: string;
  message: string;
  confirmLabel: string;
  variant: "danger" | "primary";
}

const texts: Record<ConfirmKind, ConfirmTexts> = {
  delete: {
    title: "Delete permanently?",
    message: "This removes the message from the server. It will not go to Trash.",
    confirmLabel: "Delete",
    variant: "danger",
  },
  spam: {
    title: "Report as spam?",
    message: "This message will move to Junk and help filter similar mail.",
    confirmLabel: "Report spam",
    variant: "danger",
  },
  unjunk: {
    title: "Not spam?",
    message: "This message will move back to your Inbox.",
    confirmLabel: "Not spam",
    variant: "primary",
  },
  "bulk-spam": {
    title: "Report as spam?",
    message: "Move {n} selected messages to Junk?",
    confirmLabel: "Report spam",
    variant: "danger",
  },
  "bulk-trash": {
    title: "Move to Trash?",
    message: "Move {n} selected messages to Trash?",
    confirmLabel: "Trash",
    variant: "danger",
  },
  "bulk-delete": {
    title: "Delete permanently?",
    message: "This removes {n} messages from the server. They will not go to Trash.",
    confirmLabel: "Delete",
    variant: "danger",
  },
};

const noConfirm: ConfirmTexts = { title: "", message: "", confirmLabel: "Confirm", variant: "danger" };

/** The dialog's texts, translated; {n} is the count the user was asked about. */
export function confirmTexts(
  pending: PendingConfirm | null,
  translate: (key: string, params?: Record<string, number>) => string,
): ConfirmTexts {
  const chosen = pending ? texts[pending.kind] : noConfirm;
  const n = pending?.count ?? 0;
  return {
    title: chosen.title && translate(chosen.title),
    message: chosen.message && translate(chosen.message, { n }),
    confirmLabel: translate(chosen.confirmLabel),
    variant: chosen.variant,
  };
}

export function askConfirm(ctx: MailboxContext, kind: ConfirmKind, uid?: Uid, folder?: string): void {
  ctx.set((state) => ({
    pendingConfirm: {
      kind,
      uid,
      ...(uid !== undefined ? { folder: actionFolder(state, uid, folder) } : {}),
      count: state.selectedUids.size,
    },
  }));
}

const actionOf = (ctx: MailboxContext, pending: PendingConfirm): Promise<void> => {
  const uid = pending.uid ?? "";
  const { folder } = pending;
  switch (pending.kind) {
    case "delete":
      return deleteMessage(ctx, uid, folder);
    case "spam":
      return reportSpam(ctx, uid, folder);
    case "unjunk":
      return reportNotSpam(ctx, uid, folder);
    case "bulk-delete":
      return bulkDelete(ctx);
    case "bulk-spam":
      return bulkSpam(ctx);
    case "bulk-trash":
      return bulkTrash(ctx);
  }
};

export async function runConfirmed(ctx: MailboxContext): Promise<void> {
  const pending = ctx.get().pendingConfirm;
  if (!pending) return;
  ctx.set({ confirmBusy: true });
  try {
    await actionOf(ctx, pending);
  } finally {
    ctx.set({ confirmBusy: false, pendingConfirm: null });
  }
}

export function cancelConfirm(ctx: MailboxContext): void {
  if (!ctx.get().confirmBusy) ctx.set({ pendingConfirm: null });
}
