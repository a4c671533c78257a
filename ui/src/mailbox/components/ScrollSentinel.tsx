import { useEffect, useRef, type RefObject } from "react";

export interface ScrollSentinelProps {
  /** Called whenever the first reported entry is intersecting. */
  onIntersect: () => void;
  /** The scrolling element the sentinel is watched in; the viewport when it has none. */
  root: RefObject<Element | null>;
}

/** A 1rem element after the last row; seeing it asks for the next page. */
export function ScrollSentinel({ onIntersect, root }: ScrollSentinelProps) {
  const element = useRef<HTMLDivElement>(null);
  useEffect(() => {
    const target = element.current;
    if (!target) return undefined;
    // Read here, not while rendering: on the first render the list's ref is not attached yet.
    const rootElement = root.current;
    // Made again whenever the callback or the root changes, so a sentinel still in view after a page
    // arrived reports at once and the next page follows.
    const observer = new IntersectionObserver(
      (entries) => {
        if (entries[0]?.isIntersecting) onIntersect();
      },
      { root: rootElement },
    );
    observer.observe(target);
    return () => observer.disconnect();
  }, [onIntersect, root]);
  return <div ref={element} className="scroll-sentinel" />;
}
