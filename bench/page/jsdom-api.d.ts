// The part of jsdom's API the page-script tests use (the package ships no types of its own).
declare module "jsdom" {
  export class JSDOM {
    constructor(html: string, options?: { runScripts?: "outside-only" | "dangerously" });
    readonly window: Window & typeof globalThis & { eval(script: string): unknown; close(): void };
  }
}
