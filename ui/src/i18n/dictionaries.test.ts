import { readdirSync, readFileSync, statSync } from "node:fs";
import { join, relative } from "node:path";
import ts from "typescript";
import { afterEach, describe, expect, it } from "vitest";
import { az } from "./dictionaries/az";
import { ru } from "./dictionaries/ru";
import { dictionaryKeys, textsBeyondTheList, textsWithoutEntry } from "./dictionary-keys";
import { translate } from "./translate";

// The dictionaries must hold exactly the interface's texts: every key of the list once, nothing
// else, each translation with its key's placeholders; the code must hand `translate` only keys, and
// every key must be shown somewhere.

const srcDir = join(import.meta.dirname, "..");
const dictionaries = { az, ru };
const listedKeys: string[] = Object.values(dictionaryKeys).flat();
const expectedKeys = [...listedKeys, ...textsBeyondTheList];

// Texts that arrive from the mail service at run time and are translated as they come: its failure
// texts, and the limit names captured from its sending-limit text. No code names them.
const serviceTexts: readonly string[] = [
  ...dictionaryKeys.serviceErrors,
  ...dictionaryKeys.nativeToastErrors,
  "daily sending limit",
  "hourly recipient limit",
  "hourly sending limit",
];

// Keys of the interface's text list that no screen shows: no screen's behaviour gives them a place.
// A refused label shows the service's own reason (or a plain failure text), never a limit it may
// not have hit; the add button itself stops at the limit with its own text.
// "Open notification settings" has no button: no desktop's notification settings open through the
// link opener, so the card does not offer one.
const keysNoScreenShows: readonly string[] = [
  "Failed to save draft.",
  "Switch account",
  "You can create up to {max} labels.",
  "Open notification settings",
];

// ---- reading the code ----

const isTestSupport = (name: string): boolean => /\.(test|fake)\.tsx?$|^(test|fake)-/.test(name);

function sourceFiles(dir: string): string[] {
  return readdirSync(dir).flatMap((name) => {
    const path = join(dir, name);
    if (statSync(path).isDirectory()) return sourceFiles(path);
    return /\.tsx?$/.test(name) && !/\.d\.ts$/.test(name) && !isTestSupport(name) ? [path] : [];
  });
}

function parse(path: string, text = readFileSync(path, "utf8")): ts.SourceFile {
  return ts.createSourceFile(
    path,
    text,
    ts.ScriptTarget.Latest,
    true,
    path.endsWith(".tsx") ? ts.ScriptKind.TSX : ts.ScriptKind.TS,
  );
}

function walk(node: ts.Node, visit: (node: ts.Node) => void): void {
  visit(node);
  node.forEachChild((child) => walk(child, visit));
}

const literalText = (node: ts.Node): string | undefined =>
  ts.isStringLiteral(node) || ts.isNoSubstitutionTemplateLiteral(node) ? node.text : undefined;

/** The texts a `translate` argument can be: a literal, either branch of a choice, either side of `??`/`||`. */
function literalChoices(node: ts.Expression): string[] {
  const text = literalText(node);
  if (text !== undefined) return [text];
  if (ts.isParenthesizedExpression(node)) return literalChoices(node.expression);
  if (ts.isConditionalExpression(node)) return [...literalChoices(node.whenTrue), ...literalChoices(node.whenFalse)];
  if (
    ts.isBinaryExpression(node) &&
    [ts.SyntaxKind.QuestionQuestionToken, ts.SyntaxKind.BarBarToken].includes(node.operatorToken.kind)
  ) {
    return [...literalChoices(node.left), ...literalChoices(node.right)];
  }
  return [];
}

/** Every literal text handed as the first argument of a `translate` call. */
function translatedLiterals(file: ts.SourceFile): string[] {
  const texts: string[] = [];
  walk(file, (node) => {
    if (
      ts.isCallExpression(node) &&
      ts.isIdentifier(node.expression) &&
      node.expression.text === "translate" &&
      node.arguments[0]
    ) {
      texts.push(...literalChoices(node.arguments[0]));
    }
  });
  return texts;
}

/** Every string literal of a file: texts tables hand to `translate` (folder names, help content) count as shown. */
function stringLiterals(file: ts.SourceFile): string[] {
  const texts: string[] = [];
  walk(file, (node) => {
    const text = literalText(node);
    if (text !== undefined) texts.push(text);
  });
  return texts;
}

const files = sourceFiles(srcDir).map((path) => parse(path));
const handedToTranslate = new Set(files.flatMap(translatedLiterals));
const shownTexts = new Set(
  files.filter((file) => !relative(srcDir, file.fileName).startsWith("i18n")).flatMap(stringLiterals),
);

const placeholders = (text: string): string[] => (text.match(/\{[^{}]+\}/g) ?? []).sort();

// ---- the checks ----

describe("the code reader", () => {
  it("finds the literals of translate calls, in both branches of a choice and after ??", () => {
    const file = parse(
      "sample.tsx",
      'translate(busy ? "Signing in…" : `Sign in`, { n: f("x") }); translate(label ?? "Close"); translate(names[key]); other("Not this");',
    );
    expect(translatedLiterals(file)).toEqual(["Signing in…", "Sign in", "Close"]);
    expect(stringLiterals(file)).toContain("Not this");
  });

  it("sees the interface's code", () => {
    expect(handedToTranslate).toContain("Log out");
    expect(shownTexts).toContain("Navigate your mailbox");
  });
});

describe("the key list", () => {
  it("names every key once", () => {
    const seen = new Set<string>();
    const repeated = expectedKeys.filter((key) => seen.has(key) || !seen.add(key));
    expect(repeated).toEqual([]);
  });

  it("holds none of the texts that show in English in every language", () => {
    expect(expectedKeys.filter((key) => textsWithoutEntry.includes(key))).toEqual([]);
  });
});

describe.each(Object.entries(dictionaries))("the %s dictionary", (_locale, dictionary) => {
  it("holds exactly the listed keys", () => {
    expect(Object.keys(dictionary).sort()).toEqual([...expectedKeys].sort());
  });

  it("has no empty text and keeps exactly each key's placeholders", () => {
    const faults = Object.entries(dictionary).filter(
      ([key, value]) => value.trim() === "" || placeholders(value).join() !== placeholders(key).join(),
    );
    expect(faults).toEqual([]);
  });
});

describe("the code and the dictionaries", () => {
  it("hands translate only keys, or the texts meant to stay English", () => {
    const unknown = [...handedToTranslate].filter(
      (text) => !expectedKeys.includes(text) && !textsWithoutEntry.includes(text),
    );
    expect(unknown).toEqual([]);
  });

  it("shows every key except the service's texts and those no screen shows", () => {
    const exempt = [...serviceTexts, ...keysNoScreenShows];
    expect(expectedKeys.filter((key) => !shownTexts.has(key) && !exempt.includes(key))).toEqual([]);
  });

  it("exempts only keys of the list that no code shows", () => {
    const exempt = [...serviceTexts, ...keysNoScreenShows];
    expect(exempt.filter((key) => shownTexts.has(key) || !expectedKeys.includes(key))).toEqual([]);
  });
});

describe("given translations", () => {
  afterEach(() => document.documentElement.setAttribute("lang", "en"));

  it.each([
    ["New message", "Yeni məktub", "Новое письмо"],
    ["(no subject)", "(mövzu yoxdur)", "(без темы)"],
    ["{count} new messages", "{count} yeni məktub", "Новых писем: {count}"],
    ["({unread}) Inbox - {app}", "({unread}) Gələnlər - {app}", "({unread}) Входящие - {app}"],
    ["Sign-in failed ({status})", "Daxilolma uğursuz oldu ({status})", "Не удалось войти ({status})"],
    ["Sign-in failed", "Daxilolma uğursuz oldu", "Не удалось войти"],
    ["Verification failed", "Doğrulama uğursuz oldu", "Не удалось подтвердить"],
    ["Support", "Dəstək", "Поддержка"],
    ["Orvanta Mail", "Orvanta Mail", "Orvanta Mail"],
    ["Junk", "Spam", "Спам"],
    ["{count} attachments", "{count} qoşma", "{count} вложений"],
    ["messages", "məktub", "писем"],
    ["hourly sending limit", "saatlıq göndərmə limiti", "часового лимита отправки"],
    [
      "You have reached your {limit}. Please wait about {minutes} minute(s) before sending again.",
      "{limit} limitinə çatmısınız. Yenidən göndərməzdən əvvəl təxminən {minutes} dəqiqə gözləyin.",
      "Вы достигли {limit}. Подождите около {minutes} мин. перед следующей отправкой.",
    ],
  ])("%j", (key, azText, ruText) => {
    expect([az[key], ru[key]]).toEqual([azText, ruText]);
  });

  it.each(
    textsWithoutEntry.flatMap((text) => [
      ["az", text],
      ["ru", text],
    ]),
  )("%s shows %j in English", (locale, text) => {
    document.documentElement.setAttribute("lang", locale);
    expect(translate(text)).toBe(text);
  });
});

// Where Azerbaijani offers two words for one thing, the interface keeps to one, so the same control
// or notion never reads differently from one screen to the next.
describe("the Azerbaijani texts", () => {
  it.each([
    ["the sender is göndərən", /göndərici/i],
    ["verification is doğrulama", /təsdiq kodu/i],
    ["the themes are açıq and tünd", /işıqlı|qaranlıq/i],
    ["quotations are in « »", /[“”„"]/],
    ["no malformed ablative of xarici", /xaricidən/i],
  ])("%s", (_rule, other) => {
    expect(Object.values(az).filter((text) => other.test(text))).toEqual([]);
  });
});
