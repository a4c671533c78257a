import { createHash, randomBytes, timingSafeEqual } from "node:crypto";

// Passwords are kept only as salted digests and compared in constant time; tokens are opaque
// random strings that never appear in any log (only their fingerprint does).

export interface PasswordDigest {
  salt: string;
  digest: Buffer;
}

function digestOf(salt: string, password: string): Buffer {
  return createHash("sha256").update(salt).update("\0").update(password, "utf8").digest();
}

export function hashPassword(password: string): PasswordDigest {
  const salt = randomBytes(16).toString("hex");
  return { salt, digest: digestOf(salt, password) };
}

export function passwordMatches(stored: PasswordDigest, typed: string): boolean {
  return timingSafeEqual(stored.digest, digestOf(stored.salt, typed));
}

/** Constant-time equality of two texts of any length. */
export function textsEqual(a: string, b: string): boolean {
  const da = createHash("sha256").update(a).digest();
  const db = createHash("sha256").update(b).digest();
  return timingSafeEqual(da, db);
}

export function newOpaqueToken(bytes = 32): string {
  return randomBytes(bytes).toString("base64url");
}

/** One-way digest of a token: what the service holds instead of the token. */
export function tokenDigest(token: string): string {
  return createHash("sha256").update(token).digest("hex");
}

/** Short, one-way fingerprint of a token: what the request log shows instead of the token. */
export function tokenFingerprint(token: string): string {
  return tokenDigest(token).slice(0, 12);
}
