// Serves a built interface folder on 127.0.0.1 the way the shell's asset server does: every path
// that names no file gets the entry page, and HTML carries a hash-based script policy, so the boot
// script runs only if its hash is right.
import { readFile, stat } from "node:fs/promises";
import { createServer, type Server } from "node:http";
import { extname, join, normalize } from "node:path";
import { cspHash, inspectEntryPage } from "../../tools/embed-assets/asset-table.mjs";

const TYPES: Record<string, string> = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript",
  ".css": "text/css",
  ".svg": "image/svg+xml",
  ".png": "image/png",
  ".webp": "image/webp",
};

export interface StaticServer {
  origin: string;
  close(): Promise<void>;
}

async function fileAt(root: string, urlPath: string): Promise<string | null> {
  const path = normalize(join(root, decodeURIComponent(urlPath)));
  if (!path.startsWith(root)) return null;
  try {
    return (await stat(path)).isFile() ? path : null;
  } catch {
    return null;
  }
}

async function policyFor(root: string, html: string): Promise<string> {
  const { bootScript, moduleScript } = inspectEntryPage(html);
  const module = await readFile(join(root, moduleScript));
  const hashes = [cspHash(module), cspHash(Buffer.from(bootScript, "utf8"))].join(" ");
  return `default-src 'self'; script-src 'self' 'unsafe-inline' ${hashes}; style-src 'self' 'unsafe-inline'; img-src 'self' data: blob: https:; object-src 'none'; base-uri 'self'`;
}

/** `entryPolicy` sends the program's script policy with HTML; test pages of our own go without it. */
export async function serveStatic(root: string, { entryPolicy = true } = {}): Promise<StaticServer> {
  const entry = join(root, "index.html");
  const server: Server = createServer(async (request, response) => {
    try {
      const path = (await fileAt(root, new URL(request.url ?? "/", "http://127.0.0.1").pathname)) ?? entry;
      const body = await readFile(path);
      const headers: Record<string, string> = { "Content-Type": TYPES[extname(path)] ?? "application/octet-stream" };
      if (entryPolicy && path.endsWith(".html")) {
        headers["Content-Security-Policy"] = await policyFor(root, body.toString("utf8"));
      }
      response.writeHead(200, headers).end(body);
    } catch (error) {
      response.writeHead(500, { "Content-Type": "text/plain" }).end(String(error));
    }
  });
  await new Promise<void>((resolve) => server.listen(0, "127.0.0.1", resolve));
  const address = server.address();
  if (!address || typeof address === "string") throw new Error("the static server has no port");
  return {
    origin: `http://127.0.0.1:${address.port}`,
    close: () => new Promise((resolve) => server.close(() => resolve())),
  };
}
