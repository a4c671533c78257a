// The interface's glyph icons, served as "/img/icons/<name>.svg". Most are taken from the heroicons
// set when the interface is built; the few it lacks are drawn in ui/public/img/icons/.
export const glyphNames = [
  "archive-box", "arrow-down-tray", "arrow-path", "arrow-uturn-left", "arrow-uturn-right",
  "bars-align-center", "bars-align-left", "camera", "chat-bubble-left-right", "chat-bubble-oval",
  "check", "chevron-down", "chevron-left", "chevron-right", "cog", "document", "document-text",
  "ellipsis-vertical", "envelope", "envelope-open", "exclamation-triangle", "folder", "funnel", "inbox",
  "language", "link", "list-bullet", "list-numbered", "lock-closed", "magnifying-glass", "moon",
  "no-symbol", "paint-brush", "paper-airplane", "paper-clip", "pencil", "pencil-square", "photo", "plus",
  "printer", "question-mark-circle", "spinner", "star", "star-solid", "sun", "tag", "trash",
  "user-circle", "wrench-screwdriver", "x-mark",
] as const;

export type GlyphName = (typeof glyphNames)[number];
