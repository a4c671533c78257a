import { Glyph } from "../kit/Glyph";
import type { GlyphName } from "../kit/glyphs";

/** One of the interface's glyph images, decorative (the control around it carries the name). */
export function SettingsIcon({ name, className = "icon-md" }: { name: GlyphName; className?: string }) {
  return <Glyph name={name} className={className} />;
}
