import { useEffect, useLayoutEffect, useRef, useState } from "react";
import { createPortal } from "react-dom";
import { translate } from "../../i18n";
import { colorPalette } from "../../kit/color-palette";
import { clampedLeft, isHexColor, sameColor, withHash } from "./label-rules";

/** How far below its swatch the popover opens, in pixels. */
const popoverGap = 6;

export function LabelColorPicker({
  value,
  disabled = false,
  onChange,
}: {
  value: string;
  disabled?: boolean;
  onChange: (color: string) => void;
}) {
  const [open, setOpen] = useState(false);
  const [typed, setTyped] = useState(value);
  const [position, setPosition] = useState({ top: 0, left: 0 });
  const swatch = useRef<HTMLButtonElement>(null);
  const popover = useRef<HTMLDivElement>(null);
  useEffect(() => setTyped(value), [value]);
  // Opened near the window's right edge, the popover moves left until it fits.
  useLayoutEffect(() => {
    const element = popover.current;
    if (!open || !element) return;
    const left = clampedLeft(position.left, element.offsetWidth, window.innerWidth);
    if (left !== position.left) setPosition({ ...position, left });
  }, [open, position]);

  const toggle = () => {
    if (!open && swatch.current) {
      const box = swatch.current.getBoundingClientRect();
      setPosition({ top: box.bottom + popoverGap, left: box.left });
    }
    setOpen(!open);
  };
  const type = (text: string) => {
    const color = withHash(text);
    setTyped(color);
    if (isHexColor(color)) onChange(color);
  };
  const pick = (color: string) => {
    onChange(color);
    setOpen(false);
  };

  return (
    <>
      <button
        ref={swatch}
        type="button"
        className="color-swatch"
        style={{ background: value }}
        title={translate("Pick a colour")}
        aria-label={translate("Pick a colour")}
        disabled={disabled}
        onClick={toggle}
      />
      {open
        ? createPortal(
            <>
              <div className="scrim" onClick={() => setOpen(false)} />
              <div
                ref={popover}
                className="popover popover--color"
                style={{ position: "fixed", top: position.top, left: position.left }}
              >
                <div className="color-grid">
                  {colorPalette.map((color) => (
                    <button
                      key={color}
                      type="button"
                      className={`color-swatch-option${sameColor(color, value) ? " is-active" : ""}`}
                      style={{ background: color }}
                      title={color}
                      aria-label={color}
                      onClick={() => pick(color)}
                    />
                  ))}
                </div>
                <div className="color-hex">
                  <span className="color-hex__preview" style={{ background: isHexColor(typed) ? typed : value }} />
                  <input
                    type="text"
                    className="input color-hex__input"
                    maxLength={7}
                    placeholder={translate("#RRGGBB")}
                    value={typed}
                    onChange={(event) => type(event.target.value)}
                  />
                </div>
              </div>
            </>,
            document.body,
          )
        : null}
    </>
  );
}
