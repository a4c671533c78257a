import type { IncomingMessage } from "node:http";
import { ServiceError, type RequestContext } from "./router.ts";

// Reading request bodies: bounded, parsed as JSON or as multipart form data.

export const JSON_BODY_LIMIT = 2 * 1024 * 1024;
export const SEND_BODY_LIMIT = 40 * 1024 * 1024;

/** Reads a whole body, failing with 413 once it passes the limit. */
export function readBody(req: IncomingMessage, limit: number): Promise<Buffer> {
  return new Promise((resolve, reject) => {
    const chunks: Buffer[] = [];
    let size = 0;
    let failed = false;
    req.on("data", (chunk: Buffer) => {
      if (failed) return;
      size += chunk.length;
      if (size > limit) {
        failed = true;
        reject(new ServiceError(413, "Request body too large."));
        return;
      }
      chunks.push(chunk);
    });
    req.on("end", () => {
      if (!failed) resolve(Buffer.concat(chunks));
    });
    req.on("error", (err) => {
      if (!failed) reject(err);
    });
  });
}

export type JsonObject = Record<string, unknown>;

/** The body as a JSON object; an empty body counts as {}. */
export async function jsonBody(ctx: RequestContext): Promise<JsonObject> {
  const raw = (await ctx.body()).toString("utf8").trim();
  if (raw === "") return {};
  let parsed: unknown;
  try {
    parsed = JSON.parse(raw);
  } catch {
    throw new ServiceError(400, "Invalid JSON body.");
  }
  if (parsed === null || typeof parsed !== "object" || Array.isArray(parsed)) {
    throw new ServiceError(400, "Expected a JSON object.");
  }
  return parsed as JsonObject;
}

export function isMultipart(ctx: RequestContext): boolean {
  return (ctx.headers["content-type"] ?? "").toLowerCase().startsWith("multipart/form-data");
}

/** Parses a multipart/form-data body with the platform's own parser (undici). */
export async function formBody(ctx: RequestContext): Promise<FormData> {
  const contentType = ctx.headers["content-type"] ?? "";
  const request = new Request("http://127.0.0.1/", {
    method: "POST",
    headers: { "content-type": contentType },
    body: await ctx.body(),
  });
  try {
    return await request.formData();
  } catch {
    throw new ServiceError(400, "Invalid multipart body.");
  }
}

// Field readers for JSON bodies: a missing or wrongly typed field is a 400 with the field's name.

export function textField(body: JsonObject, name: string, fallback?: string): string {
  const value = body[name];
  if (typeof value === "string") return value;
  if (value === undefined || value === null) {
    if (fallback !== undefined) return fallback;
    throw new ServiceError(400, `Missing field: ${name}`);
  }
  throw new ServiceError(400, `Field ${name} must be a text.`);
}

export function boolField(body: JsonObject, name: string, fallback?: boolean): boolean {
  const value = body[name];
  if (typeof value === "boolean") return value;
  if (value === undefined || value === null) {
    if (fallback !== undefined) return fallback;
    throw new ServiceError(400, `Missing field: ${name}`);
  }
  throw new ServiceError(400, `Field ${name} must be true or false.`);
}

/** A positive whole number given as a JSON number or a numeric text. */
export function idValue(value: unknown, name: string): number {
  const n = typeof value === "string" && value.trim() !== "" ? Number(value) : value;
  if (typeof n === "number" && Number.isInteger(n) && n > 0) return n;
  throw new ServiceError(400, `Field ${name} must be a positive whole number.`);
}

export function uidsField(body: JsonObject): number[] {
  const value = body["uids"];
  if (!Array.isArray(value) || value.length === 0) throw new ServiceError(400, "Field uids must be a non-empty list.");
  return value.map((v) => idValue(v, "uids"));
}
