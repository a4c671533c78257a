// The blocked-sender methods of `api`.
import { getJson, sendJson } from "../request/request-core";
import * as v from "valibot";
import { BlockedSenderSchema } from "../records";

export const blockedSenderEndpoints = {
  blockSender: (email: string, reason = "") => sendJson("POST", "/action/block-sender", { email, reason }),
  unblockSender: (email: string) => sendJson("POST", "/action/unblock-sender", { email }),
  getBlockedSenders: () => getJson("/blocked-senders", v.array(BlockedSenderSchema)),
};
