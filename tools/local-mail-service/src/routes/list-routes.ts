import { jsonBody } from "../http/request-body.ts";
import { jsonReply, ServiceError, type Router } from "../http/router.ts";
import type { ServiceState } from "../store/service-state.ts";
import { folderTree, largeMessageView, summaryView } from "../store/views.ts";
import { listableFolder, positiveInt, query, withMailbox } from "./route-arguments.ts";

// Folder tree, message list pages, search, the largest messages, and sync.

const SEARCH_LIMIT = 100;

export function listRoutes(router: Router, state: ServiceState): void {
  router.get(
    "/api/mail/folders",
    withMailbox(state, (_ctx, mailbox) => jsonReply(folderTree(mailbox))),
  );

  router.get(
    "/api/mail/messages",
    withMailbox(state, (ctx, mailbox) => {
      const folder = listableFolder(mailbox, query(ctx, "folder", "INBOX"));
      const page = positiveInt(query(ctx, "page"), "page", 1);
      const filter = query(ctx, "filter", "all");
      if (!["all", "", "unread"].includes(filter)) throw new ServiceError(400, `Unknown filter: ${filter}`);
      const listing = mailbox.listing(folder);
      const shown = filter === "unread" ? listing.filter((m) => !m.isRead) : listing;
      const pageSize = mailbox.preferences.pageSize;
      const totalPages = Math.max(1, Math.ceil(shown.length / pageSize));
      return jsonReply({
        folder,
        page,
        pageSize,
        messages: shown.slice((page - 1) * pageSize, page * pageSize).map(summaryView),
        totalPages,
        total: shown.length,
        unreadCount: listing.filter((m) => !m.isRead).length,
      });
    }),
  );

  router.get(
    "/api/mail/search",
    withMailbox(state, (ctx, mailbox) => {
      const folder = listableFolder(mailbox, query(ctx, "folder", "INBOX"));
      const words = query(ctx, "q").toLowerCase().split(/\s+/).filter(Boolean);
      const found = mailbox.listing(folder).filter((m) => {
        const haystack = [
          m.subject,
          m.from.name,
          m.from.address,
          ...m.to.map((a) => `${a.name} ${a.address}`),
          m.plainBody,
        ]
          .join("\n")
          .toLowerCase();
        return words.every((w) => haystack.includes(w));
      });
      return jsonReply({ messages: found.slice(0, SEARCH_LIMIT).map(summaryView), total: found.length });
    }),
  );

  router.get(
    "/api/mail/large-messages",
    withMailbox(state, (ctx, mailbox) => {
      const limit = Math.min(100, positiveInt(query(ctx, "limit"), "limit", 20));
      const largest = mailbox
        .allMessages()
        .sort((a, b) => mailbox.messageBytes(b) - mailbox.messageBytes(a))
        .slice(0, limit);
      return jsonReply({ messages: largest.map((m) => largeMessageView(mailbox, m)) });
    }),
  );

  router.post(
    "/api/mail/sync",
    withMailbox(state, async (ctx, mailbox) => {
      const body = await jsonBody(ctx);
      const folder = listableFolder(mailbox, typeof body["folder"] === "string" ? body["folder"] : "INBOX");
      return jsonReply({ success: true, folder });
    }),
  );
}
