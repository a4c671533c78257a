import { afterEach, beforeAll, beforeEach, describe, expect, it } from "vitest";
import { installFakeShell, removeShell, type FakeShell } from "../host/shell.fake";
import { installExternalLinks } from "./external-links";

let fake: FakeShell;

beforeAll(() => {
  installExternalLinks();
});

beforeEach(() => {
  fake = installFakeShell();
});

afterEach(() => {
  removeShell();
  document.body.replaceChildren();
});

function click(href: string | null, init: MouseEventInit = {}, cancelledBefore = false): MouseEvent {
  const link = document.createElement("a");
  if (href !== null) link.setAttribute("href", href);
  const inner = document.createElement("span");
  link.append(inner);
  document.body.append(link);
  if (cancelledBefore)
    window.addEventListener("click", (event) => event.preventDefault(), { capture: true, once: true });
  const event = new MouseEvent("click", { bubbles: true, cancelable: true, button: 0, ...init });
  inner.dispatchEvent(event);
  return event;
}

describe("external links", () => {
  it.each([
    ["https://example.com/a", true],
    ["HTTP://EXAMPLE.COM", true],
    ["MailTo:someone@example.com", true],
    ["/logout", false],
    ["tel:+123", false],
    ["ftp://files.example.com", false],
  ])("%s opens outside: %s", (href, external) => {
    const event = click(href);
    expect(event.defaultPrevented).toBe(external);
    expect(fake.argsOf("opener.open_url")).toEqual(external ? [{ url: href }] : []);
  });

  it("ignores a middle-button click, an already cancelled click and an anchor without href", () => {
    click("https://example.com", { button: 1 });
    click("https://example.com", {}, true);
    click(null);
    expect(fake.argsOf("opener.open_url")).toEqual([]);
  });

  it("leaves a download link to the page, which saves the file itself", () => {
    const link = document.createElement("a");
    link.href = "https://mail.example/files/report.pdf";
    link.download = "report.pdf";
    document.body.append(link);
    const event = new MouseEvent("click", { bubbles: true, cancelable: true, button: 0 });
    link.dispatchEvent(event);
    expect(event.defaultPrevented).toBe(false);
    expect(fake.argsOf("opener.open_url")).toEqual([]);
  });

  it("installs the window hook, which swallows a refusal", async () => {
    fake.answer("opener.open_url", () => {
      throw "opener.open_url url not allowed";
    });
    expect(() => window.__orvantaOpenExternal!("ftp://example.com")).not.toThrow();
    await Promise.resolve();
    expect(fake.argsOf("opener.open_url")).toEqual([{ url: "ftp://example.com" }]);
  });
});
