import { createHmac, randomBytes, timingSafeEqual } from "node:crypto";

// Attachment links must work without any request header (the web view loads them itself), so each
// link carries an HMAC of its path under a key made fresh for every run of the service.

export class SignedLinks {
  private readonly key = randomBytes(32);

  sign(path: string): string {
    return `${path}?sig=${this.signature(path)}`;
  }

  verify(path: string, sig: string | null): boolean {
    if (!sig) return false;
    const want = Buffer.from(this.signature(path));
    const got = Buffer.from(sig);
    return want.length === got.length && timingSafeEqual(want, got);
  }

  private signature(path: string): string {
    return createHmac("sha256", this.key).update(path).digest("base64url").slice(0, 32);
  }
}
