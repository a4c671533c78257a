// The page address: how it is read into a position of the view, and how a folder is written back.
import type { Folder } from "../../service";
import { flattenFolders } from "../presentation";
import type { RouteState, SettingsTab } from "./types";

export const routeFolders: Readonly<Record<string, string>> = {
  inbox: "INBOX",
  drafts: "Drafts",
  sent: "Sent",
  spam: "Junk",
  trash: "Trash",
  favorites: "__favorites",
};

export const roleRoutes: Readonly<Record<string, string>> = {
  inbox: "inbox",
  drafts: "drafts",
  sent: "sent",
  junk: "spam",
  trash: "trash",
};

/** The route words whose folder the service may name otherwise, with the role that names it. */
export const routeRoles: Readonly<Record<string, string>> = {
  inbox: "inbox",
  drafts: "drafts",
  sent: "sent",
  spam: "junk",
  trash: "trash",
};

export const uuidPattern = /^[0-9a-f]{8}-[0-9a-f]{4}-[1-5][0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/i;

export const settingsRouteTabs: readonly SettingsTab[] = [
  "profile",
  "security",
  "signatures",
  "templates",
  "labels",
  "rules",
  "blocked",
  "autoreply",
  "advanced",
];

const own = (table: Readonly<Record<string, string>>, key: string): string | undefined =>
  Object.hasOwn(table, key) ? table[key] : undefined;

/** The address's path segments, without the leading slashes and not percent-decoded. */
export function pathSegments(path: string): [string, string] {
  const [first = "", second = ""] = path.replace(/^\/+/, "").split("/");
  return [first, second];
}

export function parseLocation(path: string): RouteState {
  const [first, second] = pathSegments(path);
  const base: RouteState = { folder: "INBOX", uuid: "", compose: false, view: "mail", settingsTab: "profile" };
  if (first === "help") return { ...base, view: "help" };
  if (first === "settings") {
    const tab = settingsRouteTabs.find((candidate) => candidate === second) ?? "profile";
    return { ...base, view: "settings", settingsTab: tab };
  }
  if (first === "email" && uuidPattern.test(second)) return { ...base, uuid: second };
  if (first === "compose") return { ...base, compose: true };
  const word = first || "inbox";
  return { ...base, folder: own(routeFolders, word) ?? "INBOX", uuid: uuidPattern.test(second) ? second : "" };
}

export function folderRoute(name: string, tree: readonly Folder[]): string {
  if (name === "__favorites") return "favorites";
  const role = flattenFolders(tree).find((folder) => folder.name === name)?.role;
  const byRole = typeof role === "string" ? own(roleRoutes, role) : undefined;
  if (byRole) return byRole;
  if (name.toUpperCase() === "INBOX") return "inbox";
  const lower = name.toLowerCase();
  if (lower === "drafts" || lower === "sent" || lower === "trash") return lower;
  if (lower === "junk" || lower === "spam") return "spam";
  return `mail/${encodeURIComponent(name)}`;
}

export const messagePath = (folder: string, uuid: string, tree: readonly Folder[]): string =>
  uuid ? `/email/${uuid}` : `/${folderRoute(folder, tree)}`;

export const settingsPath = (tab: SettingsTab): string => (tab === "profile" ? "/settings" : `/settings/${tab}`);
