// The local update server of the real-window update test: serves a release folder made by
// scripts/release over plain http on loopback (the development build's update origin). Every
// request is recorded, so a test can tell what the updater asked for; a test may slow the packages
// down to a trickle, to see a download under way.
import { createReadStream, existsSync, statSync } from "node:fs";
import { createServer, type Server } from "node:http";
import { join, normalize, sep } from "node:path";

/** How fast the packages go: `bytes` every `everyMs`; null at full speed. */
export type Trickle = { bytes: number; everyMs: number } | null;

export class UpdateServer {
  private constructor(
    private readonly server: Server,
    /** "GET /desktop/latest.json", in the order asked. */
    readonly requests: string[],
    private readonly speed: { trickle: Trickle },
  ) {}

  /** Slows every package answered from now on (the manifest always goes at once). */
  trickle(trickle: Trickle): void {
    this.speed.trickle = trickle;
  }

  static async start(port: number, root: string): Promise<UpdateServer> {
    const requests: string[] = [];
    const speed: { trickle: Trickle } = { trickle: null };
    const server = createServer((request, response) => {
      const path = decodeURIComponent(new URL(request.url ?? "/", "http://localhost").pathname);
      requests.push(`${request.method} ${path}`);
      const file = normalize(join(root, path));
      if (request.method !== "GET" || !file.startsWith(root + sep) || !existsSync(file) || !statSync(file).isFile()) {
        response.writeHead(404).end();
        return;
      }
      response.writeHead(200, { "content-length": statSync(file).size });
      const trickle = speed.trickle;
      if (!trickle || path.endsWith(".json")) {
        createReadStream(file).pipe(response);
        return;
      }
      const stream = createReadStream(file, { highWaterMark: trickle.bytes });
      stream.on("data", (piece) => {
        stream.pause();
        response.write(piece, () => setTimeout(() => stream.resume(), trickle.everyMs));
      });
      stream.on("end", () => response.end());
      // The program gave up the download (Cancel): stop reading the file for it.
      response.on("close", () => stream.destroy());
    });
    await new Promise<void>((resolve, reject) => {
      server.once("error", reject);
      server.listen(port, "127.0.0.1", () => resolve());
    });
    return new UpdateServer(server, requests, speed);
  }

  stop(): Promise<void> {
    this.server.closeAllConnections();
    return new Promise((resolve) => this.server.close(() => resolve()));
  }
}
