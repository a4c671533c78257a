// The saved drafts that went without the files attached when they were saved: drafts carry no
// attachments, and whoever opens such a draft again is told so. Per account, in local storage,
// so a reload or a restart still knows; a sent draft is forgotten.
import { draftsWithoutFilesStorageKey } from "../../service";
import type { DraftId } from "./outgoing";

export interface DraftFileMarks {
  has(id: DraftId): boolean;
  mark(id: DraftId): void;
  forget(id: DraftId): void;
}

/** A draft deleted elsewhere is never forgotten here; the oldest marks go past this many. */
export const marksPerAccount = 100;

type MarksByAccount = Record<string, string[]>;

function readMarks(): MarksByAccount {
  let parsed: unknown;
  try {
    parsed = JSON.parse(window.localStorage.getItem(draftsWithoutFilesStorageKey) ?? "null");
  } catch {
    return {};
  }
  if (!parsed || typeof parsed !== "object" || Array.isArray(parsed)) return {};
  return Object.fromEntries(
    Object.entries(parsed).filter(([, ids]) => Array.isArray(ids) && ids.every((id) => typeof id === "string")),
  ) as MarksByAccount;
}

function writeMarks(marks: MarksByAccount): void {
  try {
    if (Object.keys(marks).length === 0) window.localStorage.removeItem(draftsWithoutFilesStorageKey);
    else window.localStorage.setItem(draftsWithoutFilesStorageKey, JSON.stringify(marks));
  } catch {
    // Storage refused: the composer on screen still says it; a reopened draft will not.
  }
}

function change(accountId: string, ids: string[]): void {
  const marks = readMarks();
  if (ids.length === 0) delete marks[accountId];
  else marks[accountId] = ids.slice(-marksPerAccount);
  writeMarks(marks);
}

export function draftFileMarks(accountId: string): DraftFileMarks {
  const idsNow = () => readMarks()[accountId] ?? [];
  return {
    has: (id) => idsNow().includes(String(id)),
    mark(id) {
      change(accountId, [...idsNow().filter((entry) => entry !== String(id)), String(id)]);
    },
    forget(id) {
      if (idsNow().includes(String(id)))
        change(
          accountId,
          idsNow().filter((entry) => entry !== String(id)),
        );
    },
  };
}
