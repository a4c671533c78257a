import { jsonBody, textField } from "../http/request-body.ts";
import { jsonReply, ok, ServiceError, type Router } from "../http/router.ts";
import { newMessage, parseAddressList } from "../store/message-factory.ts";
import type { ServiceState } from "../store/service-state.ts";
import { positiveInt, withMailbox } from "./route-arguments.ts";

// Drafts: saving creates the draft on the first save (id null) and replaces it on later saves.

export function draftRoutes(router: Router, state: ServiceState): void {
  router.post(
    "/api/mail/draft",
    withMailbox(state, async (ctx, mailbox) => {
      const body = await jsonBody(ctx);
      const drafts = mailbox.folderByRole("drafts").name;
      const requestedId =
        body["id"] === null || body["id"] === undefined ? null : positiveInt(String(body["id"]), "id");
      const fields = {
        toText: textField(body, "to", ""),
        ccText: textField(body, "cc", ""),
        bccText: textField(body, "bcc", ""),
      };
      const existing =
        requestedId === null ? undefined : mailbox.messagesOf(drafts).find((m) => m.draft?.id === requestedId);
      if (requestedId !== null && !existing) throw new ServiceError(404, "Draft not found");
      const id = existing?.draft?.id ?? mailbox.nextId("draft");
      const message = {
        ...newMessage({
          from: { name: mailbox.profile.name, address: mailbox.account.email },
          to: parseAddressList(fields.toText).addresses,
          cc: parseAddressList(fields.ccText).addresses,
          subject: textField(body, "subject", ""),
          html: textField(body, "htmlBody", ""),
          plain: textField(body, "body", ""),
          date: new Date().toISOString(),
          isRead: true,
        }),
        draft: { id, ...fields },
      };
      if (existing) {
        // The draft keeps its uid and uuid, so an open reader or list row stays valid.
        Object.assign(existing, {
          ...message,
          uuid: existing.uuid,
          messageId: existing.messageId,
          threadId: existing.threadId,
        });
        return jsonReply({ success: true, id, uid: existing.uid });
      }
      const stored = mailbox.append(drafts, message);
      return jsonReply({ success: true, id, uid: stored.uid });
    }),
  );

  router.delete(
    "/api/mail/draft/:id",
    withMailbox(state, (ctx, mailbox) => {
      const id = positiveInt(ctx.params["id"] as string, "id");
      const drafts = mailbox.folderByRole("drafts").name;
      const draft = mailbox.messagesOf(drafts).find((m) => m.draft?.id === id);
      if (!draft) throw new ServiceError(404, "Draft not found");
      mailbox.remove(drafts, [draft.uid]);
      return ok();
    }),
  );
}
