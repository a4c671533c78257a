// The local update server of the real-window update test: serves a release folder made by
// scripts/release over plain http on loopback (the development build's update origin). Every
// request is recorded, so a test can tell what the updater asked for.
import { createReadStream, existsSync, statSync } from "node:fs";
import { createServer, type Server } from "node:http";
import { join, normalize, sep } from "node:path";

export class UpdateServer {
  private constructor(
    private readonly server: Server,
    /** "GET /desktop/latest.json", in the order asked. */
    readonly requests: string[],
  ) {}

  static async start(port: number, root: string): Promise<UpdateServer> {
    const requests: string[] = [];
    const server = createServer((request, response) => {
      const path = decodeURIComponent(new URL(request.url ?? "/", "http://localhost").pathname);
      requests.push(`${request.method} ${path}`);
      const file = normalize(join(root, path));
      if (request.method !== "GET" || !file.startsWith(root + sep) || !existsSync(file) || !statSync(file).isFile()) {
        response.writeHead(404).end();
        return;
      }
      response.writeHead(200, { "content-length": statSync(file).size });
      createReadStream(file).pipe(response);
    });
    await new Promise<void>((resolve, reject) => {
      server.once("error", reject);
      server.listen(port, "127.0.0.1", () => resolve());
    });
    return new UpdateServer(server, requests);
  }

  stop(): Promise<void> {
    return new Promise((resolve) => this.server.close(() => resolve()));
  }
}
