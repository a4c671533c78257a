import { describe, expect, it } from "vitest";
import { addressDomain, escapeHtml, hasExternalRecipient, isExternalSender, splitAddressList } from "./mail-text";

describe("addressDomain", () => {
  it.each([
    ["a@Orvanta.AZ", "orvanta.az"],
    ["  Anna <anna@mail.example>  ", "mail.example"],
    ["First <a@one.example>, Second <b@two.example>", "one.example"],
    ["odd@at@last.example", "last.example"],
    ["a@b.example>;, ", "b.example"],
    ["no-at-sign", null],
    ["trailing@", null],
    ["a@>;", null],
    ["", null],
  ])("%j → %j", (text, domain) => {
    expect(addressDomain(text)).toBe(domain);
  });
});

describe("address lines", () => {
  it("splits at commas and semicolons and drops empty pieces", () => {
    expect(splitAddressList(" a@x.az ; ,b@y.az,, ")).toEqual(["a@x.az", "b@y.az"]);
  });

  it.each([
    ["a@other.example", "me@orvanta.az", true],
    ["a@orvanta.az", "me@ORVANTA.az", false],
    ["nobody", "me@orvanta.az", false],
    ["a@other.example", "me", false],
  ])("sender %j for %j is external: %s", (sender, user, external) => {
    expect(isExternalSender(sender, user)).toBe(external);
  });

  it.each([
    [["a@orvanta.az; b@orvanta.az"], "me@orvanta.az", false],
    [["a@orvanta.az", "", "x@else.example"], "me@orvanta.az", true],
    ["a@orvanta.az, Someone <s@else.example>", "me@orvanta.az", true],
    ["undisclosed-recipients", "me@orvanta.az", false],
    ["x@else.example", "no-domain", false],
  ] as const)("recipients %j for %j include an outsider: %s", (lines, user, external) => {
    expect(hasExternalRecipient(lines, user)).toBe(external);
  });
});

describe("escapeHtml", () => {
  it("escapes the ampersand first, then brackets and both quotes", () => {
    expect(escapeHtml(`<a href="x">Tom & 'Jerry' &amp;</a>`)).toBe(
      "&lt;a href=&quot;x&quot;&gt;Tom &amp; &#39;Jerry&#39; &amp;amp;&lt;/a&gt;",
    );
  });

  it.each([
    [null, ""],
    [undefined, ""],
    [42, "42"],
  ])("writes %j as %j", (value, text) => {
    expect(escapeHtml(value)).toBe(text);
  });
});
