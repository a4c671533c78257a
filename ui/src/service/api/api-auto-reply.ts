// The auto-reply methods of `api`.
import { getJson, sendJson } from "../request/request-core";

type JsonObject = Record<string, unknown>;

export const autoReplyEndpoints = {
  getAutoReply: () => getJson<JsonObject>("/auto-reply"),
  updateAutoReply: (settings: JsonObject) => sendJson("POST", "/auto-reply", settings),
};
