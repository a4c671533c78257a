import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { describe, it } from "node:test";
import { compareCpu, cpuBetween, parseStat, processRole, treeCpu } from "./process-cpu.mjs";

describe("parseStat", () => {
  // The fields after the name: state ppid pgrp session tty tpgid flags minflt cminflt majflt cmajflt utime stime ... starttime (the 20th).
  const after = (utime, stime) => `S 41 41 41 0 -1 4194560 100 0 0 0 ${utime} ${stime} 0 0 20 0 1 0 5551 1000 10 0`;
  const cases = [
    { line: `1234 (orvanta-mail) ${after(30, 12)}`, name: "orvanta-mail", parent: 41, cpuTicks: 42, startTicks: 5551 },
    // A name may hold blanks and parentheses: the fields start after its last ")".
    {
      line: `77 (Web (Content) 2) ${after(5, 5)}`,
      name: "Web (Content) 2",
      parent: 41,
      cpuTicks: 10,
      startTicks: 5551,
    },
    { line: `78 (a) b) ${after(0, 7)}\n`, name: "a) b", parent: 41, cpuTicks: 7, startTicks: 5551 },
  ];
  for (const { line, ...expected } of cases) {
    it(`reads ${JSON.stringify(expected.name)}`, () => assert.deepEqual(parseStat(line), expected));
  }
});

describe("processRole", () => {
  const cases = [
    ["orvanta-mail", true, "host"],
    ["bare-webview", true, "host"],
    ["WebKitWebProces", false, "web process"],
    ["WebKitNetworkPr", false, "network process"],
    ["bwrap", false, "bwrap"],
    // The root is the host whatever it is called.
    ["WebKitWebProces", true, "host"],
  ];
  for (const [name, isRoot, role] of cases)
    it(`${name}${isRoot ? " at the root" : ""} is ${role}`, () => assert.equal(processRole(name, isRoot), role));
});

describe("treeCpu", () => {
  it("reads every process of the tree by role, the web process's main thread apart, and counts it once in the total", async () => {
    // A child that calls itself a web process and uses CPU time on its main thread and, more, on a
    // second thread, then waits to be read.
    const spinner = `process.title = "WebKitWebProcess";
      const { Worker } = require("node:worker_threads");
      // The worker spins until the kernel has counted 200 ms of its own thread's time.
      const spin = "const fs = require('node:fs'); const ticks = () => fs.readFileSync('/proc/thread-self/stat', 'utf8').split(') ')[1].split(' ').slice(11, 13).reduce((a, b) => a + Number(b), 0); while (ticks() < 20);";
      const worker = new Worker(spin, { eval: true });
      const until = process.cpuUsage().user + 80000; while (process.cpuUsage().user < until);
      worker.on("exit", () => { console.log("spun"); setInterval(() => {}, 1000); });`;
    const child = spawn(process.execPath, ["-e", spinner], { stdio: ["ignore", "pipe", "inherit"] });
    try {
      await new Promise((resolve) => child.stdout.once("data", resolve));
      const cpu = treeCpu(process.pid);
      assert.ok(cpu.host > 0, "the test's own process is the host");
      const main = cpu["web process main thread"];
      assert.ok(main >= 70 && cpu["web process"] - main >= 150, `main thread ${main} ms of ${cpu["web process"]} ms`);
      assert.equal(cpu.total, cpu.host + cpu["web process"]);
    } finally {
      child.kill();
    }
  });
});

describe("cpuBetween", () => {
  it("subtracts role by role; a role that was not there before counts from 0", () => {
    assert.deepEqual(cpuBetween({ host: 100, total: 100 }, { host: 150, "web process": 40, total: 190 }), {
      host: 50,
      "web process": 40,
      total: 90,
    });
  });
});

describe("compareCpu", () => {
  const program = [
    { total: 300, host: 100 },
    { total: 900, host: 120 },
    { total: 310, host: 110 },
  ];
  const bare = [
    { total: 200, host: 50 },
    { total: 210, host: 55 },
    { total: 100, host: 45 },
  ];
  const lines = compareCpu(program, bare);
  it("gives the total first, then the roles", () =>
    assert.deepEqual(
      lines.map((line) => line.split(":")[0]),
      ["total", "host"],
    ));
  it("divides the medians, so one slow run does not move the ratio", () =>
    assert.match(
      lines[0],
      /^total: 1\.55 \(310 ms \[300 to 900, spread 3\.00\] \/ 200 ms \[100 to 210, spread 2\.10\]\)$/,
    ));
  it("has no ratio for a role the baseline lacks", () =>
    assert.match(compareCpu([{ bwrap: 20 }], [{}])[0], /^bwrap: n\/a/));
});
