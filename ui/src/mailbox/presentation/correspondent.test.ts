import { describe, expect, it } from "vitest";
import type { MessageSummary } from "../../service";
import { listCorrespondent } from "./correspondent";

const row = (fields: Partial<MessageSummary>): MessageSummary => ({ uid: 1, ...fields });

describe("listCorrespondent", () => {
  it.each([
    [
      "a sender with a name",
      row({ from: { name: "Anna", address: "anna@x.test" } }),
      false,
      ["Anna", "anna@x.test", "Anna"],
    ],
    [
      "a sender with only an address",
      row({ from: { address: "bob@x.test" } }),
      false,
      ["bob@x.test", "bob@x.test", "bob@x.test"],
    ],
    ["a sender with neither", row({ from: {} }), false, ["?", "", ""]],
    ["no sender at all", row({ from: null }), false, ["?", "", ""]],
    [
      "the first recipient in Sent",
      row({
        from: { name: "Me" },
        to: [{ name: "Carl Long", displayShort: "Carl", address: "c@x.test" }, { name: "D" }],
      }),
      true,
      ["Carl", "c@x.test", "Carl Long"],
    ],
    [
      "a recipient with only an address",
      row({ isDraft: true, to: [{ address: "e@x.test" }] }),
      false,
      ["e@x.test", "e@x.test", "e@x.test"],
    ],
    ["a draft without recipients", row({ isDraft: true, to: [] }), false, ["—", "", ""]],
    ["a draft with a blank recipient text", row({ isDraft: true, toRecipients: "   " }), false, ["—", "", ""]],
    [
      "a quoted name in angle-bracket form",
      row({ isDraft: true, toRecipients: ' "Frank Ocean"  <frank@x.test>, g@x.test' }),
      false,
      ["Frank Ocean", "frank@x.test", '"Frank Ocean"'],
    ],
    [
      "a single-quoted name",
      row({ isDraft: true, toRecipients: "'Gail' <gail@x.test>" }),
      false,
      ["Gail", "gail@x.test", "'Gail'"],
    ],
    [
      "only one quote character is removed at each end",
      row({ isDraft: true, toRecipients: `""Hal"" <h@x.test>` }),
      false,
      ['"Hal"', "h@x.test", `""Hal""`],
    ],
    [
      "angle brackets without a name",
      row({ isDraft: true, toRecipients: "<ivy@x.test>" }),
      false,
      ["ivy@x.test", "ivy@x.test", ""],
    ],
    [
      "empty quotes before the brackets",
      row({ isDraft: true, toRecipients: `"" <j@x.test>` }),
      false,
      ["j@x.test", "j@x.test", `""`],
    ],
    [
      "a bare address",
      row({ isDraft: true, toRecipients: "kim@x.test, l@x.test" }),
      false,
      ["kim", "kim@x.test", "kim@x.test"],
    ],
    [
      "a bare address starting with the at sign",
      row({ isDraft: true, toRecipients: "@x.test" }),
      false,
      ["@x.test", "@x.test", "@x.test"],
    ],
  ])("%s", (_case, message, showRecipients, [name, address, fullName]) => {
    expect(listCorrespondent(message, showRecipients)).toEqual({ name, address, fullName });
  });
});
