import { setLocale, translate, useLocale, type Locale } from "../i18n";

// Each language under its own short name, in every interface language.
const choices: readonly (readonly [Locale, string])[] = [
  ["en", "EN"],
  ["az", "AZ"],
  ["ru", "RU"],
];

/** The language buttons in the sign-in screen's footer. */
export function SignInLanguageSwitcher() {
  const current = useLocale();
  return (
    <nav className="language-switcher language-switcher--footer" aria-label={translate("Language")}>
      {choices.map(([code, label]) => (
        <button
          key={code}
          type="button"
          className={code === current ? "language-switcher__item is-active" : "language-switcher__item"}
          lang={code}
          aria-current={code === current ? "true" : "false"}
          onClick={() => setLocale(code)}
        >
          {label}
        </button>
      ))}
    </nav>
  );
}
