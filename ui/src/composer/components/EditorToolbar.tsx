import { useState, type RefObject } from "react";
import { translate } from "../../i18n";
import { GlyphMask } from "../../kit/Glyph";
import type { GlyphName } from "../../kit/glyphs";
import { runEditorCommand } from "../editor/editor-commands";
import { useEditorSelection } from "../editor/editor-selection";
import { isAllowedLinkAddress } from "../editor/link-address";
import { FontColorPicker } from "./FontColorPicker";
import { RichTextButton } from "./RichTextButton";

export interface EditorToolbarProps {
  editorRef: RefObject<HTMLElement | null>;
}

const fontSizes = [
  ["Small", "1"],
  ["Normal", "3"],
  ["Large", "5"],
  ["Huge", "7"],
] as const;

// The letters stay untranslated: they are the marks of the styles, not words.
const letterCommands = [
  ["Bold (Ctrl+B)", "B", "bold"],
  ["Italic (Ctrl+I)", "I", "italic"],
  ["Underline (Ctrl+U)", "U", "underline"],
  ["Strikethrough", "S", "strikeThrough"],
] as const;

type IconCommand = readonly [title: string, icon: GlyphName, command: string];

const alignCommands: readonly IconCommand[] = [
  ["Align left", "bars-align-left", "justifyLeft"],
  ["Align center", "bars-align-center", "justifyCenter"],
];
const listCommands: readonly IconCommand[] = [
  ["Bullet list", "list-bullet", "insertUnorderedList"],
  ["Numbered list", "list-numbered", "insertOrderedList"],
];

export function EditorToolbar({ editorRef }: EditorToolbarProps) {
  const [size, setSize] = useState("3");
  const selection = useEditorSelection(editorRef);
  const run = (command: string, value?: string) => {
    selection.restore();
    runEditorCommand(command, value);
    editorRef.current?.focus();
  };
  const ask = (question: string, command: string) => {
    const answer = window.prompt(translate(question));
    if (answer && isAllowedLinkAddress(answer)) run(command, answer.trim());
  };
  const iconButton = ([title, icon, command]: IconCommand) => (
    <RichTextButton key={command} title={translate(title)} onClick={() => run(command)}>
      <GlyphMask name={icon} className="icon-sm" />
    </RichTextButton>
  );

  return (
    <div className="rt-toolbar">
      {letterCommands.map(([title, letter, command]) => (
        <RichTextButton key={command} title={translate(title)} onClick={() => run(command)}>
          <span className={`rt-btn__${letter.toLowerCase()}`}>{letter}</span>
        </RichTextButton>
      ))}
      <span className="divider-y" />
      <select
        className="rt-select"
        title={translate("Font size")}
        aria-label={translate("Font size")}
        value={size}
        onChange={(event) => {
          setSize(event.target.value);
          run("fontSize", event.target.value);
        }}
      >
        {fontSizes.map(([label, value]) => (
          <option key={value} value={value}>
            {translate(label)}
          </option>
        ))}
      </select>
      <span className="divider-y" />
      {alignCommands.map(iconButton)}
      <span className="divider-y" />
      {listCommands.map(iconButton)}
      <span className="divider-y" />
      <FontColorPicker onPick={(color) => run("foreColor", color)} />
      <RichTextButton title={translate("Insert link")} onClick={() => ask("Enter link URL:", "createLink")}>
        <GlyphMask name="link" className="icon-sm" />
      </RichTextButton>
      <RichTextButton title={translate("Insert image")} onClick={() => ask("Enter image URL:", "insertImage")}>
        <GlyphMask name="photo" className="icon-sm" />
      </RichTextButton>
    </div>
  );
}
