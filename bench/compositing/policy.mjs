// The program's compositing policy as the benches see it: asked for with ORVANTA_COMPOSITING
// (default, on-demand or never), reported by the program with tracing on as one standard error
// line "compositing <policy> (<reason>)".

export const POLICIES = ["default", "on-demand", "never"];

/** {policy, reason} of the program's compositing line in `stderr`, or null when it printed none. */
export function parseCompositingLine(stderr) {
  const match = /^compositing (\S+) \((.*)\)$/m.exec(stderr);
  return match ? { policy: match[1], reason: match[2] } : null;
}

/** What a bench prints about the policy in effect: the program's own line, or what was asked of it. */
export function describeCompositing(reported, env = process.env) {
  if (reported) return `compositing ${reported.policy} (${reported.reason})`;
  const asked = [`ORVANTA_COMPOSITING=${env.ORVANTA_COMPOSITING ?? "unset"}`];
  if (env.WEBKIT_DISABLE_COMPOSITING_MODE)
    asked.push(`WEBKIT_DISABLE_COMPOSITING_MODE=${env.WEBKIT_DISABLE_COMPOSITING_MODE}`);
  return `compositing: no policy line from the program (${asked.join(", ")})`;
}
