// Debian's Dovecot serving one Maildir over IMAP on loopback, run in the foreground with its own
// configuration, runtime and log folders under `root`: nothing of the machine's own Dovecot set-up is
// read or changed. Plain-text logins are allowed, on 127.0.0.1 only. It runs unprivileged: as the
// current user, or, when that is root (whose mail Dovecot refuses to serve, and whose login processes
// it refuses to start), as nobody, with `root` handed to nobody.
import { execFileSync, spawn, type ChildProcess } from "node:child_process";
import { chownSync, mkdirSync, readdirSync, statSync, writeFileSync } from "node:fs";
import { connect } from "node:net";
import { userInfo } from "node:os";
import { join } from "node:path";

export interface ImapLogin {
  user: string;
  password: string;
}

interface Account {
  name: string;
  group: string;
  uid: number;
  gid: number;
}

const id = (...args: string[]) => execFileSync("id", args, { encoding: "utf8" }).trim();

function serverAccount(): Account {
  const name = userInfo().uid === 0 ? "nobody" : userInfo().username;
  return { name, group: id("-gn", name), uid: Number(id("-u", name)), gid: Number(id("-g", name)) };
}

function chownTree(path: string, account: Account): void {
  chownSync(path, account.uid, account.gid);
  if (!statSync(path).isDirectory()) return;
  for (const entry of readdirSync(path)) chownTree(join(path, entry), account);
}

function configuration(root: string, maildir: string, port: number, account: Account, users: string): string {
  return `
instance_name = orvanta-bench-peer
base_dir = ${join(root, "run")}
state_dir = ${join(root, "state")}
log_path = ${join(root, "dovecot.log")}
protocols = imap
listen = 127.0.0.1
ssl = no
disable_plaintext_auth = no
auth_mechanisms = plain login
default_internal_user = ${account.name}
default_internal_group = ${account.group}
default_login_user = ${account.name}
first_valid_uid = ${account.uid}
last_valid_uid = ${account.uid}
first_valid_gid = ${account.gid}
mail_location = maildir:${maildir}:INDEX=${join(root, "index")}
passdb {
  driver = passwd-file
  args = ${users}
}
userdb {
  driver = passwd-file
  args = ${users}
}
service imap-login {
  chroot =
  inet_listener imap {
    address = 127.0.0.1
    port = ${port}
  }
  inet_listener imaps {
    port = 0
  }
}
service anvil {
  chroot =
}
`;
}

function answersOn(port: number): Promise<boolean> {
  return new Promise((resolve) => {
    const socket = connect({ host: "127.0.0.1", port });
    socket.once("data", (greeting) => {
      socket.destroy();
      resolve(greeting.toString().startsWith("* OK"));
    });
    socket.once("error", () => resolve(false));
  });
}

export class ImapServer {
  private constructor(private readonly child: ChildProcess) {}

  /** Dovecot's process id: its helpers (log, auth, imap) run under it. */
  get pid(): number {
    return this.child.pid!;
  }

  /**
   * Starts Dovecot for `maildir` (inside `root`) on 127.0.0.1:`port` with the one `login`, and
   * returns once it greets.
   */
  static async start(root: string, maildir: string, port: number, login: ImapLogin): Promise<ImapServer> {
    for (const folder of ["run", "state", "index", "home"]) mkdirSync(join(root, folder), { recursive: true });
    const account = serverAccount();
    const users = join(root, "users");
    // passwd-file: user:{scheme}password:uid:gid::home
    writeFileSync(
      users,
      `${login.user}:{PLAIN}${login.password}:${account.uid}:${account.gid}::${join(root, "home")}\n`,
      { mode: 0o600 },
    );
    const config = join(root, "dovecot.conf");
    writeFileSync(config, configuration(root, maildir, port, account, users));
    chownTree(root, account);
    const command = ["/usr/sbin/dovecot", "-F", "-c", config];
    const asAccount =
      account.uid === userInfo().uid
        ? command
        : ["setpriv", `--reuid=${account.uid}`, `--regid=${account.gid}`, "--clear-groups", ...command];
    const child = spawn(asAccount[0]!, asAccount.slice(1), { stdio: ["ignore", "inherit", "inherit"] });
    const server = new ImapServer(child);
    const deadline = Date.now() + 15_000;
    while (!(await answersOn(port))) {
      if (child.exitCode !== null || Date.now() > deadline) {
        await server.stop();
        throw new Error(`Dovecot did not start on port ${port}: see ${join(root, "dovecot.log")}`);
      }
      await new Promise((done) => setTimeout(done, 100));
    }
    return server;
  }

  async stop(): Promise<void> {
    if (this.child.exitCode !== null || this.child.signalCode !== null) return;
    const ended = new Promise((done) => this.child.once("exit", done));
    this.child.kill("SIGTERM");
    await ended;
  }
}
