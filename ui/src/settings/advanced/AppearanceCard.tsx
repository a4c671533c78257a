import { translate } from "../../i18n";
import { setThemePreference, useThemePreference, type ThemePreference } from "../../page/theme";
import { Glyph } from "../../kit/Glyph";
import type { GlyphName } from "../../kit/glyphs";
import { CardHead } from "../../kit/CardHead";

const themeChoices: readonly { value: ThemePreference; label: string; icon: GlyphName | null }[] = [
  { value: "system", label: "Match system", icon: null },
  { value: "light", label: "Light", icon: "sun" },
  { value: "dark", label: "Dark", icon: "moon" },
];

export function AppearanceCard() {
  const preference = useThemePreference();
  return (
    <section className="set-card">
      <CardHead
        title={translate("Appearance")}
        desc={translate("Choose light, dark, or automatically match your system setting.")}
      />
      <div className="set-card__body">
        <div className="theme-choices" role="radiogroup" aria-label={translate("Appearance")}>
          {themeChoices.map((choice) => {
            const active = choice.value === preference;
            return (
              <button
                key={choice.value}
                type="button"
                role="radio"
                aria-checked={active}
                className={`theme-choice${active ? " is-active" : ""}`}
                onClick={() => setThemePreference(choice.value)}
              >
                {choice.icon ? (
                  <Glyph className="theme-choice__icon" name={choice.icon} />
                ) : (
                  <span className="theme-choice__icon" aria-hidden="true">
                    ◐
                  </span>
                )}
                {translate(choice.label)}
              </button>
            );
          })}
        </div>
      </div>
    </section>
  );
}
