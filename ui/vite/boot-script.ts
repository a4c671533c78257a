import { readFileSync } from "node:fs";
import type { Plugin } from "vite";

const MARK = "<!-- orvanta:boot-script -->";

/**
 * Inlines the boot script into the entry page where the mark stands. It must stay the page's only
 * inline script, byte for byte as written: the asset embedder hashes it into the content security
 * policy, and a script whose hash is not listed never runs.
 */
export function bootScript(path: string): Plugin {
  return {
    name: "orvanta-boot-script",
    transformIndexHtml: {
      order: "pre",
      handler(html) {
        if (!html.includes(MARK)) throw new Error(`the entry page has no ${MARK}`);
        const source = readFileSync(path, "utf8").replace(/\r\n/g, "\n").trimEnd();
        return html.replace(MARK, () => `<script>\n${source}\n</script>`);
      },
    },
  };
}
