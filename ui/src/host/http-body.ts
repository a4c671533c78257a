import { base64ToBytes, bytesToBase64 } from "./base64";

/**
 * An HTTP body inside a bridge message, either way: bytes that are well-formed UTF-8 cross as a
 * JSON string (JSON escapes the control characters, NUL among them, so any text survives); other
 * bytes cross as `{ base64 }`, the object telling the reader to decode them.
 */
export type BridgeBody = string | { base64: string };

// `ignoreBOM` keeps a leading byte order mark as a character: the bytes must come back as they were.
const wellFormedUtf8 = new TextDecoder("utf-8", { fatal: true, ignoreBOM: true });

export function toBridgeBody(bytes: Uint8Array): BridgeBody {
  try {
    return wellFormedUtf8.decode(bytes);
  } catch {
    return { base64: bytesToBase64(bytes) };
  }
}

export function fromBridgeBody(body: BridgeBody): Uint8Array<ArrayBuffer> {
  return typeof body === "string" ? new TextEncoder().encode(body) : base64ToBytes(body.base64);
}
