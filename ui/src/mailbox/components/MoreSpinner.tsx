import { useEffect, useRef, useState, type RefObject } from "react";

/**
 * The spinner below the rows while later pages exist. It turns only while it is in view: below the
 * rows of a long folder it is out of view most of the time, and turning there it would have the
 * window painted again every frame for nobody.
 */
export function MoreSpinner({ root }: { root: RefObject<Element | null> }) {
  const element = useRef<HTMLDivElement>(null);
  const [inView, setInView] = useState(false);
  useEffect(() => {
    const target = element.current;
    if (!target) return undefined;
    const observer = new IntersectionObserver(
      (entries) => {
        const latest = entries[entries.length - 1];
        if (latest) setInView(latest.isIntersecting);
      },
      { root: root.current },
    );
    observer.observe(target);
    return () => observer.disconnect();
  }, [root]);
  return (
    <div ref={element} className={inView ? "email-list__more" : "email-list__more is-still"}>
      <span className="spinner spinner--sm" aria-hidden="true" />
    </div>
  );
}
