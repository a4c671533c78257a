// Runs inside the interface's page, next to it: the interface's own service modules, reachable from
// a test. They share the page's local storage, shell and window events with the running interface,
// so a request made here meets the same session handling the interface would apply.
import { connectSessions, listAccounts, saveSession } from "../../ui/src/service/accounts";
import { api } from "../../ui/src/service/api";
import {
  cacheBody,
  cacheFolders,
  cacheLabels,
  cacheList,
  cachePreferences,
  cacheQuota,
  cacheSignatures,
  cacheUser,
  flushCache,
} from "../../ui/src/service/cache";
import type { ServiceProbe } from "./service-probe-types.ts";

// The probe's copy of the request core reaches the stored sessions as the entry's does.
connectSessions();

const probe: ServiceProbe = {
  async getFolders() {
    try {
      return { ok: true, value: await api.getFolders() };
    } catch (failure) {
      return { ok: false, error: failure instanceof Error ? failure.message : String(failure) };
    }
  },
  seedFullRecords(count, sizes) {
    for (let index = 0; index < count; index += 1) {
      const accountId = `seed-${index}`;
      saveSession(`seed-token-${index}`, {
        accountId,
        email: `seed${index}@orvanta-demo.test`,
        displayName: `Seed ${index}`,
      });
      cacheUser(
        {
          email: `seed${index}@orvanta-demo.test`,
          name: `Seed ${index}`,
          signature: "",
          photo: "x".repeat(sizes.photoChars),
        },
        accountId,
      );
      cacheFolders(
        ["INBOX", "Sent", "Drafts", "Trash", "Archive", "Projects"].map((name, at) => ({
          name,
          displayName: name,
          role: at === 0 ? "inbox" : null,
          unreadCount: at === 0 ? 12 : 0,
          messageCount: 400,
          children: [],
        })),
        accountId,
      );
      cacheLabels([{ id: 1, name: "Work", color: "#4f8cff" }], accountId);
      cacheSignatures([{ id: 1, name: "Default", body: "<p>Regards</p>", isDefault: true }], accountId);
      cachePreferences({ theme: "system", pageSize: 50 }, accountId);
      cacheQuota({ usedBytes: 420_000_000, limitBytes: 1_000_000_000 }, accountId);
      const summary = (uid: number) => ({
        uid,
        uuid: `${accountId}-${uid}`,
        subject: `Subject of message ${uid}`,
        from: { name: "Sender", address: "sender@example.test", display: "Sender", displayShort: "Sender" },
        to: [],
        date: new Date(1_700_000_000_000 - uid * 60_000).toISOString(),
        isRead: uid % 3 === 0,
        isFlagged: false,
        hasAttachments: false,
        contentPreview: "p".repeat(sizes.previewChars),
      });
      for (let list = 0; list < sizes.lists; list += 1) {
        const messages = Array.from({ length: sizes.messagesPerList }, (_, at) => summary(list * 1000 + at + 1));
        cacheList(`Folder${list}`, "all", { messages, totalPages: 8, total: 400, unreadCount: 12 }, accountId);
      }
      for (let body = 0; body < sizes.bodies; body += 1) {
        cacheBody(
          "INBOX",
          body + 1,
          { ...summary(body + 1), htmlBody: `<p>${"b".repeat(sizes.bodyChars)}</p>` },
          accountId,
        );
      }
    }
    flushCache();
    return listAccounts().length;
  },
  timeHydration() {
    const started = performance.now();
    const hydrated = api.hydratePersistentCache();
    const hydratedAt = performance.now();
    const summaries = api.peekWebmailAccounts();
    const ended = performance.now();
    return {
      hydrateMs: hydratedAt - started,
      accountsMs: ended - hydratedAt,
      lists: hydrated ? Object.keys(hydrated.lists).length : 0,
      accounts: summaries.length,
    };
  },
};

window.__orvantaServiceProbe = probe;
