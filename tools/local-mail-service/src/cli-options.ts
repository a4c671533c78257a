import type { BulkFill } from "./sample/generate.ts";
import { SERVICE_HOST } from "./server.ts";

export const DEFAULT_PORT = 8731;
export const DEFAULT_SEED = 1;

export interface CliOptions {
  port: number;
  testControls: boolean;
  seed: number;
  bulk?: BulkFill;
  dataDir?: string;
  fresh?: boolean;
}

/** Parses the command line; throws with a message for the user on anything it does not accept. */
export function parseCliOptions(args: string[]): CliOptions {
  const options: CliOptions = { port: DEFAULT_PORT, testControls: false, seed: DEFAULT_SEED };
  for (let i = 0; i < args.length; i += 1) {
    const arg = args[i] as string;
    const [name, inline] = arg.includes("=")
      ? [arg.slice(0, arg.indexOf("=")), arg.slice(arg.indexOf("=") + 1)]
      : [arg, undefined];
    const value = () => {
      const v = inline ?? args[++i];
      if (v === undefined) throw new Error(`${name} needs a value`);
      return v;
    };
    switch (name) {
      case "--port": {
        const port = Number(value());
        if (!Number.isInteger(port) || port < 0 || port > 65535) throw new Error("--port must be 0 to 65535");
        options.port = port;
        break;
      }
      case "--host":
        // The stand-in holds demo credentials and test controls: it never listens beyond loopback.
        if (value() !== SERVICE_HOST) throw new Error(`--host can only be ${SERVICE_HOST}`);
        break;
      case "--test-controls":
        options.testControls = true;
        break;
      case "--seed": {
        const seed = Number(value());
        if (!Number.isInteger(seed)) throw new Error("--seed must be a whole number");
        options.seed = seed;
        break;
      }
      case "--data-dir":
        options.dataDir = value();
        break;
      case "--fresh":
        options.fresh = true;
        break;
      case "--bulk-folder":
        options.bulk = { folder: value(), count: options.bulk?.count ?? 0 };
        break;
      case "--bulk-count": {
        const count = Number(value());
        if (!Number.isInteger(count) || count < 0 || count > 100_000)
          throw new Error("--bulk-count must be 0 to 100000");
        options.bulk = { folder: options.bulk?.folder ?? "", count };
        break;
      }
      default:
        throw new Error(`unknown option ${arg}`);
    }
  }
  if (options.fresh && options.dataDir === undefined) throw new Error("--fresh goes with --data-dir");
  if (options.bulk && (options.bulk.folder === "" || options.bulk.count === 0))
    throw new Error("--bulk-folder and --bulk-count go together");
  return options;
}
