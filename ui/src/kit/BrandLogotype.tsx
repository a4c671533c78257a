export interface BrandLogotypeProps {
  alt?: string;
  className?: string;
}

/** Both logotype images stacked in one cell; the style sheet shows the one for the current theme. */
export function BrandLogotype({ alt = "Orvanta Mail", className = "" }: BrandLogotypeProps) {
  return (
    <span className={className ? `brand-logotype ${className}` : "brand-logotype"}>
      <img className="brand-logotype__for-light" src="/img/logotype.svg" alt={alt} draggable={false} />
      <img className="brand-logotype__for-dark" src="/img/logotype-light.png" alt={alt} draggable={false} />
    </span>
  );
}
