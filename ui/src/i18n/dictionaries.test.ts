import { readdirSync, readFileSync, statSync } from "node:fs";
import { join } from "node:path";
import { describe, expect, it } from "vitest";
import { az } from "./dictionaries/az";
import { ru } from "./dictionaries/ru";

// English is the language of the keys: the texts the code hands to `translate` are the English
// dictionary, and each other language must cover them. The dictionaries hold more keys than the
// code names literally: the service's own failure texts arrive at run time and are translated too.

const srcDir = join(import.meta.dirname, "..");

function sourceFiles(dir: string): string[] {
  return readdirSync(dir).flatMap((name) => {
    const path = join(dir, name);
    if (statSync(path).isDirectory()) return name === "dictionaries" ? [] : sourceFiles(path);
    return /\.tsx?$/.test(name) && !/\.test\.tsx?$/.test(name) ? [path] : [];
  });
}

/** The text of a call's first argument: up to the first comma or closing parenthesis at its own depth. */
function firstArgument(text: string, start: number): string {
  let depth = 0;
  let quote: string | null = null;
  for (let index = start; index < text.length; index += 1) {
    const char = text[index]!;
    if (quote) {
      if (char === "\\") index += 1;
      else if (char === quote) quote = null;
    } else if (char === '"' || char === "'" || char === "`") quote = char;
    else if (char === "(" || char === "[" || char === "{") depth += 1;
    else if (char === ")" || char === "]" || char === "}") {
      if (depth === 0) return text.slice(start, index);
      depth -= 1;
    } else if (char === "," && depth === 0) return text.slice(start, index);
  }
  return text.slice(start);
}

/** Every string literal in the first argument of a `translate(` call (both branches of a choice too). */
function translateKeys(text: string): string[] {
  const keys: string[] = [];
  for (const call of text.matchAll(/\btranslate\(/g)) {
    const argument = firstArgument(text, call.index + call[0].length);
    for (const literal of argument.matchAll(/"((?:[^"\\]|\\.)*)"/g)) keys.push(JSON.parse(`"${literal[1]}"`) as string);
  }
  return keys;
}

const codeKeys = [...new Set(sourceFiles(srcDir).flatMap((file) => translateKeys(readFileSync(file, "utf8"))))].sort();
const placeholders = (text: string): string[] => [...new Set(text.match(/\{[^{}]+\}/g) ?? [])].sort();

const dictionaries = { az, ru };

describe("the dictionaries", () => {
  it("find the texts of the translate calls", () => {
    expect(translateKeys('translate(busy ? "Signing in…" : "Sign in", { n: f("x") }) + translate("A \\"b\\"")')).toEqual([
      "Signing in…",
      "Sign in",
      'A "b"',
    ]);
    expect(codeKeys.length).toBeGreaterThan(0);
  });

  it("hold the same keys in every language", () => {
    expect(Object.keys(ru).sort()).toEqual(Object.keys(az).sort());
  });

  it.each(Object.entries(dictionaries))("%s translates every text the code hands to translate", (_locale, dictionary) => {
    expect(codeKeys.filter((key) => !Object.hasOwn(dictionary, key))).toEqual([]);
  });

  it.each(Object.entries(dictionaries))("%s has no empty text and keeps every placeholder", (_locale, dictionary) => {
    const faults = Object.entries(dictionary).filter(
      ([key, value]) => value.trim() === "" || placeholders(value).join() !== placeholders(key).join(),
    );
    expect(faults).toEqual([]);
  });
});
