// Builds what the browser tests load besides the interface itself: the shell double as one classic
// script, and the gallery page used for screenshots of dialogs and components no screen shows yet.
import { fileURLToPath } from "node:url";
import { build, type Rolldown } from "vite";
import { glyphNames } from "../../ui/src/kit/glyphs";
import { glyphIcons } from "../../ui/vite/glyph-icons";

const here = (path: string) => fileURLToPath(new URL(path, import.meta.url));

export async function buildShellDouble(): Promise<string> {
  const result = await build({
    configFile: false,
    logLevel: "warn",
    build: {
      write: false,
      minify: false,
      lib: {
        entry: here("./shell-double.ts"),
        formats: ["iife"],
        name: "orvantaShellDouble",
        fileName: "shell-double",
      },
    },
  });
  const outputs = (Array.isArray(result) ? result : [result]) as Rolldown.RolldownOutput[];
  const chunk = outputs.flatMap((output) => output.output).find((item) => item.type === "chunk");
  if (!chunk || chunk.type !== "chunk") throw new Error("the shell double did not build");
  return chunk.code;
}

export async function buildGallery(outDir: string): Promise<void> {
  await build({
    configFile: false,
    logLevel: "warn",
    root: here("./gallery"),
    publicDir: here("../../ui/public"),
    oxc: { jsx: { runtime: "automatic" } },
    plugins: [
      glyphIcons({
        names: glyphNames,
        heroiconsDir: here("../../node_modules/heroicons"),
        drawnDir: here("../../ui/public/img/icons"),
      }),
    ],
    define: {
      "import.meta.env.ORVANTA_SERVICE_ORIGIN": JSON.stringify("http://127.0.0.1:8731"),
      // Nothing answers there: every sender picture fails and the rows show their initials.
      "import.meta.env.ORVANTA_AVATAR_ORIGIN": JSON.stringify("http://127.0.0.1:9"),
      "import.meta.env.ORVANTA_VERSION": JSON.stringify("1.0.2"),
      "import.meta.env.ORVANTA_UPDATE_ORIGIN": JSON.stringify("https://updates.orvanta.example"),
    },
    build: { outDir, emptyOutDir: true },
  });
}
