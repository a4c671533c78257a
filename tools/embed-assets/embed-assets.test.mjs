// The build step as the build runs it: a missing required file fails it with a clear line.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { existsSync, mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { after, describe, it } from "node:test";
import { fileURLToPath } from "node:url";

const script = join(dirname(fileURLToPath(import.meta.url)), "embed-assets.mjs");
const work = mkdtempSync(join(tmpdir(), "embed-assets-"));
after(() => rmSync(work, { recursive: true, force: true }));

function distWith(name, files) {
  const dist = join(work, name);
  for (const [path, text] of Object.entries(files)) {
    mkdirSync(dirname(join(dist, path)), { recursive: true });
    writeFileSync(join(dist, path), text);
  }
  return dist;
}

const entry = {
  "index.html": '<!doctype html><script>boot()</script><script type="module" src="/assets/index-1.js"></script>',
  "assets/index-1.js": "app()",
};

function embed(dist, ...extra) {
  const out = join(dist, "..", `${dist.split("/").pop()}.cpp`);
  const run = spawnSync(process.execPath, [script, "--dist", dist, "--out", out, ...extra], { encoding: "utf8" });
  return { status: run.status, stderr: run.stderr, written: existsSync(out) };
}

describe("the embed step", () => {
  const cases = [
    { name: "a required file is missing", files: entry, args: ["--require", "/email-frame.js"], status: 1 },
    {
      name: "one of two required files is missing",
      files: { ...entry, "email-frame.js": "frame()" },
      args: ["--require", "/email-frame.js", "--require", "/favicon.png"],
      status: 1,
    },
    {
      name: "the required file is there",
      files: { ...entry, "email-frame.js": "frame()" },
      args: ["--require", "/email-frame.js"],
      status: 0,
    },
    { name: "nothing is required", files: entry, args: [], status: 0 },
  ];
  cases.forEach(({ name, files, args, status }, index) => {
    it(`${status === 0 ? "writes the table" : "fails the build"} when ${name}`, () => {
      const result = embed(distWith(`dist-${index}`, files), ...args);
      assert.equal(result.status, status, result.stderr);
      assert.equal(result.written, status === 0);
      if (status !== 0)
        assert.match(result.stderr, /^embed-assets: the built interface has no \/(email-frame\.js|favicon\.png)\n$/);
    });
  });
});
