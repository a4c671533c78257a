import { jsonBody, type JsonObject } from "../http/request-body.ts";
import { jsonReply, ServiceError, type Router } from "../http/router.ts";
import { newMessage } from "../store/message-factory.ts";
import type { ServiceState } from "../store/service-state.ts";
import type { AttachmentDef, MailAddress } from "../store/types.ts";
import type { FaultRule, Faults } from "./faults.ts";
import type { RequestLog } from "./request-log.ts";

// Test controls under /__control, served only when the service runs with --test-controls.

export interface ControlDeps {
  state: ServiceState;
  faults: Faults;
  log: RequestLog;
  /** Ends every request a hang fault holds open. */
  releaseHanging(): void;
}

export function controlRoutes(router: Router, deps: ControlDeps): void {
  const { state, faults, log } = deps;

  router.post("/__control/reset", async (ctx) => {
    const body = await jsonBody(ctx);
    const seed = body["seed"] === undefined ? state.seed : Number(body["seed"]);
    if (!Number.isInteger(seed)) throw new ServiceError(400, "seed must be a whole number");
    state.reset(seed);
    faults.clear();
    log.clear();
    deps.releaseHanging();
    return jsonReply({ success: true, seed });
  });

  router.post("/__control/deliver", async (ctx) => {
    const body = await jsonBody(ctx);
    const mailbox = state.byEmail(String(body["to"] ?? ""));
    if (!mailbox) throw new ServiceError(404, "No such account");
    const count = body["count"] === undefined ? 1 : Number(body["count"]);
    if (!Number.isInteger(count) || count < 1 || count > 100) throw new ServiceError(400, "count must be 1 to 100");
    const from = senderOf(body["from"]);
    const delivered = [];
    for (let i = 0; i < count; i += 1) {
      const subject = typeof body["subject"] === "string" ? body["subject"] : `Test message ${i + 1}`;
      const text =
        typeof body["text"] === "string" ? body["text"] : `Delivered by the test controls (${i + 1} of ${count}).`;
      const html =
        typeof body["html"] === "string" ? body["html"] : `<p>${text.replace(/&/g, "&amp;").replace(/</g, "&lt;")}</p>`;
      const message = newMessage({
        from,
        to: [{ name: mailbox.profile.name, address: mailbox.account.email }],
        subject,
        html,
        plain: text,
        date: new Date().toISOString(),
      });
      if (body["bypassSanitizer"] === true) message.bypassSanitizer = true;
      message.attachments = textAttachments(body["attachments"]);
      if (typeof body["uuidDelayMs"] === "number") message.uuidVisibleAt = Date.now() + body["uuidDelayMs"];
      const stored = mailbox.append(mailbox.folderByRole("inbox").name, message);
      delivered.push({ uid: stored.uid, uuid: stored.uuid, folder: stored.folder });
    }
    return jsonReply({ messages: delivered });
  });

  router.post("/__control/revoke", async (ctx) => {
    const body = await jsonBody(ctx);
    if (typeof body["token"] === "string")
      return jsonReply({ revoked: state.sessions.revokeToken(body["token"]) ? 1 : 0 });
    const mailbox = state.byEmail(String(body["email"] ?? ""));
    if (!mailbox) throw new ServiceError(400, "Give a token or the e-mail of an account");
    return jsonReply({ revoked: state.sessions.revokeAccount(mailbox.account.accountId) });
  });

  router.get("/__control/faults", () => jsonReply({ faults: faults.list() }));
  router.post("/__control/faults", async (ctx) => jsonReply({ id: faults.add(faultRule(await jsonBody(ctx))) }));
  router.delete("/__control/faults", () => {
    faults.clear();
    deps.releaseHanging();
    return jsonReply({ success: true });
  });

  router.get("/__control/requests", (ctx) => jsonReply({ requests: log.list(ctx.url.searchParams.get("path") ?? "") }));
  router.delete("/__control/requests", () => {
    log.clear();
    return jsonReply({ success: true });
  });
}

function senderOf(value: unknown): MailAddress {
  if (typeof value === "string" && value.includes("@")) return { name: "", address: value };
  if (value && typeof value === "object") {
    const v = value as JsonObject;
    if (typeof v["address"] === "string")
      return { name: typeof v["name"] === "string" ? v["name"] : "", address: v["address"] };
  }
  return { name: "Test Sender", address: "sender@example.test" };
}

function faultRule(body: JsonObject): FaultRule {
  if (typeof body["path"] !== "string" || !body["path"].startsWith("/"))
    throw new ServiceError(400, "path must start with /");
  const rule: FaultRule = { path: body["path"] };
  if (typeof body["method"] === "string") rule.method = body["method"];
  if (body["status"] !== undefined) {
    const status = Number(body["status"]);
    if (!Number.isInteger(status) || status < 100 || status > 599)
      throw new ServiceError(400, "status must be an HTTP status");
    rule.status = status;
  }
  if (body["body"] !== undefined) {
    // A text is sent as it is; any other JSON value is sent as JSON.
    rule.body = typeof body["body"] === "string" ? body["body"] : JSON.stringify(body["body"]);
    if (typeof body["body"] !== "string") rule.contentType = "application/json";
  }
  if (typeof body["contentType"] === "string") rule.contentType = body["contentType"];
  if (body["headers"] && typeof body["headers"] === "object")
    rule.headers = Object.fromEntries(
      Object.entries(body["headers"] as JsonObject).map(([k, v]) => [k.toLowerCase(), String(v)]),
    );
  if (body["delayMs"] !== undefined) rule.delayMs = Math.max(0, Number(body["delayMs"]) || 0);
  if (body["hang"] === true) rule.hang = true;
  if (body["times"] !== undefined) rule.times = Math.max(1, Number(body["times"]) || 1);
  return rule;
}

/** Text files to attach to a delivered message: `[{filename, text, contentType?}]`. */
function textAttachments(value: unknown): AttachmentDef[] {
  if (value === undefined) return [];
  if (!Array.isArray(value)) throw new ServiceError(400, "attachments must be a list");
  return value.map((entry: { filename?: unknown; text?: unknown; contentType?: unknown }, index) => {
    if (typeof entry?.filename !== "string" || typeof entry.text !== "string") {
      throw new ServiceError(400, "an attachment needs a filename and a text");
    }
    const contentType = typeof entry.contentType === "string" ? entry.contentType : "text/plain";
    return {
      partId: String(index + 2),
      filename: entry.filename,
      contentType,
      size: Buffer.byteLength(entry.text),
      recipe: { kind: "text", text: entry.text },
    };
  });
}
