import { act, render } from "@testing-library/react";
import { describe, expect, it } from "vitest";
import type { AvatarLookup } from "./avatar-lookup";
import { useGravatar } from "./use-gravatar";

/** A lookup that knows one address from before and answers every other one when told to. */
function testLookup() {
  let answer: (picture: string | null) => void = () => undefined;
  const lookup: AvatarLookup = {
    cached: (key) => (key === "known@x.test" ? "https://avatars.test/known" : undefined),
    lookup: () => new Promise((resolve) => (answer = resolve)),
  };
  return { lookup, answer: (picture: string | null) => act(async () => answer(picture)) };
}

function mount(address: string | null, lookup: AvatarLookup) {
  const seen: (string | null)[] = [];
  function Probe() {
    seen.push(useGravatar(address, lookup));
    return null;
  }
  render(<Probe />);
  return seen;
}

describe("useGravatar", () => {
  // A list mounts one per row: an answer already held must not render each row again.
  it.each([
    { case: "no address", address: null, picture: null },
    { case: "an address answered before", address: "known@x.test", picture: "https://avatars.test/known" },
  ])("$case: mounting renders once, with the answer", ({ address, picture }) => {
    expect(mount(address, testLookup().lookup)).toEqual([picture]);
  });

  it("an address not answered yet shows its picture when the lookup answers", async () => {
    const { lookup, answer } = testLookup();
    const seen = mount("new@x.test", lookup);
    expect(seen).toEqual([null]);
    await answer("https://avatars.test/new");
    expect(seen).toEqual([null, "https://avatars.test/new"]);
  });
});
