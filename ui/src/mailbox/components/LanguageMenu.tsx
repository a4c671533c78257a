import { useEffect, useState } from "react";
import { setLocale, translate, useLocale } from "../../i18n";
import { Glyph } from "../../kit/Glyph";
import "./language-menu.css";

/** The interface languages under their own names, which are never translated. */
export const interfaceLanguages: readonly { code: string; name: string }[] = [
  { code: "en", name: "English" },
  { code: "az", name: "Azərbaycanca" },
  { code: "ru", name: "Русский" },
];

/** The sidebar entry naming the interface language; it opens a menu of the three, upward. */
export function LanguageMenu() {
  const locale = useLocale();
  const [open, setOpen] = useState(false);
  const current = interfaceLanguages.find((entry) => entry.code === locale) ?? interfaceLanguages[0]!;

  useEffect(() => {
    if (!open) return undefined;
    const onKeyDown = (event: KeyboardEvent) => {
      if (event.key === "Escape") setOpen(false);
    };
    window.addEventListener("keydown", onKeyDown);
    return () => window.removeEventListener("keydown", onKeyDown);
  }, [open]);

  const choose = (code: string) => {
    setLocale(code);
    setOpen(false);
  };

  return (
    <div className="popover-anchor lang-menu">
      {open ? <div className="scrim" onClick={() => setOpen(false)} /> : null}
      <button
        type="button"
        className={`folder-item${open ? " is-active" : ""}`}
        aria-haspopup="menu"
        aria-expanded={open}
        aria-label={translate("Language")}
        onClick={() => setOpen((was) => !was)}
      >
        <Glyph name="language" className="folder-item__icon icon-md" />
        <span className="folder-item__label">{current.name}</span>
        <Glyph name="chevron-down" className={`folder-item__chevron lang-menu__chevron${open ? " is-open" : ""}`} />
      </button>
      {open ? (
        <div className="popover lang-menu__list" role="menu" aria-label={translate("Language")}>
          {interfaceLanguages.map((entry) => {
            const active = entry.code === current.code;
            return (
              <button
                key={entry.code}
                type="button"
                role="menuitem"
                lang={entry.code}
                className={`menu-item${active ? " is-active" : ""}`}
                aria-current={active ? "true" : undefined}
                onClick={() => choose(entry.code)}
              >
                <span className="menu-item__label">{entry.name}</span>
                {active ? <Glyph name="check" className="menu-item__check" /> : null}
              </button>
            );
          })}
        </div>
      ) : null}
    </div>
  );
}
