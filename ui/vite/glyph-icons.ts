import { existsSync, readFileSync } from "node:fs";
import { join } from "node:path";
import type { Plugin } from "vite";

// The glyph files are dark on transparent; the dark theme inverts them (see styles/base.css).
const GLYPH_COLOUR = "#1f2328";
const ICON_DIR = "img/icons";

/** Where a glyph comes from in the heroicons package when its name alone does not say it. */
const HEROICON_SOURCES: Record<string, string> = { "star-solid": "24/solid/star.svg" };

interface GlyphSources {
  names: readonly string[];
  heroiconsDir: string;
  /** Glyphs drawn for this program; a glyph found here is served from there as it is. */
  drawnDir: string;
}

/** A heroicon made into a self-contained image: a fixed colour, no attributes meant for inline use. */
function asGlyphImage(svg: string): string {
  return svg
    .replace(/currentColor/g, GLYPH_COLOUR)
    .replace(/\s(aria-hidden|data-slot)="[^"]*"/g, "")
    .trim()
    .concat("\n");
}

function takenGlyphs({ names, heroiconsDir, drawnDir }: GlyphSources): Map<string, string> {
  const taken = new Map<string, string>();
  const missing: string[] = [];
  for (const name of names) {
    if (existsSync(join(drawnDir, `${name}.svg`))) continue;
    const source = join(heroiconsDir, HEROICON_SOURCES[name] ?? `24/outline/${name}.svg`);
    if (existsSync(source)) taken.set(name, asGlyphImage(readFileSync(source, "utf8")));
    else missing.push(name);
  }
  if (missing.length > 0) throw new Error(`glyph icons neither drawn nor in heroicons: ${missing.join(", ")}`);
  return taken;
}

/** Emits "/img/icons/<glyph>.svg" for every glyph the interface names, in builds and in the dev server. */
export function glyphIcons(sources: GlyphSources): Plugin {
  let glyphs = new Map<string, string>();
  return {
    name: "orvanta-glyph-icons",
    buildStart() {
      glyphs = takenGlyphs(sources);
    },
    configureServer(server) {
      server.middlewares.use((request, response, next) => {
        const match = /^\/img\/icons\/([a-z-]+)\.svg$/.exec(request.url ?? "");
        const svg = match ? glyphs.get(match[1]) : undefined;
        if (!svg) return next();
        response.setHeader("Content-Type", "image/svg+xml");
        response.end(svg);
      });
    },
    generateBundle() {
      for (const [name, svg] of glyphs) {
        this.emitFile({ type: "asset", fileName: `${ICON_DIR}/${name}.svg`, source: svg });
      }
    },
  };
}
