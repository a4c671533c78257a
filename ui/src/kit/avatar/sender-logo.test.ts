import { describe, expect, it } from "vitest";
import { isSenderLogo, senderLogo } from "./sender-logo";

const logo = (key: string) => `/img/senders/${key}.webp`;

describe("senderLogo", () => {
  it.each([
    ["an exact regional domain", "", "track@azerpost.az", logo("azerpost")],
    ["a subdomain of an exact domain: no match there", "Parcel desk", "a@mail.azerpost.az", null],
    ["a domain family itself", "", "security@facebookmail.com", logo("meta")],
    ["a subdomain of a family", "", "noreply@accounts.google.com", logo("google")],
    ["a look-alike domain is no family member, yet its name holds the keyword", "", "x@notgoogle.com", logo("google")],
    ["free webmail with google in the name", "Google Fan", "fan.google@gmail.com", null],
    ["a keyword inside a longer word", "Pineapple Express", "hello@fruit.test", logo("apple")],
    ["a keyword in the local part", "", "dhl-notify@parcels.test", logo("dhl")],
    ["the first keyword in list order", "Instagram from Google", "x@social.test", logo("google")],
    ["an upper-case address", "", "NEWS@TEMU.COM", logo("temu")],
    ["an address without an at sign, taken as the domain", "", "facebook.com", logo("meta")],
    ["the domain ends at a second at sign", "", "a@meta.com@evil.test", logo("meta")],
    ["nothing known", "Anna", "anna@orvanta.test", null],
    ["nothing at all", undefined, undefined, null],
  ])("%s", (_case, name, address, expected) => {
    expect(senderLogo(name, address)).toBe(expected);
  });
});

describe("isSenderLogo", () => {
  it.each([
    [logo("apple"), true],
    ["/img/icons/star.svg", false],
    ["https://avatars.test/img/senders/x.webp", false],
    [null, false],
  ])("%j is %s", (picture, expected) => {
    expect(isSenderLogo(picture)).toBe(expected);
  });
});
