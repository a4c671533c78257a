// The mail methods of `api`: folders, lists, messages, actions, drafts and the labels on a message.
// Reads write what they cache into the account that was active when they started.
import { getActiveAccountId } from "../accounts/accounts";
import { encoded, getJson, sendJson } from "../request/request-core";
import { cacheBody, cacheFolders, cacheList, dropBodies, invalidateLists } from "../cache/cache-mail";
import { callDesktopHook } from "../desktop-hooks";
import type { Folder, MessageDetail, MessageListAnswer, MessageSummary } from "../records";

type Uid = number | string;

export interface SearchResult {
  messages: MessageSummary[];
  total: number;
}

export interface DraftPayload {
  id: number | string | null;
  [member: string]: unknown;
}

export interface MessageLabelRequest {
  labelId: number | string;
  folder: string;
  uid: Uid;
}

const safeFlag = (safe: boolean): string => (safe ? "1" : "0");

export const mailEndpoints = {
  async getFolders(): Promise<Folder[] | null> {
    const account = getActiveAccountId();
    const folders = await getJson<Folder[]>("/folders");
    if (Array.isArray(folders)) {
      cacheFolders(folders, account);
      if (account) callDesktopHook("setAccountUnreadFromFolders", account, folders);
    }
    return folders;
  },

  async getMessages(folder = "INBOX", page: number | string = 1, filter = ""): Promise<MessageListAnswer | null> {
    const account = getActiveAccountId();
    const query = `/messages?folder=${encoded(folder)}&page=${page}${filter ? `&filter=${filter}` : ""}`;
    const answer = await getJson<MessageListAnswer>(query);
    if (page === 1 && Array.isArray(answer?.messages)) cacheList(folder, filter || "all", answer, account);
    return answer;
  },

  syncMessages: (folder = "INBOX") => sendJson("POST", "/sync", { folder }),

  search: (text: string, folder = "INBOX") =>
    getJson<SearchResult>(`/search?q=${encoded(text)}&folder=${encoded(folder)}`),

  getLargeMessages: (limit = 20) => getJson<{ messages: unknown[] }>(`/large-messages?limit=${limit}`),

  async getMessage(uid: Uid, folder = "INBOX", safe = true): Promise<MessageDetail | null> {
    const account = getActiveAccountId();
    const message = await getJson<MessageDetail>(`/message/${uid}?folder=${encoded(folder)}&safe=${safeFlag(safe)}`);
    if (message && !message.error) cacheBody(folder, uid, message, account);
    return message;
  },

  async getMessageByUuid(uuid: string, folder = "", safe = true): Promise<MessageDetail | null> {
    const account = getActiveAccountId();
    const folderQuery = folder ? `&folder=${encoded(folder)}` : "";
    const message = await getJson<MessageDetail>(`/message/uuid/${encoded(uuid)}?safe=${safeFlag(safe)}${folderQuery}`);
    if (message && !message.error) {
      const cachedFolder = (typeof message.folder === "string" && message.folder) || folder;
      if (cachedFolder && message.uid !== undefined && message.uid !== null) {
        cacheBody(cachedFolder, message.uid, message, account);
      }
    }
    return message;
  },

  getThread: (uid: Uid, folder = "INBOX") =>
    getJson<MessageSummary[]>(`/message/${uid}/thread?folder=${encoded(folder)}`),

  async moveMessages(folder: string, uids: Uid[], target: string): Promise<unknown> {
    const answer = await sendJson("POST", "/action/move", { folder, uids, target });
    invalidateLists(folder);
    invalidateLists(target);
    dropBodies(folder, uids);
    return answer;
  },

  async deleteMessages(folder: string, uids: Uid[]): Promise<unknown> {
    const answer = await sendJson("POST", "/action/delete", { folder, uids });
    invalidateLists(folder);
    dropBodies(folder, uids);
    return answer;
  },

  async flagMessages(folder: string, uids: Uid[], addFlags: string[] = [], removeFlags: string[] = []): Promise<unknown> {
    const answer = await sendJson("POST", "/action/flag", { folder, uids, add_flags: addFlags, remove_flags: removeFlags });
    invalidateLists("__favorites");
    return answer;
  },

  async markSpam(folder: string, uids: Uid[], spam = true): Promise<unknown> {
    const answer = await sendJson("POST", "/action/spam", { folder, uids, spam });
    invalidateLists(folder);
    dropBodies(folder, uids);
    return answer;
  },

  markRead: (folder: string, uids: Uid[], read = true) => sendJson("POST", "/action/read", { folder, uids, read }),

  saveDraft: (draft: DraftPayload) => sendJson<{ id: number | string }>("POST", "/draft", draft),

  deleteDraft: (id: number | string) => sendJson("DELETE", `/draft/${id}`),

  getMessageLabels: (folder: string, uid: Uid) =>
    getJson<{ id: number | string; label: unknown }[]>(`/message-labels?folder=${encoded(folder)}&uid=${uid}`),

  addMessageLabel: ({ labelId, folder, uid }: MessageLabelRequest) =>
    sendJson("POST", "/message-labels", { labelId, folder, uid }),

  removeMessageLabel: (id: number | string) => sendJson("DELETE", `/message-labels/${id}`),
};
