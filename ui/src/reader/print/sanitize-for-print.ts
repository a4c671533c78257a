import { printPolicy, sanitizeHtml } from "../../kit/html-sanitizer";

/** A message body cleaned for the printed copy, which enters the app's own page. */
export const sanitizeForPrint = (html: string): string => sanitizeHtml(html, printPolicy);
