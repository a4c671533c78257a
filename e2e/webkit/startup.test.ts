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

  const withoutDisplay = () => {
    const { DISPLAY, WAYLAND_DISPLAY, ...environment } = process.env;
    void DISPLAY;
    void WAYLAND_DISPLAY;
    return environment;
  };

  for (const [name, env, status, line] of [
    [
      "no display is named: says so on a line of its own",
      withoutDisplay(),
      1,
      /^orvanta-mail: no display to open the window on .*xvfb-run$/m,
    ],
    [
      "the application cannot be built (a display that does not answer)",
      { ...withoutDisplay(), DISPLAY: ":2999" },
      101,
      /^error while building Orvanta Mail: /m,
    ],
  ] as const) {
    it(`ends with exit code ${status} and no window when ${name}`, () => {
      const run = spawnSync(binary, [], { encoding: "utf8", env, timeout: 20_000 });
      assert.equal(run.status, status);
      assert.match(run.stderr, line);
    });
  }

  it("--help prints the options and opens no window, display or not", () => {
    const run = spawnSync(binary, ["--help"], { encoding: "utf8", env: withoutDisplay(), timeout: 20_000 });
    assert.equal(run.status, 0);
    assert.match(run.stdout, /^Usage: orvanta-mail /);
    for (const option of ["--help", "--version", "--automation", "--compositing="])
      assert.ok(run.stdout.includes(option), option);
  });
});
