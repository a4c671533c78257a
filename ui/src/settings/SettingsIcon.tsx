/** One of the interface's glyph images, decorative (the control around it carries the name). */
export function SettingsIcon({ name, className = "icon-md" }: { name: string; className?: string }) {
  return <img src={`/img/icons/${name}.svg`} alt="" className={className} />;
}
