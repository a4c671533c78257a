// The clean-up dialog's list arithmetic: selection keys, the chosen messages and their folder groups.

/** One of the service's largest messages. */
export interface LargeMessage {
  uid: number | string;
  folder: string;
  subject?: string;
  /** A display text, not an address record. */
  from?: string;
  date?: string;
  size: number;
  hasAttachments?: boolean;
}

/** A message's selection key: folder, NUL, uid. */
export const largeMessageKey = (message: LargeMessage): string => `${message.folder}\u0000${message.uid}`;

/** The listed messages whose key is selected, in list order. */
export function chosenMessages(items: readonly LargeMessage[], selection: ReadonlySet<string>): LargeMessage[] {
  return items.filter((message) => selection.has(largeMessageKey(message)));
}

/** The size of the chosen messages together. */
export const totalSize = (messages: readonly LargeMessage[]): number =>
  messages.reduce((sum, message) => sum + (Number.isFinite(message.size) ? message.size : 0), 0);

export interface FolderGroup {
  folder: string;
  messages: LargeMessage[];
}

/** The messages by folder, uids in list order, folders in the order of their first message. */
export function groupByFolder(messages: readonly LargeMessage[]): FolderGroup[] {
  const groups = new Map<string, LargeMessage[]>();
  for (const message of messages) {
    const group = groups.get(message.folder);
    if (group) group.push(message);
    else groups.set(message.folder, [message]);
  }
  return [...groups].map(([folder, members]) => ({ folder, messages: members }));
}
