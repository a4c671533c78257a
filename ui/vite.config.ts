import { fileURLToPath } from "node:url";
import { defineConfig } from "vitest/config";
import { glyphNames } from "./src/kit/glyphs.ts";
import { bootScript } from "./vite/boot-script.ts";
import { glyphIcons } from "./vite/glyph-icons.ts";

// Build settings arrive as environment variables from CMake (see CMakeLists.txt) so that the
// native host and the interface are built against the same origins.
const setting = (name: string, fallback: string): string => process.env[name] ?? fallback;

const settings = {
  ORVANTA_SERVICE_ORIGIN: setting("ORVANTA_SERVICE_ORIGIN", "http://127.0.0.1:8731"),
  ORVANTA_AVATAR_ORIGIN: setting("ORVANTA_AVATAR_ORIGIN", "https://www.gravatar.com"),
  ORVANTA_FONT_CSS_ORIGIN: setting("ORVANTA_FONT_CSS_ORIGIN", "https://fonts.googleapis.com"),
  ORVANTA_FONT_FILE_ORIGIN: setting("ORVANTA_FONT_FILE_ORIGIN", "https://fonts.gstatic.com"),
  ORVANTA_UPDATE_ORIGIN: setting("ORVANTA_UPDATE_ORIGIN", "https://updates.orvanta.example"),
  ORVANTA_VERSION: setting("ORVANTA_VERSION", "1.0.2"),
};

export default defineConfig({
  root: import.meta.dirname,
  publicDir: "public",
  define: Object.fromEntries(
    Object.entries(settings).map(([key, value]) => [`import.meta.env.${key}`, JSON.stringify(value)]),
  ),
  plugins: [
    bootScript(fileURLToPath(new URL("./src/app/boot-script.js", import.meta.url))),
    glyphIcons({
      names: glyphNames,
      heroiconsDir: fileURLToPath(new URL("../node_modules/heroicons", import.meta.url)),
      drawnDir: fileURLToPath(new URL("./public/img/icons", import.meta.url)),
    }),
    {
      name: "orvanta-html-settings",
      transformIndexHtml: (html) =>
        html.replace(/%(ORVANTA_[A-Z_]+)%/g, (whole, key: string) =>
          key in settings ? settings[key as keyof typeof settings] : whole,
        ),
    },
  ],
  oxc: { jsx: { runtime: "automatic" } },
  build: {
    outDir: process.env.ORVANTA_UI_OUT_DIR ?? "../build/ui-dist",
    emptyOutDir: true,
    assetsInlineLimit: 0,
    // What the first screen does not need (the open message, composer, settings, help, dictionaries
    // other than English) comes by dynamic import() as chunks of its own; tools/embed-assets compiles
    // every one in and lists its hash in the page's policy.
    modulePreload: false,
    cssCodeSplit: false,
  },
  test: {
    environment: "jsdom",
    include: ["src/**/*.test.{ts,tsx}"],
    setupFiles: ["src/test-setup.ts"],
    // The default 5 s per test fails rendering tests by time on a loaded machine (seen at a load of
    // 35 to 60 on 8 cores) although each passes alone in well under a second; a hang still fails.
    testTimeout: 30_000,
    hookTimeout: 30_000,
  },
});
