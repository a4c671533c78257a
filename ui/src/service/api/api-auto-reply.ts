// The auto-reply methods of `api`.
import { getJson, sendJson } from "../request/request-core";
import { AnyRecordSchema } from "../records";

type JsonObject = Record<string, unknown>;

export const autoReplyEndpoints = {
  getAutoReply: () => getJson("/auto-reply", AnyRecordSchema),
  updateAutoReply: (settings: JsonObject) => sendJson("POST", "/auto-reply", settings),
};
