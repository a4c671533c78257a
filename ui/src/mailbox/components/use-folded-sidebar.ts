import { useEffect, useState } from "react";

/** The window width under which the sidebar folds to a column of icons (sidebar.css keeps the same). */
const foldedQuery = "(max-width: 1189px)";

const matchesFolded = () => typeof window.matchMedia === "function" && window.matchMedia(foldedQuery).matches;

/** Whether the sidebar is folded to its icons, following the window's width. */
export function useFoldedSidebar(): boolean {
  const [folded, setFolded] = useState(matchesFolded);
  useEffect(() => {
    if (typeof window.matchMedia !== "function") return undefined;
    const query = window.matchMedia(foldedQuery);
    const follow = () => setFolded(query.matches);
    follow();
    query.addEventListener("change", follow);
    return () => query.removeEventListener("change", follow);
  }, []);
  return folded;
}
