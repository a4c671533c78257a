import type { CSSProperties } from "react";
import "./glyph.css";
import type { GlyphName } from "./glyphs";

export interface GlyphProps {
  name: GlyphName;
  className?: string;
  /** Left empty for a decorative icon, which is then hidden from assistive technology. */
  alt?: string;
}

const glyphUrl = (name: GlyphName): string => `/img/icons/${name}.svg`;

/** One icon of the glyph set, served as "/img/icons/<name>.svg". */
export function Glyph({ name, className, alt = "" }: GlyphProps) {
  return <img className={className} src={glyphUrl(name)} alt={alt} aria-hidden={alt ? undefined : true} />;
}

/** A glyph painted in the current text colour (the files themselves are dark on transparent). */
export function GlyphMask({ name, className }: { name: GlyphName; className?: string }) {
  const mask = `url("${glyphUrl(name)}")`;
  const style: CSSProperties = { WebkitMaskImage: mask, maskImage: mask };
  return <span className={`glyph-mask${className ? ` ${className}` : ""}`} style={style} aria-hidden="true" />;
}
