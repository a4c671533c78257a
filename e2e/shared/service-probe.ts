// Builds the service probe (service-probe-page.ts) into one classic script that a test runs in
// the interface's page, with the settings the interface itself is built with.
import { fileURLToPath } from "node:url";
import { build, type Rolldown } from "vite";

/** The service origin the development builds of the interface and the program are made for. */
export const builtServiceOrigin = process.env.ORVANTA_SERVICE_ORIGIN ?? "http://127.0.0.1:8731";

export async function buildServiceProbe(): Promise<string> {
  const result = await build({
    configFile: false,
    logLevel: "warn",
    define: {
      "import.meta.env.ORVANTA_SERVICE_ORIGIN": JSON.stringify(builtServiceOrigin),
      "import.meta.env.ORVANTA_VERSION": JSON.stringify("1.0.2"),
      // Every setting the page's build settings module reads must be defined, used or not.
      "import.meta.env.ORVANTA_AVATAR_ORIGIN": JSON.stringify(
        process.env.ORVANTA_AVATAR_ORIGIN ?? "https://www.gravatar.com",
      ),
      "import.meta.env.ORVANTA_UPDATE_ORIGIN": JSON.stringify(
        process.env.ORVANTA_UPDATE_ORIGIN ?? "https://updates.orvanta.example",
      ),
      // The interface modules bring React along (the language hook), which reads the build mode.
      "process.env.NODE_ENV": JSON.stringify("production"),
    },
    build: {
      write: false,
      minify: false,
      lib: {
        entry: fileURLToPath(new URL("./service-probe-page.ts", import.meta.url)),
        formats: ["iife"],
        name: "orvantaServiceProbe",
        fileName: "service-probe",
      },
    },
  });
  const outputs = (Array.isArray(result) ? result : [result]) as Rolldown.RolldownOutput[];
  const chunk = outputs.flatMap((output) => output.output).find((item) => item.type === "chunk");
  if (!chunk || chunk.type !== "chunk") throw new Error("the service probe did not build");
  if (chunk.code.includes("import.meta.env"))
    throw new Error("the service probe needs a build setting it was not given");
  return chunk.code;
}
