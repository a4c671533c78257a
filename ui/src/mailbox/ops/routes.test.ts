import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { listCacheKey } from "../model/list-cache";
import { page, row, testFolders, testMailbox, useTestClock } from "../mailbox.fake";
import { closeComposer, openComposer } from "./composer-slot";
import { selectFolder } from "./loading";
import { applyHistoryStep, correctRoleRoute, leaveSecondaryView, openHelp, openSettings, syncUrl } from "./routes";

beforeEach(useTestClock);
afterEach(() => vi.useRealTimers());

const withSentItems = () => testFolders().map((f) => (f.role === "sent" ? { ...f, name: "Sent Items" } : f));

describe("the role route's folder", () => {
  it("shows the service's folder of the route's role, moving the page cached under the default name", () => {
    const box = testMailbox({ path: "/sent" });
    box.ctx.rt.listCache.set(listCacheKey("Sent", "all"), page([row(1)]));
    box.ctx.set({ folders: withSentItems() });
    correctRoleRoute(box.ctx);
    expect(box.ctx.get().currentFolder).toBe("Sent Items");
    expect(box.ctx.rt.listCache.get(listCacheKey("Sent Items", "all"))?.messages).toEqual([row(1)]);
    expect(box.fake.api.invalidateCachedLists).toHaveBeenCalledWith("Sent");
  });

  it("leaves a folder alone that did not come from the route", () => {
    const box = testMailbox({ path: "/sent" });
    box.ctx.rt.listCache.set(listCacheKey("Projects", "all"), page([row(1)]));
    box.ctx.set({ folders: withSentItems(), currentFolder: "Projects" });
    correctRoleRoute(box.ctx);
    expect(box.ctx.get().currentFolder).toBe("Projects");
    expect(box.ctx.rt.listCache.has(listCacheKey("Projects", "all"))).toBe(true);
  });
});

describe("writing the address", () => {
  it("replaces within the mail view and pushes for the composer, settings and help", () => {
    const box = testMailbox({ path: "/inbox" });
    selectFolder(box.ctx, "Projects", (folder) => syncUrl(box.ctx, folder));
    syncUrl(box.ctx, "Projects");
    openComposer(box.ctx, "new");
    openComposer(box.ctx, "new");
    closeComposer(box.ctx);
    openComposer(box.ctx, "reply", row(1));
    openSettings(box.ctx, "rules");
    openHelp(box.ctx);
    leaveSecondaryView(box.ctx);
    leaveSecondaryView(box.ctx);
    expect(box.location.replaced).toEqual(["/mail/Projects"]);
    expect(box.location.pushed).toEqual([
      "/compose",
      "/inbox",
      "/settings/rules",
      "/help",
      "/mail/Projects",
      "/mail/Projects",
    ]);
  });

  it("follows a history step to a message, and leaves the folder on a step to a folder route", () => {
    const uuid = "0b6f3c1e-4a2d-4c3b-9e8f-1a2b3c4d5e6f";
    const box = testMailbox({ path: "/inbox" });
    box.ctx.set({ currentFolder: "Projects" });
    box.location.path = "/trash";
    applyHistoryStep(box.ctx);
    expect(box.ctx.get()).toMatchObject({ currentFolder: "Projects", pendingUuid: "" });
    box.location.path = `/sent/${uuid}`;
    applyHistoryStep(box.ctx);
    expect(box.ctx.get()).toMatchObject({ currentFolder: "Sent", pendingUuid: uuid, view: "mail" });
    box.location.path = "/settings/labels";
    applyHistoryStep(box.ctx);
    expect(box.ctx.get()).toMatchObject({ view: "settings", settingsTab: "labels" });
  });
});
