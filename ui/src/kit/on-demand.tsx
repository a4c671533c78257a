// A pane whose code is a chunk of its own, loaded the first time the pane is drawn. Until the chunk
// is there the pane shows its loading look; a chunk that cannot be loaded fails the pane as an error
// while rendering would, so the pane boundary around it shows its failed state and the rest of the
// window keeps working. The boundary's "Try again" mounts the pane afresh, which loads the chunk
// again: a failed load is forgotten, not kept.
import { useEffect, useState, type ComponentType } from "react";

/** The chunk's export, once it has arrived; loaded once, shared by every mount. */
export interface ChunkLoader<T> {
  /** The export if the chunk has arrived, so a later mount draws the pane at once. */
  loaded(): T | undefined;
  /** The one load running, or a new one when none runs and none has succeeded. */
  load(): Promise<T>;
}

export function chunkLoader<T>(importChunk: () => Promise<T>): ChunkLoader<T> {
  let arrived: { value: T } | undefined;
  let running: Promise<T> | null = null;
  return {
    loaded: () => arrived?.value,
    load() {
      if (arrived) return Promise.resolve(arrived.value);
      running ??= new Promise<T>((resolve) => resolve(importChunk()))
        .then((value) => {
          arrived = { value };
          return value;
        })
        .finally(() => {
          running = null;
        });
      return running;
    },
  };
}

type Outcome<P> = { Pane: ComponentType<P> } | { error: unknown } | null;

/**
 * The pane `importPane` brings, drawn as `Loading` (given the same props) until it has arrived.
 * The import is a dynamic `import()`, so the bundler makes the pane's modules a chunk of their own.
 */
export function onDemand<P extends object>(
  importPane: () => Promise<ComponentType<P>>,
  Loading: ComponentType<P>,
): ComponentType<P> {
  const chunk = chunkLoader(importPane);
  function OnDemandPane(props: P) {
    const [outcome, setOutcome] = useState<Outcome<P>>(() => {
      const Pane = chunk.loaded();
      return Pane ? { Pane } : null;
    });
    useEffect(() => {
      if (outcome) return undefined;
      let mounted = true;
      chunk.load().then(
        (Pane) => mounted && setOutcome({ Pane }),
        (error: unknown) => mounted && setOutcome({ error }),
      );
      return () => {
        mounted = false;
      };
    }, [outcome]);
    if (outcome === null) return <Loading {...props} />;
    if ("error" in outcome) throw outcome.error;
    const { Pane } = outcome;
    return <Pane {...props} />;
  }
  return OnDemandPane;
}
