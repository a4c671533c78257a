// The interface's floor rule over its imports: every folder of ui/src is a floor or a subsystem,
// an import goes only to a lower floor (or stays in its own folder), a subsystem reaches another
// only through that one's index.ts, and no chain of imports comes back to where it started.
import { existsSync, readdirSync, readFileSync, statSync } from "node:fs";
import { dirname, join, relative, resolve, sep } from "node:path";

/** Floor of each top folder: a folder imports only from folders of a lower floor. */
export const floorOf: Readonly<Record<string, number>> = {
  base: 0,
  host: 1,
  i18n: 1,
  page: 2,
  kit: 3,
  service: 3,
  "sign-in": 4,
  mailbox: 4,
  reader: 4,
  composer: 4,
  desktop: 4,
  settings: 4,
  help: 4,
  app: 5,
};

const subsystemFloor = 4;

/** Module -> the modules it imports, as paths relative to ui/src with "/" separators. */
export type ImportGraph = ReadonlyMap<string, readonly string[]>;

const SOURCE = /\.(ts|tsx|js)$/;
// Static imports and re-exports (type-only ones included: a type circle is still a circle) and
// dynamic `import("...")`, relative specifiers only.
const SPECIFIER = /(?:\bfrom\s*|\bimport\s*\(?\s*)["'](\.{1,2}\/[^"'?]+)(?:\?[^"']*)?["']/g;
const REACT = /(?:\bfrom\s*|\bimport\s*\(?\s*)["']react(?:-dom)?(?:\/[^"']*)?["']/;

function sourceFiles(dir: string): string[] {
  return readdirSync(dir).flatMap((name) => {
    const path = join(dir, name);
    if (statSync(path).isDirectory()) return sourceFiles(path);
    return SOURCE.test(name) && !name.endsWith(".d.ts") ? [path] : [];
  });
}

function resolveSpecifier(fromFile: string, specifier: string): string | null {
  const base = resolve(dirname(fromFile), specifier);
  for (const candidate of [base, `${base}.ts`, `${base}.tsx`, join(base, "index.ts"), join(base, "index.tsx")]) {
    if (existsSync(candidate) && statSync(candidate).isFile()) return candidate;
  }
  return null;
}

const posix = (path: string): string => path.split(sep).join("/");

export interface ScannedTree {
  graph: ImportGraph;
  /** Modules that import React (or react-dom). */
  reactUsers: readonly string[];
  /** Relative imports that name no file. */
  unresolved: readonly string[];
}

/** Reads every source module under `srcDir` and the relative imports it makes. */
export function scanImports(srcDir: string): ScannedTree {
  const graph = new Map<string, string[]>();
  const reactUsers: string[] = [];
  const unresolved: string[] = [];
  for (const file of sourceFiles(srcDir)) {
    const text = readFileSync(file, "utf8");
    const module = posix(relative(srcDir, file));
    if (REACT.test(text)) reactUsers.push(module);
    const targets: string[] = [];
    for (const match of text.matchAll(SPECIFIER)) {
      const target = resolveSpecifier(file, match[1]!);
      if (target === null) unresolved.push(`${module} -> ${match[1]}`);
      else if (SOURCE.test(target)) targets.push(posix(relative(srcDir, target)));
    }
    graph.set(module, targets);
  }
  return { graph, reactUsers, unresolved };
}

const topFolder = (module: string): string | null => (module.includes("/") ? module.split("/")[0]! : null);

/** Imports that break the floor rule, each as "from -> to: why". */
export function floorViolations(graph: ImportGraph): string[] {
  const violations: string[] = [];
  for (const [from, targets] of graph) {
    const fromFolder = topFolder(from);
    // Files beside the floors (the test set-up) belong to none.
    if (fromFolder === null) continue;
    const fromFloor = floorOf[fromFolder];
    if (fromFloor === undefined) {
      violations.push(`${from}: the folder ${fromFolder} is not a floor`);
      continue;
    }
    for (const to of targets) {
      const toFolder = topFolder(to);
      if (toFolder === fromFolder) continue;
      const toFloor = toFolder === null ? undefined : floorOf[toFolder];
      if (toFloor === undefined) violations.push(`${from} -> ${to}: not a floor`);
      else if (toFloor === subsystemFloor && fromFloor === subsystemFloor) {
        if (to !== `${toFolder}/index.ts`)
          violations.push(`${from} -> ${to}: a subsystem is used through its index.ts`);
      } else if (toFloor >= fromFloor) violations.push(`${from} -> ${to}: not a lower floor`);
    }
  }
  return violations;
}

/** Every import circle, each as the chain of modules that closes it (first module repeated last). */
export function importCircles(graph: ImportGraph): string[][] {
  const circles: string[][] = [];
  const state = new Map<string, "open" | "done">();
  const path: string[] = [];
  const visit = (module: string): void => {
    state.set(module, "open");
    path.push(module);
    for (const next of graph.get(module) ?? []) {
      const seen = state.get(next);
      if (seen === "open") circles.push([...path.slice(path.indexOf(next)), next]);
      else if (seen === undefined) visit(next);
    }
    path.pop();
    state.set(module, "done");
  };
  for (const module of [...graph.keys()].sort()) {
    if (!state.has(module)) visit(module);
  }
  return circles;
}
