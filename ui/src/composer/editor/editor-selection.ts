// The editor's last selection. Typing a colour into the picker's field moves the focus, and with
// it the document's selection, out of the editor; the command must still apply to the text the
// user had selected there.
import { useEffect, useRef, type RefObject } from "react";

/** Keeps the last selection range that lay inside the editor; `restore` puts it back when needed. */
export function useEditorSelection(editorRef: RefObject<HTMLElement | null>) {
  const saved = useRef<Range | null>(null);
  useEffect(() => {
    const remember = () => {
      const selection = document.getSelection();
      const editor = editorRef.current;
      if (!selection || selection.rangeCount === 0 || !editor) return;
      const range = selection.getRangeAt(0);
      if (editor.contains(range.commonAncestorContainer)) saved.current = range.cloneRange();
    };
    document.addEventListener("selectionchange", remember);
    return () => document.removeEventListener("selectionchange", remember);
  }, [editorRef]);

  return {
    /** Gives the editor its selection back when the focus has moved elsewhere. */
    restore() {
      const editor = editorRef.current;
      const range = saved.current;
      if (!editor || !range || editor.contains(document.activeElement)) return;
      editor.focus();
      const selection = document.getSelection();
      selection?.removeAllRanges();
      selection?.addRange(range);
    },
  };
}
