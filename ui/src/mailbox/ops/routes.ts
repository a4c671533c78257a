// Keeping the address in step with the view: replaced within the mail view, pushed for the composer,
// the settings and the help view; the history listener; the role route's folder name.
import type { MailboxContext } from "../model/context";
import { folderByRole } from "../model/folder-tree";
import { migrateListCache } from "../model/list-cache";
import {
  messagePath,
  parseLocation,
  pathSegments,
  routeFolders,
  routeRoles,
  settingsPath,
  folderRoute,
} from "../model/route-grammar";
import type { SettingsTab } from "../model/types";
import { mayLeaveSettingsPage } from "./settings-leave";

export function syncUrl(ctx: MailboxContext, folder: string, uuid = ""): void {
  const path = messagePath(folder, uuid, ctx.get().folders);
  if (ctx.deps.location.path() !== path) ctx.deps.location.replace(path);
}

function pushIfDifferent(ctx: MailboxContext, path: string): void {
  if (ctx.deps.location.path() !== path) ctx.deps.location.push(path);
}

export function openSettings(ctx: MailboxContext, tab: SettingsTab = "profile"): void {
  ctx.set({ settingsTab: tab, view: "settings", composer: null });
  pushIfDifferent(ctx, settingsPath(tab));
}

export function changeSettingsTab(ctx: MailboxContext, tab: SettingsTab): void {
  ctx.set({ settingsTab: tab });
  const path = settingsPath(tab);
  if (ctx.deps.location.path() !== path) ctx.deps.location.replace(path);
}

export function openHelp(ctx: MailboxContext): void {
  ctx.set({ view: "help", composer: null });
  pushIfDifferent(ctx, "/help");
}

export function leaveSecondaryView(ctx: MailboxContext): void {
  ctx.set({ view: "mail" });
  const { currentFolder, folders } = ctx.get();
  ctx.deps.location.push(`/${folderRoute(currentFolder, folders)}`);
}

/** The history listener: the view, the settings page, or a message to open by its uuid. */
export function applyHistoryStep(ctx: MailboxContext): void {
  const route = parseLocation(ctx.deps.location.path());
  if (!mayLeaveSettingsPage(ctx, route)) {
    // The address has moved already: it gets the page that stays shown back.
    ctx.deps.location.push(settingsPath(ctx.get().settingsTab));
    return;
  }
  ctx.set({ view: route.view });
  if (route.view === "settings") ctx.set({ settingsTab: route.settingsTab });
  if (route.view === "mail" && route.uuid) ctx.set({ pendingUuid: route.uuid, currentFolder: route.folder });
}

/**
 * A role route shows the service's folder of that role, whatever its name. Only when the shown folder
 * came from the route: otherwise a tick would pull the view to the route's folder and move the shown
 * folder's cached pages under the other name.
 */
export function correctRoleRoute(ctx: MailboxContext): void {
  const { folders, currentFolder } = ctx.get();
  if (folders.length === 0) return;
  const [segment] = pathSegments(ctx.deps.location.path());
  if (!Object.hasOwn(routeRoles, segment)) return;
  const routeFolder = routeFolders[segment];
  if (currentFolder !== routeFolder) return;
  const name = folderByRole(folders, routeRoles[segment], routeFolder);
  if (name === currentFolder) return;
  migrateListCache(ctx, currentFolder, name);
  ctx.set({ currentFolder: name });
}
