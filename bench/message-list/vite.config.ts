// The list bench runs in the interface's own test setup (jsdom, the same build settings), from here.
import { fileURLToPath } from "node:url";
import { defineConfig } from "vitest/config";
import ui from "../../ui/vite.config.ts";

const at = (path: string) => fileURLToPath(new URL(path, import.meta.url));

export default defineConfig({
  ...ui,
  test: {
    ...ui.test,
    root: at("../.."),
    include: ["bench/message-list/*.run.tsx"],
    setupFiles: [at("../../ui/src/test-setup.ts")],
    testTimeout: 120_000,
  },
});
