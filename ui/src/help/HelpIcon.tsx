import type { GlyphName } from "../kit/glyphs";

/** An icon of the glyph set, decorative (empty alternative text). */
export function HelpIcon({ name, className = "icon-md" }: { name: GlyphName; className?: string }) {
  return <img className={className} src={`/img/icons/${name}.svg`} alt="" />;
}
