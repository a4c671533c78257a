import { describe, expect, it } from "vitest";
import { createAvatarLookup } from "./avatar-lookup";

function deferredProbe() {
  const calls: { url: string; answer: (loaded: boolean) => void }[] = [];
  const probe = (url: string) => new Promise<boolean>((resolve) => calls.push({ url, answer: resolve }));
  return { calls, probe };
}

describe("public picture lookups", () => {
  it("share one image load between callers and keep a hit", async () => {
    const { calls, probe } = deferredProbe();
    const lookup = createAvatarLookup(probe, (key) => `pic:${key}`);
    const first = lookup.lookup("anna@x.test");
    const second = lookup.lookup("anna@x.test");
    expect(calls).toHaveLength(1);
    calls[0]!.answer(true);
    expect(await first).toBe("pic:anna@x.test");
    expect(await second).toBe("pic:anna@x.test");
    expect(lookup.cached("anna@x.test")).toBe("pic:anna@x.test");
    expect(await lookup.lookup("anna@x.test")).toBe("pic:anna@x.test");
    expect(calls).toHaveLength(1);
  });

  it("keep a miss and never ask again, also when the load itself throws", async () => {
    const { calls, probe } = deferredProbe();
    const lookup = createAvatarLookup(probe, (key) => key);
    const miss = lookup.lookup("nobody@x.test");
    calls[0]!.answer(false);
    expect(await miss).toBeNull();
    expect(lookup.cached("nobody@x.test")).toBeNull();
    expect(await lookup.lookup("nobody@x.test")).toBeNull();
    expect(calls).toHaveLength(1);

    const throwing = createAvatarLookup(
      () => Promise.reject(new Error("refused")),
      (key) => key,
    );
    expect(await throwing.lookup("x")).toBeNull();
    expect(throwing.cached("x")).toBeNull();
  });

  it("know nothing of a key never asked", () => {
    expect(createAvatarLookup(deferredProbe().probe).cached("a")).toBeUndefined();
  });
});
