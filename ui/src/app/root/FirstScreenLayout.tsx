import { useLayoutEffect } from "react";

/**
 * Lays the first screen out as its commit ends. WebKit then paints that screen in its next frame,
 * ahead of the mount effects; left to itself it ran the mount effects first in most starts, and the
 * cached inbox's first frame came about 70 ms later. Rendered after the root, so that every other
 * layout effect of that commit has run.
 */
export function FirstScreenLayout(): null {
  useLayoutEffect(() => {
    void document.documentElement.offsetHeight; // reading a layout value lays the page out
  }, []);
  return null;
}
