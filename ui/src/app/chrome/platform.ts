interface NavigatorWithUserAgentData extends Navigator {
  userAgentData?: { platform?: string };
}

/** macOS gets no drawn window buttons; every other system, Linux included, gets the Windows chrome. */
export function isMac(nav: Navigator = navigator): boolean {
  const platform = (nav as NavigatorWithUserAgentData).userAgentData?.platform || nav.platform || "";
  if (platform.toLowerCase().includes("mac")) return true;
  return /Mac OS X|Macintosh/.test(nav.userAgent);
}
