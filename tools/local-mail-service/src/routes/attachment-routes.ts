import { ServiceError, type Router } from "../http/router.ts";
import type { ServiceState } from "../store/service-state.ts";
import { attachmentReply } from "./file-routes.ts";
import { findMessage } from "./message-routes.ts";
import { query, withMailbox } from "./route-arguments.ts";

// An attachment by message and part, as the signed-in account (bearer token): the address the
// client builds for an attachment that came without a link of its own.

export function attachmentRoutes(router: Router, state: ServiceState): void {
  router.get(
    "/api/mail/attachment/:uid/:partId",
    withMailbox(state, (ctx, mailbox) => {
      const message = findMessage(mailbox, query(ctx, "folder", "INBOX"), ctx.params["uid"] as string);
      const attachment = message.attachments.find((a) => a.partId === ctx.params["partId"]);
      if (!attachment) throw new ServiceError(404, "Attachment not found");
      return attachmentReply(attachment);
    }),
  );
}
