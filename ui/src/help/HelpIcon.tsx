import { Glyph } from "../kit/Glyph";
import type { GlyphName } from "../kit/glyphs";

/** An icon of the help center: a decorative glyph, "icon-md" unless told otherwise. */
export function HelpIcon({ name, className = "icon-md" }: { name: GlyphName; className?: string }) {
  return <Glyph name={name} className={className} />;
}
