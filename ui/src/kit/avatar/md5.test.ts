import { describe, expect, it, vi } from "vitest";

// Under Node the library would hand strings to Node's own crypto; the page runs its script code,
// so that is what these vectors check.
vi.hoisted(() => {
  Object.assign(window, { JS_MD5_NO_NODE_JS: true });
});

import { avatarKey, avatarUrl } from "./avatar-url";
import { md5Hex } from "./md5";

describe("md5Hex", () => {
  // The test suite of RFC 1321, appendix A.5.
  it.each([
    ["", "d41d8cd98f00b204e9800998ecf8427e"],
    ["a", "0cc175b9c0f1b6a831c399e269772661"],
    ["abc", "900150983cd24fb0d6963f7d28e17f72"],
    ["message digest", "f96b697d7cb7938d525a2f31aaf161d0"],
    ["abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"],
    ["ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"],
    ["1234567890".repeat(8), "57edf4a22be3c955ac49da2e2107b67a"],
  ])("of %j", (text, digest) => {
    expect(md5Hex(text)).toBe(digest);
  });

  it("hashes the UTF-8 bytes of a non-ASCII address", () => {
    // The same as `printf %s 'gülnarə.əliyeva@poçt.az' | md5sum` over UTF-8.
    expect(md5Hex("gülnarə.əliyeva@poçt.az")).toBe("eabf5cf84f5a9758e65c2023e0c61aca");
  });
});

describe("the public picture's address", () => {
  it.each([
    ["  Anna@Orvanta.TEST ", "anna@orvanta.test"],
    ["", null],
    ["   ", null],
    [undefined, null],
  ])("the key of %j is %j", (address, key) => {
    expect(avatarKey(address)).toBe(key);
  });

  it("is the origin, /avatar/, the digest of the key and the not-found query", () => {
    expect(avatarUrl("abc", "https://pictures.test")).toBe(
      "https://pictures.test/avatar/900150983cd24fb0d6963f7d28e17f72?d=404&s=80",
    );
  });
});
