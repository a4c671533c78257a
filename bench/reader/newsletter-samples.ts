// Distinct newsletters for the reader bench: the shapes the e-mail frameworks emit (a tall digest,
// a fixed-width statement, a report with wide figures, a floated rota), each issue with a banner
// and story pictures of its own from the stand-in's picture route, so every message opened brings
// new markup and new pictures to decode, as a day's reading does.
import { figuresReport, fixedWidth, floatedLayout, tallDigest } from "../../e2e/webkit/newsletters/compile.ts";

/** The stand-in serves banner-N.png and story-N.png for N up to two digits. */
const PICTURE_NAMES = 100;

const brands = ["Harbour Works weekly", "Quayside statement", "Relay figures", "Yard rota", "Dockside digest"];

function pictures(origin: string, issue: number): string {
  // The issue in the query makes each picture an address of its own, fetched and decoded anew.
  const picture = (kind: "banner" | "story", n: number, width: number, height: number) =>
    `<img src="${origin}/files/images/${kind}-${n % PICTURE_NAMES}.png?issue=${issue}" width="${width}" height="${height}" alt="" style="display:block;max-width:100%;height:auto">`;
  const stories = [0, 1, 2]
    .map((i) => `<td style="padding:8px">${picture("story", issue * 3 + i, 120, 80)}</td>`)
    .join("");
  return (
    `<table role="presentation" width="100%" cellpadding="0" cellspacing="0"><tr><td align="center">` +
    `<table role="presentation" width="600" cellpadding="0" cellspacing="0" style="max-width:100%"><tr><td colspan="3">` +
    picture("banner", issue, 600, 200) +
    `</td></tr><tr>${stories}</tr></table></td></tr></table>`
  );
}

/**
 * `count` newsletters, each a framework-made layout with its issue's title and pictures written in
 * right after its body opens. Subjects say the issue, so every row differs.
 */
export function newsletterSamples(origin: string, count: number): { subject: string; html: string }[] {
  const shapes = [tallDigest(), fixedWidth(), figuresReport(), floatedLayout(), tallDigest()];
  return Array.from({ length: count }, (_, issue) => {
    const shape = issue % shapes.length;
    const title = `${brands[shape]} · issue ${issue + 1}`;
    const head = `<h2 style="font:bold 20px Arial,sans-serif;margin:16px;color:#0f4c5c">${title}</h2>${pictures(origin, issue)}`;
    const html = shapes[shape]!.replace(/<body[^>]*>/, (open) => open + head);
    return { subject: title, html };
  });
}
