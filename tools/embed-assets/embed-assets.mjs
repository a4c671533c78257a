#!/usr/bin/env node
// Build step: the built interface folder -> the compiled-in asset table (C++ source).
import { mkdirSync, writeFileSync } from "node:fs";
import { dirname } from "node:path";
import { parseArgs } from "node:util";
import { buildTable, collectAssets, EmbedError, renderCpp } from "./asset-table.mjs";

const { values } = parseArgs({
  options: { dist: { type: "string" }, out: { type: "string" }, require: { type: "string", multiple: true } },
});
if (!values.dist || !values.out) {
  console.error(
    "usage: embed-assets.mjs --dist <built interface folder> --out <generated .cpp> [--require <URL path>]...",
  );
  process.exit(2);
}

try {
  const cpp = renderCpp(buildTable(collectAssets(values.dist), { required: values.require ?? [] }));
  mkdirSync(dirname(values.out), { recursive: true });
  writeFileSync(values.out, cpp);
} catch (error) {
  if (!(error instanceof EmbedError)) throw error;
  console.error(`embed-assets: ${error.message}`);
  process.exit(1);
}
