import { useRef, useState } from "react";
import { translate } from "../../i18n";
import { colorPalette } from "../../kit/color-palette";
import "../../kit/color-picker.css";
import { GlyphMask } from "../../kit/Glyph";

const fullHex = /^#[0-9a-f]{6}$/i;

/** The colour text as typed, always beginning with "#". */
export const withHash = (text: string): string => (text.startsWith("#") ? text : `#${text}`);

export function FontColorPicker({ onPick }: { onPick: (color: string) => void }) {
  const [open, setOpen] = useState(false);
  const [current, setCurrent] = useState("#000000");
  const [hexText, setHexText] = useState("#000000");
  const title = translate("Font color");
  const field = useRef<HTMLInputElement>(null);

  const pickSwatch = (color: string) => {
    setCurrent(color);
    setHexText(color);
    onPick(color);
    setOpen(false);
  };

  const typeHex = (typed: string) => {
    const text = withHash(typed);
    setHexText(text);
    if (fullHex.test(text)) {
      setCurrent(text);
      onPick(text);
      // Applying the colour hands the focus to the editor; the user may go on typing here.
      field.current?.focus();
    }
  };

  return (
    <div className="popover-anchor">
      <button
        type="button"
        className="rt-btn rt-btn--color"
        title={title}
        aria-label={title}
        onMouseDown={(event) => event.preventDefault()}
        onClick={() => setOpen(!open)}
      >
        <GlyphMask name="paint-brush" className="icon-sm" />
        <span className="rt-color-bar" style={{ background: current }} />
      </button>
      {open && (
        <>
          <div className="scrim" onClick={() => setOpen(false)} />
          <div className="popover popover--color popover--color-rt">
            <div className="color-grid">
              {colorPalette.map((color) => (
                <button
                  key={color}
                  type="button"
                  className={`color-swatch-option${color.toLowerCase() === current.toLowerCase() ? " is-active" : ""}`}
                  style={{ background: color }}
                  title={color}
                  aria-label={color}
                  onMouseDown={(event) => event.preventDefault()}
                  onClick={() => pickSwatch(color)}
                />
              ))}
            </div>
            <div className="color-hex">
              <span className="color-hex__preview" style={{ background: fullHex.test(hexText) ? hexText : current }} />
              <input
                ref={field}
                className="input color-hex__input"
                placeholder="#RRGGBB"
                maxLength={7}
                value={hexText}
                onChange={(event) => typeHex(event.target.value)}
              />
            </div>
          </div>
        </>
      )}
    </div>
  );
}
