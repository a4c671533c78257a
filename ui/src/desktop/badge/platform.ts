// Which operating system the interface runs on, as the badge and the permission texts tell them apart.
export type Platform = "windows" | "macos" | "other";

export interface NavigatorFacts {
  platform: string;
  userAgent: string;
}

export function detectPlatform(nav: NavigatorFacts = navigator): Platform {
  const platform = (nav.platform || "").toLowerCase();
  if (platform.includes("win") || nav.userAgent.includes("Windows")) return "windows";
  if (platform.includes("mac") || nav.userAgent.includes("Mac OS") || nav.userAgent.includes("Macintosh"))
    return "macos";
  return "other";
}
