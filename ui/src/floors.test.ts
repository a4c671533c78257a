import { readFileSync } from "node:fs";
import { join } from "node:path";
import { describe, expect, it } from "vitest";
import { floorOf, floorViolations, importCircles, scanImports, type ImportGraph } from "../vite/import-floors";

const tree = scanImports(import.meta.dirname);

const graphOf = (edges: Record<string, string[]>): ImportGraph => new Map(Object.entries(edges));

describe("the interface's imports", () => {
  it("all name a file", () => {
    expect(tree.unresolved).toEqual([]);
  });

  it("go only to lower floors, and to a subsystem only through its index.ts", () => {
    expect(floorViolations(tree.graph)).toEqual([]);
  });

  it("make no circle", () => {
    expect(importCircles(tree.graph)).toEqual([]);
  });

  it("bring the desktop integration no other subsystem but the mail view's types", () => {
    const folderOf = (module: string) => module.split("/")[0]!;
    const reached = [...tree.graph]
      .filter(([module]) => folderOf(module) === "desktop")
      .flatMap(([module, targets]) =>
        targets
          .filter((to) => folderOf(to) !== "desktop" && floorOf[folderOf(to)] === floorOf.desktop)
          .map((to) => ({ module, to })),
      );
    expect(reached.filter(({ to }) => to !== "mailbox/index.ts")).toEqual([]);
    const valueImports = reached.filter(({ module }) => {
      const text = readFileSync(join(import.meta.dirname, module), "utf8");
      return [...text.matchAll(/\b(import|export)\s+(type\s+)?[^;]*?from\s*["'](?:\.\.\/)+mailbox["']/g)].some(
        (match) => !match[2],
      );
    });
    expect(valueImports).toEqual([]);
  });

  it("leave React out of the service layer", () => {
    expect(tree.reactUsers.filter((module) => module.startsWith("service/"))).toEqual([]);
  });
});

describe("the floor rule itself", () => {
  it.each([
    ["a lower floor", { "page/a.ts": ["host/b.ts"] }, []],
    ["the ground floor", { "i18n/a.ts": ["base/b.ts"], "host/a.ts": ["base/b.ts"] }, []],
    ["a floor above the ground", { "base/a.ts": ["host/b.ts"] }, ["base/a.ts -> host/b.ts: not a lower floor"]],
    ["the language from the host", { "host/a.ts": ["i18n/b.ts"] }, ["host/a.ts -> i18n/b.ts: not a lower floor"]],
    ["its own folder", { "kit/a.ts": ["kit/deep/b.ts"] }, []],
    ["a higher floor", { "service/a.ts": ["app/b.ts"] }, ["service/a.ts -> app/b.ts: not a lower floor"]],
    [
      "a neighbour on the same floor",
      { "kit/a.ts": ["service/b.ts"] },
      ["kit/a.ts -> service/b.ts: not a lower floor"],
    ],
    ["another subsystem's index", { "mailbox/a.ts": ["sign-in/index.ts"] }, []],
    [
      "another subsystem's inner module",
      { "mailbox/a.ts": ["sign-in/b.ts"] },
      ["mailbox/a.ts -> sign-in/b.ts: a subsystem is used through its index.ts"],
    ],
    ["a folder that is no floor", { "misc/a.ts": [] }, ["misc/a.ts: the folder misc is not a floor"]],
  ] satisfies [string, Record<string, string[]>, string[]][])("an import into %s", (_name, edges, expected) => {
    expect(floorViolations(graphOf(edges))).toEqual(expected);
  });

  it("finds a circle through several modules, type imports included", () => {
    const graph = graphOf({ "i18n/a.ts": ["i18n/b.ts"], "i18n/b.ts": ["i18n/c.ts"], "i18n/c.ts": ["i18n/a.ts"] });
    expect(importCircles(graph)).toEqual([["i18n/a.ts", "i18n/b.ts", "i18n/c.ts", "i18n/a.ts"]]);
  });
});
