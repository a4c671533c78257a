import { boolField, jsonBody, textField, uidsField, type JsonObject } from "../http/request-body.ts";
import { jsonReply, ServiceError, type Router } from "../http/router.ts";
import type { Mailbox } from "../store/mailbox.ts";
import type { ServiceState } from "../store/service-state.ts";
import type { StoredMessage } from "../store/types.ts";
import { listableFolder, realFolder, withMailbox } from "./route-arguments.ts";

// Actions on messages of one folder: move, permanent delete, flags, spam, read state.

export function actionRoutes(router: Router, state: ServiceState): void {
  router.post(
    "/api/mail/action/move",
    withMailbox(state, async (ctx, mailbox) => {
      const body = await jsonBody(ctx);
      const folder = realFolder(mailbox, textField(body, "folder"));
      const target = realFolder(mailbox, textField(body, "target"));
      const moved = mailbox.move(folder, uidsField(body), target);
      return jsonReply({ success: true, moved: moved.length, uids: moved.map((m) => m.uid) });
    }),
  );

  router.post(
    "/api/mail/action/delete",
    withMailbox(state, async (ctx, mailbox) => {
      const body = await jsonBody(ctx);
      const removed = mailbox.remove(realFolder(mailbox, textField(body, "folder")), uidsField(body));
      return jsonReply({ success: true, deleted: removed.length });
    }),
  );

  router.post(
    "/api/mail/action/flag",
    withMailbox(state, async (ctx, mailbox) => {
      const body = await jsonBody(ctx);
      const add = flagList(body, "add_flags");
      const remove = flagList(body, "remove_flags");
      const messages = selected(mailbox, body);
      for (const message of messages) {
        if (add.has("\\flagged")) message.isFlagged = true;
        if (remove.has("\\flagged")) message.isFlagged = false;
        if (add.has("\\seen")) message.isRead = true;
        if (remove.has("\\seen")) message.isRead = false;
      }
      return jsonReply({ success: true, updated: messages.length });
    }),
  );

  router.post(
    "/api/mail/action/spam",
    withMailbox(state, async (ctx, mailbox) => {
      const body = await jsonBody(ctx);
      const folder = realFolder(mailbox, textField(body, "folder"));
      const target = boolField(body, "spam", true)
        ? mailbox.folderByRole("junk").name
        : mailbox.folderByRole("inbox").name;
      const moved = mailbox.move(folder, uidsField(body), target);
      return jsonReply({ success: true, moved: moved.length, target });
    }),
  );

  router.post(
    "/api/mail/action/read",
    withMailbox(state, async (ctx, mailbox) => {
      const body = await jsonBody(ctx);
      const read = boolField(body, "read", true);
      const messages = selected(mailbox, body);
      for (const message of messages) message.isRead = read;
      return jsonReply({ success: true, updated: messages.length });
    }),
  );
}

/** The messages named by `folder` and `uids`; a pseudo-folder selects among its listing. */
function selected(mailbox: Mailbox, body: JsonObject): StoredMessage[] {
  const folder = listableFolder(mailbox, textField(body, "folder"));
  const uids = new Set(uidsField(body));
  return mailbox.listing(folder).filter((m) => uids.has(m.uid));
}

function flagList(body: JsonObject, name: string): Set<string> {
  const value = body[name] ?? [];
  if (!Array.isArray(value) || !value.every((v) => typeof v === "string")) {
    throw new ServiceError(400, `Field ${name} must be a list of flag names.`);
  }
  return new Set(value.map((v) => v.toLowerCase()));
}
