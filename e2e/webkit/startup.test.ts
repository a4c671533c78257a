// Start-up of the real executable outside WebDriver: its version, and a fatal start-up failure.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { resolve } from "node:path";
import { describe, it } from "node:test";

const binary = resolve(process.env.ORVANTA_BINARY ?? "build/orvanta-mail");

describe("start-up", () => {
  it("prints its version", () => {
    const run = spawnSync(binary, ["--version"], { encoding: "utf8" });
    assert.equal(run.status, 0);
    assert.match(run.stdout, /^Orvanta Mail \d+\.\d+\.\d+\n$/);
  });

  it("ends with exit code 101 and no window when the application cannot be built", () => {
    const { DISPLAY, WAYLAND_DISPLAY, ...environment } = process.env;
    void DISPLAY;
    void WAYLAND_DISPLAY;
    const run = spawnSync(binary, [], { encoding: "utf8", env: environment, timeout: 20_000 });
    assert.equal(run.status, 101);
    assert.match(run.stderr, /^error while building Orvanta Mail: /m);
  });
});
