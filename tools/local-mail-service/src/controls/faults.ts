// Injected faults for tests: answer a path with a given status and body, after a delay, or never.

export interface FaultRule {
  /** Path glob matched against the request path without its query; "*" matches any characters. */
  path: string;
  method?: string;
  status?: number;
  body?: string;
  contentType?: string;
  headers?: Record<string, string>;
  delayMs?: number;
  /** Accept the request and never answer (until reset or shutdown). */
  hang?: boolean;
  /** How many requests the rule applies to; unlimited when absent. */
  times?: number;
}

interface ActiveFault {
  id: number;
  rule: FaultRule;
  pattern: RegExp;
  remaining: number;
}

export class Faults {
  private rules: ActiveFault[] = [];
  private nextId = 1;

  add(rule: FaultRule): number {
    const id = this.nextId;
    this.nextId += 1;
    const source = rule.path
      .split("*")
      .map((part) => part.replace(/[.+?^${}()|[\]\\]/g, "\\$&"))
      .join(".*");
    this.rules.push({ id, rule, pattern: new RegExp(`^${source}$`), remaining: rule.times ?? Infinity });
    return id;
  }

  /** The first rule for this request, counting one use of it. */
  take(method: string, pathname: string): FaultRule | undefined {
    const found = this.rules.find(
      (f) => f.remaining > 0 && f.pattern.test(pathname) && (!f.rule.method || f.rule.method.toUpperCase() === method),
    );
    if (!found) return undefined;
    found.remaining -= 1;
    if (found.remaining <= 0) this.rules = this.rules.filter((f) => f !== found);
    return found.rule;
  }

  list(): Array<FaultRule & { id: number }> {
    return this.rules.map((f) => ({ ...f.rule, id: f.id }));
  }

  clear(): void {
    this.rules = [];
  }
}
