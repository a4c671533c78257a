import { parseCliOptions } from "./src/cli-options.ts";
import { startMailService } from "./src/server.ts";

// Local stand-in of the mail service for development and tests:
//   tsx tools/local-mail-service/main.ts [--port 8731] [--test-controls] [--seed 1]
//     [--data-dir DIR [--fresh]] [--bulk-folder INBOX --bulk-count 10000]

async function main(): Promise<void> {
  let options;
  try {
    options = parseCliOptions(process.argv.slice(2));
  } catch (err) {
    console.error(`local mail service: ${err instanceof Error ? err.message : String(err)}`);
    process.exit(2);
  }
  const service = await startMailService(options);
  let stopping = false;
  const stop = () => {
    if (stopping) return;
    stopping = true;
    service.close().then(
      () => process.exit(0),
      () => process.exit(1),
    );
  };
  process.on("SIGINT", stop);
  process.on("SIGTERM", stop);
  // Ready only once a signal is handled: a caller may stop the service as soon as it reads this.
  console.log(`local mail service listening on ${service.origin}`);
  if (service.kept) {
    const from = service.kept.restored ? "the state of the last run" : "the sample data";
    console.log(`local mail service: started from ${from}; keeps its state in ${service.kept.path}`);
  }
}

main().catch((err: unknown) => {
  console.error(`local mail service: ${err instanceof Error ? err.message : String(err)}`);
  process.exit(1);
});
