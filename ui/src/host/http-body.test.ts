import { describe, expect, it } from "vitest";
import { fromBridgeBody, toBridgeBody } from "./http-body";

const bytes = (...values: number[]) => Uint8Array.from(values);
const utf8 = (text: string) => Uint8Array.from(new TextEncoder().encode(text));
// TextEncoder's arrays may come from another realm than the test's: compare the values.
const valuesOf = (array: Uint8Array) => [...array];

describe("bodies on the bridge", () => {
  // Each body goes through the JSON text of a bridge message and back; `crosses` is what the
  // message holds, so a needless base64 (or a text that is not one) shows.
  it.each([
    { name: "empty", body: bytes(), crosses: "" },
    { name: "JSON", body: utf8('{"ok":true}'), crosses: '{"ok":true}' },
    { name: "a NUL inside", body: bytes(0x61, 0x00, 0x62), crosses: "a\u0000b" },
    {
      name: "C0 controls and DEL",
      body: bytes(0x01, 0x09, 0x0a, 0x0d, 0x1b, 0x1f, 0x7f),
      crosses: "\u0001\t\n\r\u001b\u001f\u007f",
    },
    { name: "a leading byte order mark", body: bytes(0xef, 0xbb, 0xbf, 0x61), crosses: "\ufeffa" },
    { name: "separators and a surrogate pair", body: utf8("\u2028\u2029😀"), crosses: "\u2028\u2029😀" },
    { name: "a byte that starts nothing", body: bytes(0x6f, 0x6b, 0xff), crosses: { base64: "b2v/" } },
    { name: "a surrogate written as UTF-8", body: bytes(0xed, 0xa0, 0x80), crosses: { base64: "7aCA" } },
    { name: "an overlong NUL", body: bytes(0xc0, 0x80), crosses: { base64: "wIA=" } },
    { name: "a character cut short", body: bytes(0xe2, 0x82), crosses: { base64: "4oI=" } },
  ])("$name", ({ body, crosses }) => {
    const sent = toBridgeBody(body);
    expect(sent).toEqual(crosses);
    const text = JSON.stringify({ body: sent });
    expect(text).not.toMatch(/[\u0000-\u001f]/);
    expect(valuesOf(fromBridgeBody((JSON.parse(text) as { body: typeof sent }).body))).toEqual(valuesOf(body));
  });

  it("reads the escapes of the shell's JSON text as the characters they name", () => {
    const { body } = JSON.parse('{"body":"\\u0000\\u001f\\ud83d\\ude00"}') as { body: string };
    expect(valuesOf(fromBridgeBody(body))).toEqual([0x00, 0x1f, 0xf0, 0x9f, 0x98, 0x80]);
    expect(valuesOf(fromBridgeBody({ base64: "AAH/" }))).toEqual([0x00, 0x01, 0xff]);
  });
});
