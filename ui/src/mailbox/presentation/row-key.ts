// Rows are told apart by folder and uid: views that mix folders (Favorites, labels) can hold the
// same uid twice, and checking one such row must never check the other.
import type { MessageSummary } from "../../service";

/** A row's key for checking and rendering: its own folder (else the shown one), NUL, its uid (else its draft id). */
export function messageRowKey(message: MessageSummary, currentFolder: string): string {
  const id = message.uid ?? message.id;
  return `${message.folder || currentFolder}\u0000${String(id)}`;
}
