// The reader's test messages in the shapes real newsletters come in, compiled from our own source
// templates by the e-mail frameworks' own packages, so the markup is what those frameworks emit.
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";

const require = createRequire(import.meta.url);
const source = (name: string) => readFileSync(new URL(name, import.meta.url), "utf8");

interface MjmlResult {
  html: string;
  errors: { formattedMessage: string }[];
}
const mjml2html = require("mjml") as (template: string, options: { validationLevel: "strict" }) => MjmlResult;
const { Inky } = require("inky") as { Inky: new (options: object) => { releaseTheKraken(html: string): string } };

function compileMjml(template: string): string {
  const result = mjml2html(template, { validationLevel: "strict" });
  if (result.errors.length > 0) throw new Error(result.errors.map((error) => error.formattedMessage).join("\n"));
  return result.html;
}

/** Inky markup turned into tables, in a document that carries the framework's style sheet. */
function compileInky(template: string): string {
  const css = readFileSync(require.resolve("foundation-emails/dist/foundation-emails.css"), "utf8");
  const body = new Inky({}).releaseTheKraken(template);
  return `<!DOCTYPE html><html><head><meta charset="utf-8"><style>${css}</style></head><body>${body}</body></html>`;
}

const pieces = [
  [
    "New mooring lines",
    "The east basin has new lines on every bollard; the old ones go to the rope store for checking.",
  ],
  [
    "Paint shop reopens",
    "After the ventilation work the paint shop takes bookings again from Monday, early shift first.",
  ],
  ["Crane inspection", "The big crane is out of use on Wednesday morning while the inspectors go over the brakes."],
  ["Canteen menu", "Fish soup returns on Fridays, and the salad bar now stays open until the late shift starts."],
  ["Safety walk", "Twelve points came up on the safety walk; nine are already fixed and three have owners."],
  ["Parking", "The gravel lot behind stores is resurfaced; park by the gate until the lines are painted."],
  ["Training days", "Forklift refreshers run on the first Tuesday of each month; the office keeps the list."],
  ["Visitors", "A school class visits the dry dock on Thursday; keep the walkway clear between ten and noon."],
  ["Lost and found", "A blue thermos, two pairs of gloves and a tape measure wait at the gatehouse."],
  ["Tide tables", "The winter tide tables are printed and hang by the harbour master's door."],
  ["Night watch", "The night watch has a new radio channel; the old one stays on as a spare until spring."],
  ["Next week", "Quiet week ahead: no ships due on Monday or Tuesday, two on Wednesday, one on Friday."],
];

/** A digest about three windows tall on a coloured page (the body's own background). */
export function tallDigest(): string {
  const article = source("tall-digest-article.mjml");
  const articles = pieces
    .map(([title, text], index) =>
      article
        .replaceAll("{{n}}", String(index + 1))
        .replace("{{title}}", title)
        .replace("{{text}}", text),
    )
    .join("");
  return compileMjml(source("tall-digest.mjml").replace("{{articles}}", articles));
}

/** A statement whose one column is 600 px wide whatever the window. */
export const fixedWidth = (): string => compileMjml(source("fixed-width.mjml"));

/** A responsive report (no fixed width) holding a table of figures and a log line wider than a narrow pane. */
export function figuresReport(): string {
  const rows = [1, 2, 3, 4]
    .map(
      (n) =>
        `<tr>${Array.from({ length: 14 }, (_, i) => `<td style="padding:2px 6px;white-space:nowrap">${(n * 1000 + i * 37).toLocaleString("en")}.00</td>`).join("")}</tr>`,
    )
    .join("");
  const log = `12:00:01 relay ${"ab12cd34".repeat(30)} accepted`;
  return compileMjml(source("figures-report.mjml").replace("{{rows}}", rows).replace("{{log}}", log));
}

/** A rota whose outermost table floats. */
export const floatedLayout = (): string => compileInky(source("floated-layout.inky.html"));
