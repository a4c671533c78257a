import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { brotliDecompressSync } from "node:zlib";
import { buildTable, cspHash, EmbedError, inspectEntryPage, renderCpp } from "./asset-table.mjs";

const page = (head) =>
  `<!doctype html><html><head>${head}<script type="module" crossorigin src="/assets/index-1.js"></script></head><body><div id="root"></div></body></html>`;
const boot = "document.documentElement.lang = 'en';";
const asset = (path, text) => ({ path, bytes: Buffer.from(text, "utf8") });

const built = (entryHtml, extra = [], options = undefined) =>
  buildTable([asset("/index.html", entryHtml), asset("/assets/index-1.js", "console.log(1)"), ...extra], options);

describe("entry page inspection", () => {
  it("finds the one inline boot script and the module script", () => {
    const found = inspectEntryPage(page(`<script>${boot}</script>`));
    assert.equal(found.bootScript, boot);
    assert.equal(found.moduleScript, "/assets/index-1.js");
  });

  for (const [name, head] of [
    ["no inline script", ""],
    ["a second inline script", `<script>${boot}</script><script>alert(1)</script>`],
    ["an inline event handler", `<script>${boot}</script><img src="x.png" onerror="alert(1)">`],
    ["an unquoted event handler", `<script>${boot}</script><body onload=go()>`],
  ]) {
    it(`refuses ${name}`, () => assert.throws(() => inspectEntryPage(page(head)), EmbedError));
  }
});

describe("asset table", () => {
  it("hashes the very bytes it embeds and compresses every file", () => {
    const table = built(page(`<script>${boot}</script>`), [asset("/email-frame.js", "frame()")]);
    assert.deepEqual(table.scriptFileHashes, [cspHash(Buffer.from("console.log(1)")), cspHash(Buffer.from("frame()"))]);
    assert.deepEqual(table.pageHashes, [{ page: "/index.html", scriptHashes: [cspHash(Buffer.from(boot))] }]);
    for (const entry of table.assets) assert.ok(entry.compressed.length > 0);
    assert.equal(brotliDecompressSync(table.assets[1].compressed).toString(), "console.log(1)");
  });

  it("lists every script file after the entry and frame scripts, and no other file", () => {
    const table = built(page(`<script>${boot}</script>`), [
      asset("/assets/composer-3.js", "composer()"),
      asset("/assets/style-4.css", "body{}"),
      asset("/assets/ru-5.mjs", "ru()"),
      asset("/email-frame.js", "frame()"),
      asset("/img/logotype.svg", "<svg/>"),
      // Two chunks of the same bytes need their hash once.
      asset("/assets/az-6.js", "composer()"),
    ]);
    assert.deepEqual(
      table.scriptFileHashes,
      ["console.log(1)", "frame()", "composer()", "ru()"].map((text) => cspHash(Buffer.from(text))),
    );
    const hashLine = renderCpp(table)
      .split("\n")
      .find((line) => line.includes("script_file_hashes[]"));
    assert.ok(hashLine.includes(`"${cspHash(Buffer.from("ru()"))}"sv`), hashLine);
  });

  it("changes a hash when a script changes", () => {
    const before = built(page(`<script>${boot}</script>`)).pageHashes[0].scriptHashes[0];
    const after = built(page(`<script>${boot} </script>`)).pageHashes[0].scriptHashes[0];
    assert.notEqual(before, after);
  });

  it("matches the known CSP form of a SHA-256 hash", () => {
    // printf 'alert(1)' | openssl dgst -sha256 -binary | base64
    assert.equal(cspHash(Buffer.from("alert(1)")), "'sha256-bhHHL3z2vDgxUt0W3dWQOrprscmda2Y5pLsLg4GF+pI='");
  });

  it("fails when a required file was not built, and only then", () => {
    const html = page(`<script>${boot}</script>`);
    const required = { required: ["/email-frame.js"] };
    assert.throws(() => built(html, [], required), {
      constructor: EmbedError,
      message: "the built interface has no /email-frame.js",
    });
    assert.equal(built(html, [asset("/email-frame.js", "frame()")], required).scriptFileHashes.length, 2);
    assert.equal(built(html).scriptFileHashes.length, 1, "without the requirement the frame script may be absent");
  });

  it("fails when the entry page names a script that was not built", () => {
    assert.throws(() => buildTable([asset("/index.html", page(`<script>${boot}</script>`))]), EmbedError);
  });

  it("renders a C++ table with every asset and both hash tables", () => {
    const cpp = renderCpp(built(page(`<script>${boot}</script>`)));
    assert.match(cpp, /"\/index\.html"sv/);
    assert.match(cpp, /"\/assets\/index-1\.js"sv/);
    assert.match(cpp, /const PageHashes page_hashes\[\] = \{\n {4}\{"\/index\.html"sv, page_0_hashes\},/);
  });
});
