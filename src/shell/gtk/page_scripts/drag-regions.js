// Window drag regions: elements carrying data-orvanta-drag-region move the window on a press of
// the primary button and toggle maximize on a double click.
//   "deep"        any press inside the element is a drag;
//   "" or "true"  only presses on the element itself;
//   "false"       never (ends the walk).
// A clickable element without the attribute between the target and the region keeps its press.
(() => {
  const ATTRIBUTE = "data-orvanta-drag-region";
  const CLICKABLE_TAGS = new Set(["BUTTON", "INPUT", "SELECT", "TEXTAREA", "LABEL", "SUMMARY"]);
  const CLICKABLE_ROLES = new Set(["button", "link", "menuitem", "tab", "checkbox", "radio", "switch", "option"]);

  const isClickable = (element) =>
    CLICKABLE_TAGS.has(element.tagName) ||
    (element.tagName === "A" && element.hasAttribute("href")) ||
    element.isContentEditable ||
    (element.hasAttribute("tabindex") && element.getAttribute("tabindex").trim() !== "-1") ||
    CLICKABLE_ROLES.has((element.getAttribute("role") ?? "").trim().toLowerCase());

  const isDragPress = (event) => {
    for (const node of event.composedPath()) {
      if (!(node instanceof Element)) return false;
      const value = node.getAttribute(ATTRIBUTE);
      if (value === null) {
        if (isClickable(node)) return false;
        continue;
      }
      if (value === "false") return false;
      if (value === "deep") return true;
      return node === event.target;
    }
    return false;
  };

  window.addEventListener(
    "mousedown",
    (event) => {
      if (event.button !== 0 || (event.detail !== 1 && event.detail !== 2) || !isDragPress(event)) return;
      event.preventDefault();
      event.stopImmediatePropagation();
      const command = event.detail === 2 ? "window.internal_toggle_maximize" : "window.start_dragging";
      window.__orvantaShell.invoke(command, {}).catch(() => {});
    },
    true,
  );
})();
