// The auto-reply methods of `api`.
import { getJson, sendJson } from "../request/request-core";
import { AutoReplySchema } from "../records";

type JsonObject = Record<string, unknown>;

export const autoReplyEndpoints = {
  getAutoReply: () => getJson("/auto-reply", AutoReplySchema),
  updateAutoReply: (settings: JsonObject) => sendJson("POST", "/auto-reply", settings),
};
