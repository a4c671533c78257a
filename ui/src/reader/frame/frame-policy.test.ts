import { describe, expect, it } from "vitest";
import { framePolicy } from "./frame-policy";

const scriptUrl = "orvanta://localhost/email-frame.js";
const policy = framePolicy({
  scriptUrl,
  pageUrl: "orvanta://localhost/email/abc",
  serviceOrigin: "http://127.0.0.1:8731",
});

/** The policy's directives by name, as the engine reads them. */
const directives = new Map(
  policy
    .split(";")
    .map((text) => text.trim().split(/\s+/))
    .filter((words) => words[0])
    .map(([name, ...sources]) => [name!, sources]),
);

/** The sources a fetch of this kind is checked against: its own directive, else default-src. */
const sourcesFor = (directive: string) => directives.get(directive) ?? directives.get("default-src") ?? ["*"];

/** A source that lets a fetch leave the machine: a scheme, a host or a wildcard. */
const reachesOut = (source: string) => !source.startsWith("'") && source !== "data:" && source !== "blob:";

describe("the frame's policy", () => {
  it.each([
    ["style sheets and @import", "style-src"],
    ["fonts and @font-face", "font-src"],
    ["video, audio and their tracks", "media-src"],
    ["nested frames", "frame-src"],
    ["plug-in objects", "object-src"],
    ["fetch, beacons and sockets", "connect-src"],
    ["workers", "worker-src"],
    ["manifests", "manifest-src"],
    ["prefetches", "prefetch-src"],
  ])("lets no %s reach any host", (_kind, directive) => {
    expect(sourcesFor(directive).filter(reachesOut)).toEqual([]);
  });

  it("runs the frame script alone", () => {
    expect(sourcesFor("script-src")).toEqual([scriptUrl]);
  });

  it("admits the message's own style elements and attributes", () => {
    expect(sourcesFor("style-src")).toContain("'unsafe-inline'");
  });

  it("lets pictures come from https hosts, the program and the mail service, never other plain-http hosts", () => {
    const pictures = sourcesFor("img-src");
    expect(pictures).toEqual(
      expect.arrayContaining(["https:", "data:", "blob:", "orvanta://localhost/", "http://127.0.0.1:8731/"]),
    );
    expect(pictures.filter((source) => source === "*" || source === "http:" || source.includes("*"))).toEqual([]);
  });

  it.each([
    ["a base address of the message's own", "base-uri"],
    ["a form sent anywhere", "form-action"],
  ])("allows no %s (a rule with no fallback)", (_kind, directive) => {
    expect(directives.get(directive)).toEqual(["'none'"]);
  });

  it("names the mail service only once when it is an https origin the pictures already allow", () => {
    const secure = framePolicy({
      scriptUrl,
      pageUrl: "orvanta://localhost/",
      serviceOrigin: "https://mail.example.com",
    });
    expect(secure).toContain("img-src https: data: blob: orvanta://localhost/ https://mail.example.com/;");
  });
});
