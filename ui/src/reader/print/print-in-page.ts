// Printing shows the print document's body in a container of the page that only the print media
// shows, waits for its pictures, opens the print dialog and takes the container away afterwards.
import { waitForImages } from "./wait-for-images";

export const printRootId = "orvanta-print-root";
export const printStyleAttribute = "data-orvanta-print";
export const printCleanupLimit = 60_000;

/**
 * The message's style text, rule by rule as the style engine read it. Each rule comes back
 * whole, so no text in the message can close the print-only block it is placed in and apply to
 * the screen. The sheet belongs to no document, so nothing it names is loaded, and its imports
 * are dropped.
 */
export function balancedCss(text: string): string {
  if (!text.trim()) return "";
  const sheet = new CSSStyleSheet();
  try {
    sheet.replaceSync(text);
  } catch {
    return "";
  }
  return [...sheet.cssRules].map((rule) => rule.cssText).join("\n");
}

export function printStyleText(messageCss: string): string {
  return [
    `#${printRootId} { display: none; }`,
    "@media print {",
    "html, body { background: #fff !important; }",
    `body > *:not(#${printRootId}) { display: none !important; }`,
    `#${printRootId} { display: block !important; position: static !important; width: auto !important; ` +
      "height: auto !important; margin: 0 !important; padding: 0 !important; background: #fff !important; " +
      "color: #111 !important; -webkit-print-color-adjust: exact; print-color-adjust: exact; }",
    messageCss,
    "}",
  ].join("\n");
}

function removeLeftovers(): void {
  document.getElementById(printRootId)?.remove();
  document.querySelector(`style[${printStyleAttribute}]`)?.remove();
}

export function printInPage(documentHtml: string): void {
  removeLeftovers();
  const parsed = new DOMParser().parseFromString(documentHtml, "text/html");
  const sheets = [...parsed.querySelectorAll("style")];
  const gathered = sheets.map((sheet) => sheet.textContent ?? "").join("\n");
  // The sheets live on only inside the print-only block: left in the container they would
  // restyle the app on screen for as long as the container stays.
  for (const sheet of sheets) sheet.remove();

  const style = document.createElement("style");
  style.setAttribute(printStyleAttribute, "");
  style.textContent = printStyleText(balancedCss(gathered));
  const container = document.createElement("div");
  container.id = printRootId;
  container.setAttribute("aria-hidden", "true");
  // Nodes are moved across rather than written again as text, so the copy is parsed only once.
  for (const node of [...(parsed.body?.childNodes ?? [])]) container.append(document.importNode(node, true));
  document.head.append(style);
  document.body.append(container);

  waitForImages(container, () => {
    try {
      window.focus();
      window.print();
    } catch {
      // The clean-up below still follows.
    }
    let timer = 0;
    const cleanUp = () => {
      window.clearTimeout(timer);
      window.removeEventListener("afterprint", cleanUp);
      style.remove();
      container.remove();
    };
    window.addEventListener("afterprint", cleanUp, { once: true });
    timer = window.setTimeout(cleanUp, printCleanupLimit);
  });
}

/** Prints a print document through the page. */
export const printEmail = (documentHtml: string): void => printInPage(documentHtml);
