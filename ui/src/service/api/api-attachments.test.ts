import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { removeShell } from "../../host/shell.fake";
import { serviceOrigin } from "../../page/build-settings";
import { headerOf, serveService, signInAccounts } from "../service.fake";
import { api } from "./api";
import { attachmentAddress } from "./api-attachments";

beforeEach(() => localStorage.clear());
afterEach(() => removeShell());

describe("attachmentAddress", () => {
  it.each([
    [
      "the service's own link",
      { partId: "2", url: `${serviceOrigin}/files/a/2?sig=x` },
      7,
      "INBOX",
      `${serviceOrigin}/files/a/2?sig=x`,
    ],
    [
      "a link on the service, given as a path",
      { partId: "2", url: "/files/a/2" },
      7,
      "INBOX",
      `${serviceOrigin}/files/a/2`,
    ],
    [
      "no link: the API path of the part",
      { partId: "1.2" },
      7,
      "Projects/2024 Q1",
      `${serviceOrigin}/api/mail/attachment/7/1.2?folder=Projects%2F2024%20Q1`,
    ],
    [
      "no link, a part id that needs escaping",
      { partId: "a/b" },
      "9",
      "INBOX",
      `${serviceOrigin}/api/mail/attachment/9/a%2Fb?folder=INBOX`,
    ],
  ])("%s", (_name, attachment, uid, folder, expected) => {
    expect(attachmentAddress(attachment, uid, folder)).toBe(expected);
  });
});

describe("getAttachment", () => {
  it.each([
    ["the service", `${serviceOrigin}/api/mail/attachment/7/2?folder=INBOX`, "Bearer token-a"],
    ["another host", "https://files.elsewhere.example/x.pdf", undefined],
  ])("sends the token to %s only as it should", async (_name, url, authorization) => {
    signInAccounts("a");
    const service = serveService(() => ({
      status: 200,
      headers: [["Content-Type", "application/pdf"]],
      body: new Uint8Array([37, 80, 68, 70]),
    }));
    const blob = await api.getAttachment(url);
    expect(new Uint8Array(await blob.arrayBuffer())).toEqual(new Uint8Array([37, 80, 68, 70]));
    expect(service.requests[0]?.url).toBe(url);
    expect(headerOf(service.requests[0]!, "Authorization")).toBe(authorization);
  });

  it("fails on a refusal instead of saving the error page", async () => {
    signInAccounts("a");
    serveService(() => ({ status: 404, body: "missing" }));
    await expect(api.getAttachment(`${serviceOrigin}/api/mail/attachment/7/2?folder=INBOX`)).rejects.toThrow(
      "HTTP 404",
    );
  });
});
