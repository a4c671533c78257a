// The mail methods of `api`: folders, lists, messages, actions, drafts and the labels on a message.
// Reads write what they cache into the account that was active when they started.
import { getActiveAccountId } from "../accounts/accounts";
import { encoded, getJson, sendJson } from "../request/request-core";
import { cacheBody, cacheFolders, cacheList, dropBodies, invalidateLists } from "../cache/cache-mail";
import { callDesktopHook } from "../desktop-hooks";
import * as v from "valibot";
import {
  FolderSchema,
  LargeMessagesSchema,
  MessageAnswerSchema,
  MessageLabelLinkSchema,
  MessageListAnswerSchema,
  MessageSummarySchema,
  SavedDraftSchema,
  SearchResultSchema,
  type Folder,
  type MessageDetail,
  type MessageListAnswer,
} from "../records";

type Uid = number | string;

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
    const folders = await getJson("/folders", v.array(FolderSchema));
    if (Array.isArray(folders)) {
      cacheFolders(folders, account);
      if (account) callDesktopHook("setAccountUnreadFromFolders", account, folders);
    }
    return folders;
  },

  async getMessages(folder = "INBOX", page: number | string = 1, filter = ""): Promise<MessageListAnswer | null> {
    const account = getActiveAccountId();
    const query = `/messages?folder=${encoded(folder)}&page=${page}${filter ? `&filter=${filter}` : ""}`;
    const answer = await getJson(query, MessageListAnswerSchema);
    if (page === 1 && Array.isArray(answer?.messages)) cacheList(folder, filter || "all", answer, account);
    return answer;
  },

  syncMessages: (folder = "INBOX") => sendJson("POST", "/sync", { folder }),

  search: (text: string, folder = "INBOX") =>
    getJson(`/search?q=${encoded(text)}&folder=${encoded(folder)}`, SearchResultSchema),

  getLargeMessages: (limit = 20) => getJson(`/large-messages?limit=${limit}`, LargeMessagesSchema),

  async getMessage(uid: Uid, folder = "INBOX", safe = true): Promise<MessageDetail | null> {
    const account = getActiveAccountId();
    const message = await getJson(
      `/message/${uid}?folder=${encoded(folder)}&safe=${safeFlag(safe)}`,
      MessageAnswerSchema,
    );
    if (message && !message.error) cacheBody(folder, uid, message, account);
    return message;
  },

  async getMessageByUuid(uuid: string, folder = "", safe = true): Promise<MessageDetail | null> {
    const account = getActiveAccountId();
    const folderQuery = folder ? `&folder=${encoded(folder)}` : "";
    const message = await getJson(
      `/message/uuid/${encoded(uuid)}?safe=${safeFlag(safe)}${folderQuery}`,
      MessageAnswerSchema,
    );
    if (message && !message.error) {
      const cachedFolder = (typeof message.folder === "string" && message.folder) || folder;
      if (cachedFolder && message.uid !== undefined && message.uid !== null) {
        cacheBody(cachedFolder, message.uid, message, account);
      }
    }
    return message;
  },

  getThread: (uid: Uid, folder = "INBOX") =>
    getJson(`/message/${uid}/thread?folder=${encoded(folder)}`, v.array(MessageSummarySchema)),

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

  async flagMessages(
    folder: string,
    uids: Uid[],
    addFlags: string[] = [],
    removeFlags: string[] = [],
  ): Promise<unknown> {
    const answer = await sendJson("POST", "/action/flag", {
      folder,
      uids,
      add_flags: addFlags,
      remove_flags: removeFlags,
    });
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

  /** As the named account (the one that wrote the message) when one is given, else the active one. */
  saveDraft: (draft: DraftPayload, account?: string) => sendJson("POST", "/draft", draft, SavedDraftSchema, account),

  deleteDraft: (id: number | string, account?: string) =>
    sendJson("DELETE", `/draft/${encoded(id)}`, undefined, undefined, account),

  getMessageLabels: (folder: string, uid: Uid) =>
    getJson(`/message-labels?folder=${encoded(folder)}&uid=${uid}`, v.array(MessageLabelLinkSchema)),

  addMessageLabel: ({ labelId, folder, uid }: MessageLabelRequest) =>
    sendJson("POST", "/message-labels", { labelId, folder, uid }),

  removeMessageLabel: (id: number | string) => sendJson("DELETE", `/message-labels/${id}`),
};
