// How the sidebar divides the folder tree: the system folders in role order, then the rest.
import type { Folder } from "../../service";
import { defaultFolders, firstFolderByRole, systemFolderRoles } from "./folders";

export interface SidebarSections {
  /** One folder per system role, the service's or the default; "archive" only when the service has one. */
  system: Folder[];
  /** Top-level folders without a system role, in the given order ("spam" among them). */
  custom: Folder[];
}

export function sidebarSections(folders: readonly Folder[]): SidebarSections {
  const byRole = firstFolderByRole(folders);
  const defaults = firstFolderByRole(defaultFolders());
  const system = systemFolderRoles.flatMap((role) => {
    const folder = byRole.get(role) ?? defaults.get(role);
    return folder ? [folder] : [];
  });
  const custom = folders.filter(
    (folder) => typeof folder.role !== "string" || !systemFolderRoles.includes(folder.role),
  );
  return { system, custom };
}
