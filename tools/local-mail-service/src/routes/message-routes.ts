import { idValue, jsonBody } from "../http/request-body.ts";
import { jsonReply, ok, ServiceError, type RequestContext, type Router } from "../http/router.ts";
import type { Mailbox } from "../store/mailbox.ts";
import type { ServiceState } from "../store/service-state.ts";
import type { StoredMessage } from "../store/types.ts";
import { detailView, summaryView } from "../store/views.ts";
import { listableFolder, positiveInt, query, realFolder, withMailbox } from "./route-arguments.ts";

// Reading one message (by folder and uid, or by uuid), its thread, and the labels on it.

const NOT_FOUND = "Message not found";

export function messageRoutes(router: Router, state: ServiceState): void {
  const answer = (ctx: RequestContext, mailbox: Mailbox, message: StoredMessage) => {
    // Reading a message marks it seen, unless the reader only peeks (the background prefetch).
    if (query(ctx, "peek") !== "1") message.isRead = true;
    return jsonReply(
      detailView(message, {
        safe: query(ctx, "safe", "1") !== "0",
        origin: ctx.origin,
        links: state.links,
        accountId: mailbox.account.accountId,
      }),
    );
  };

  router.get(
    "/api/mail/message/uuid/:uuid",
    withMailbox(state, (ctx, mailbox) => {
      const uuid = ctx.params["uuid"] as string;
      const hint = query(ctx, "folder");
      const hinted = hint && mailbox.folder(hint) ? mailbox.messagesOf(hint).find((m) => m.uuid === uuid) : undefined;
      const message = hinted ?? mailbox.findByUuid(uuid);
      if (!message || (message.uuidVisibleAt !== undefined && Date.now() < message.uuidVisibleAt)) {
        throw new ServiceError(404, NOT_FOUND);
      }
      return answer(ctx, mailbox, message);
    }),
  );

  router.get(
    "/api/mail/message/:uid",
    withMailbox(state, (ctx, mailbox) =>
      answer(ctx, mailbox, findMessage(mailbox, query(ctx, "folder", "INBOX"), ctx.params["uid"] as string)),
    ),
  );

  router.get(
    "/api/mail/message/:uid/thread",
    withMailbox(state, (ctx, mailbox) => {
      const message = findMessage(mailbox, query(ctx, "folder", "INBOX"), ctx.params["uid"] as string);
      const thread = mailbox
        .allMessages()
        .filter((m) => m.threadId === message.threadId)
        .sort((a, b) => a.date.localeCompare(b.date));
      return jsonReply(thread.map(summaryView));
    }),
  );

  router.get(
    "/api/mail/message-labels",
    withMailbox(state, (ctx, mailbox) => {
      const message = findMessage(mailbox, query(ctx, "folder", "INBOX"), query(ctx, "uid"));
      return jsonReply(labelsOn(mailbox, message.uuid));
    }),
  );

  router.post(
    "/api/mail/message-labels",
    withMailbox(state, async (ctx, mailbox) => {
      const body = await jsonBody(ctx);
      const labelId = idValue(body["labelId"], "labelId");
      const label = mailbox.labels.find((l) => l.id === labelId);
      if (!label) throw new ServiceError(404, "Label not found");
      const folder = typeof body["folder"] === "string" ? body["folder"] : "INBOX";
      const message = findMessage(mailbox, folder, String(body["uid"] ?? ""));
      let link = mailbox.messageLabels.find((l) => l.labelId === labelId && l.uuid === message.uuid);
      if (!link) {
        link = { id: mailbox.nextId("messageLabel"), labelId, uuid: message.uuid };
        mailbox.messageLabels.push(link);
      }
      return jsonReply({ id: link.id, label: { ...label } });
    }),
  );

  router.delete(
    "/api/mail/message-labels/:id",
    withMailbox(state, (ctx, mailbox) => {
      const id = positiveInt(ctx.params["id"] as string, "id");
      const before = mailbox.messageLabels.length;
      mailbox.messageLabels = mailbox.messageLabels.filter((l) => l.id !== id);
      if (mailbox.messageLabels.length === before) throw new ServiceError(404, "Label not found on this message");
      return ok();
    }),
  );
}

/** A message by folder (real or pseudo) and uid; 404 when there is none. */
export function findMessage(mailbox: Mailbox, folder: string, uidText: string): StoredMessage {
  const uid = positiveInt(uidText, "uid");
  const name = listableFolder(mailbox, folder);
  const message = mailbox.isPseudoFolder(name)
    ? mailbox.listing(name).find((m) => m.uid === uid)
    : mailbox.find(realFolder(mailbox, name), uid);
  if (!message) throw new ServiceError(404, NOT_FOUND);
  return message;
}

function labelsOn(mailbox: Mailbox, uuid: string) {
  return mailbox.messageLabels
    .filter((l) => l.uuid === uuid)
    .flatMap((l) => {
      const label = mailbox.labels.find((x) => x.id === l.labelId);
      return label ? [{ id: l.id, label: { ...label } }] : [];
    });
}
