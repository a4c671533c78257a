// A listener that takes connections and never answers them: what the peer meets in place of its IMAP
// server while its starts are measured, as our program's list reads are held back, so both show only
// what they cached.
import { createServer, type Server, type Socket } from "node:net";

export class SilentServer {
  private readonly sockets = new Set<Socket>();
  private constructor(private readonly server: Server) {
    server.on("connection", (socket) => {
      this.sockets.add(socket);
      socket.on("close", () => this.sockets.delete(socket));
      socket.on("error", () => socket.destroy());
    });
  }

  static async start(port: number): Promise<SilentServer> {
    const server = createServer();
    await new Promise<void>((resolve, reject) => {
      server.once("error", reject);
      server.listen(port, "127.0.0.1", resolve);
    });
    return new SilentServer(server);
  }

  async stop(): Promise<void> {
    for (const socket of this.sockets) socket.destroy();
    await new Promise((done) => this.server.close(done));
  }
}
