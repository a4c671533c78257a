// The main panel's full repaint without compositing: with its shadow as the style sheet gives it
// (the look under compositing), as the style sheet draws it when the page is painted in software,
// and with no shadow at all. Both shadows are read from the design tokens, so the bench follows them.
// Run under a display, from the repository root:
//   xvfb-run -a -s "-screen 0 1920x1080x24" node bench/paint/shadow-repaint.mjs [shadow-repaint] [runs]
import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { median } from "../startup/series.mjs";

const [binary = "build/bench/shadow-repaint", runsText = "3"] = process.argv.slice(2);
const runs = Number(runsText);

/** The card shadow token as the rule with exactly `selector` sets it in `css`. */
function shadowOf(css, selector) {
  const rule = [...css.matchAll(/([^{}]+)\{([^{}]*)\}/g)].find(([, head]) => head.trim() === selector);
  const shadow = rule?.[2].match(/--shadow-card:\s*([^;]+);/)?.[1];
  if (!shadow) throw new Error(`no --shadow-card for ${selector} in the style sheet`);
  return shadow.trim();
}

const css = readFileSync("ui/src/styles/tokens.css", "utf8").replace(/\/\*[\s\S]*?\*\//g, "");
const shadows = {
  "as specified (blurred hairlines)": shadowOf(css, ":root"),
  "painted in software (unblurred hairlines)": shadowOf(css, ':root[data-painting="software"]'),
  "no shadow": "none",
};

const times = Object.fromEntries(Object.keys(shadows).map((name) => [name, []]));
for (let run = 0; run < runs; run++) {
  for (const [name, shadow] of Object.entries(shadows)) {
    times[name].push(Number(execFileSync(binary, [shadow], { encoding: "utf8", timeout: 120_000 }).trim()));
  }
}

const none = median(times["no shadow"]);
console.log(`full repaint of a 1264 x 844 panel without compositing, ${runs} runs of 20 repaints each (medians):`);
for (const [name, series] of Object.entries(times)) {
  const ms = median(series);
  console.log(
    `  ${name}: ${shadows[name]}: ${ms.toFixed(1)} ms, ${(ms / none).toFixed(1)} times the panel without a shadow`,
  );
}
