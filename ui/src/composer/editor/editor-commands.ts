// The editor is a plain editable element: formatting is whatever the web view's editing commands
// produce. These wrappers are the one place that calls them (jsdom has none, so tests stub them).

/** Runs an editing command on the current selection, without the command's own user interface. */
export function runEditorCommand(name: string, value?: string): void {
  document.execCommand(name, false, value);
}

/** The text the editor renders; jsdom lacks `innerText`, so it falls back to the raw text there. */
export function editorText(element: HTMLElement): string {
  return typeof element.innerText === "string" ? element.innerText : (element.textContent ?? "");
}

/** Puts the caret before everything in the element, so a reply is written above the quote. */
export function caretToStart(element: HTMLElement): void {
  const selection = element.ownerDocument.getSelection();
  if (!selection) return;
  const range = element.ownerDocument.createRange();
  range.setStart(element, 0);
  range.collapse(true);
  selection.removeAllRanges();
  selection.addRange(range);
}
