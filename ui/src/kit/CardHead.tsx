import "./card.css";

/** A card's title and its optional description; callers pass translated texts. */
export function CardHead({ title, desc }: { title: string; desc?: string }) {
  return (
    <div className="set-card__head">
      <h3 className="set-card__title">{title}</h3>
      {desc !== undefined ? <p className="set-card__desc">{desc}</p> : null}
    </div>
  );
}
