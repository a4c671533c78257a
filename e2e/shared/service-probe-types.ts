// What the service probe offers a test inside the page (see service-probe-page.ts).

/** How big the seeded cache entries are; the cache trims each record to its share of the budget. */
export interface SeedSizes {
  lists: number;
  messagesPerList: number;
  previewChars: number;
  bodies: number;
  bodyChars: number;
  photoChars: number;
}

export interface HydrationTiming {
  /** The active account's cached mailbox, read from storage. */
  hydrateMs: number;
  /** Every account's summary for the account rail, which reads every other account's record. */
  accountsMs: number;
  lists: number;
  accounts: number;
}

export interface ServiceProbe {
  /** A read through the interface's request core, with the active account's token. */
  getFolders(): Promise<{ ok: true; value: unknown } | { ok: false; error: string }>;
  /** Signs in `count` made-up accounts locally and fills each one's cache; answers the account count. */
  seedFullRecords(count: number, sizes: SeedSizes): number;
  timeHydration(): HydrationTiming;
}

declare global {
  interface Window {
    __orvantaServiceProbe?: ServiceProbe;
  }
}
