import type { GlyphName } from "../kit/glyphs";
import { SettingsIcon } from "./SettingsIcon";

/** What a list card shows while its list is empty; the texts come translated. */
export function SettingsEmptyState({ icon, title, text }: { icon: GlyphName; title: string; text: string }) {
  return (
    <div className="set-empty">
      <div className="set-empty__badge">
        <SettingsIcon name={icon} className="icon-xl" />
      </div>
      <p className="set-empty__title">{title}</p>
      <p className="set-empty__text">{text}</p>
    </div>
  );
}
