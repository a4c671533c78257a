// The shell's main-world page scripts against a DOM: which presses drag the window and which
// clicks the link opener takes. Run with `node --test`.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { describe, it } from "node:test";
import { JSDOM } from "jsdom";

const script = (name) => readFileSync(new URL(name, import.meta.url), "utf8");

function pageWith(body, scripts) {
  const dom = new JSDOM(`<!doctype html><body>${body}</body>`, { runScripts: "outside-only", url: "orvanta://localhost/" });
  const invoked = [];
  dom.window.__orvantaShell = { invoke: (command, args) => (invoked.push({ command, args }), Promise.resolve(null)) };
  for (const name of scripts) dom.window.eval(script(name));
  return { document: dom.window.document, window: dom.window, invoked };
}

describe("drag regions", () => {
  const body = `
    <header id="bar" data-orvanta-drag-region>
      <span id="title">Inbox</span>
      <button id="button"><span id="label">Close</span></button>
    </header>
    <div id="deep" data-orvanta-drag-region="deep">
      <span id="deep-text">text</span>
      <a id="link" href="/x">link</a>
      <span id="off" data-orvanta-drag-region="false"><i id="off-child">x</i></span>
      <div id="tab" tabindex="0"><i id="tab-child">x</i></div>
      <div id="untabbable" tabindex="-1"><i id="untabbable-child">x</i></div>
      <div id="role" role="menuitem"><i id="role-child">x</i></div>
      <label id="labelled"><i id="label-child">x</i></label>
    </div>
    <div id="plain"><span id="plain-child">x</span></div>`;

  const cases = [
    ["the region itself", "bar", "window.start_dragging"],
    ["a child of a region that is not deep", "title", null],
    ["a button inside the region", "label", null],
    ["any plain child of a deep region", "deep-text", "window.start_dragging"],
    ["a link inside a deep region", "link", null],
    ["a child of an element marked false", "off-child", null],
    ["a child of an element with a tab index", "tab-child", null],
    ["a child of an element with tab index -1", "untabbable-child", "window.start_dragging"],
    ["a child of an element with a clickable role", "role-child", null],
    ["a child of a label", "label-child", null],
    ["an element outside any region", "plain-child", null],
  ];

  for (const [name, id, expected] of cases) {
    it(`a press on ${name}: ${expected ?? "no drag"}`, () => {
      const page = pageWith(body, ["drag-regions.js"]);
      const press = new page.window.MouseEvent("mousedown", { bubbles: true, cancelable: true, button: 0, detail: 1 });
      page.document.getElementById(id).dispatchEvent(press);
      assert.deepEqual(page.invoked.map((call) => call.command), expected ? [expected] : []);
      assert.equal(press.defaultPrevented, expected !== null);
    });
  }

  it("toggles maximize on a double click and ignores other buttons and triple clicks", () => {
    const page = pageWith(body, ["drag-regions.js"]);
    const bar = page.document.getElementById("bar");
    const press = (init) => bar.dispatchEvent(new page.window.MouseEvent("mousedown", { bubbles: true, cancelable: true, ...init }));
    press({ button: 0, detail: 2 });
    press({ button: 1, detail: 1 });
    press({ button: 0, detail: 3 });
    assert.deepEqual(page.invoked.map((call) => call.command), ["window.internal_toggle_maximize"]);
  });

  it("stops the page's own handlers for a drag press", () => {
    const page = pageWith(body, ["drag-regions.js"]);
    let reached = false;
    page.document.getElementById("bar").addEventListener("mousedown", () => (reached = true));
    page.document.getElementById("bar").dispatchEvent(new page.window.MouseEvent("mousedown", { bubbles: true, button: 0, detail: 1 }));
    assert.equal(reached, false);
  });
});

describe("link opener click handler", () => {
  const body = `
    <a id="blank" target="_blank" href="https://example.test/a">blank</a>
    <a id="self" href="https://example.test/b"><b id="inner">same window</b></a>
    <a id="mail" target="_blank" href="MAILTO:someone@example.test">mail</a>
    <a id="file" target="_blank" href="file:///etc/passwd">file</a>
    <a id="relative" target="_blank" href="/logout">relative</a>
    <a id="nohref" target="_blank">none</a>`;

  const cases = [
    ["a _blank https link", "blank", {}, "https://example.test/a"],
    ["a link clicked with Ctrl", "inner", { ctrlKey: true }, "https://example.test/b"],
    ["a link clicked with Shift", "self", { shiftKey: true }, "https://example.test/b"],
    ["a plain click on a same-window link", "self", {}, null],
    ["a _blank link with Alt held", "blank", { altKey: true }, null],
    ["a _blank link with Meta held", "blank", { metaKey: true }, null],
    ["the middle button", "blank", { button: 1 }, null],
    ["a mailto link in capitals", "mail", {}, "mailto:someone@example.test"],
    ["a file link", "file", {}, null],
    ["a relative link (it stays on the local origin)", "relative", {}, null],
    ["an anchor without href", "nohref", {}, null],
  ];

  for (const [name, id, init, expected] of cases) {
    it(`${name}: ${expected ? "opened" : "left to the page"}`, () => {
      const page = pageWith(body, ["link-opener.js"]);
      const click = new page.window.MouseEvent("click", { bubbles: true, cancelable: true, button: 0, ...init });
      page.document.getElementById(id).dispatchEvent(click);
      const opened = page.invoked.filter((call) => call.command === "opener.open_url").map((call) => call.args.url);
      assert.deepEqual(opened, expected ? [expected] : []);
      assert.equal(click.defaultPrevented, expected !== null);
    });
  }

  it("leaves a click the page cancelled alone", () => {
    const page = pageWith(body, ["link-opener.js"]);
    page.document.getElementById("blank").addEventListener("click", (event) => event.preventDefault());
    page.document.getElementById("blank").dispatchEvent(new page.window.MouseEvent("click", { bubbles: true, cancelable: true, button: 0 }));
    assert.deepEqual(page.invoked, []);
  });
});
