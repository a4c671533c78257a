import { translate } from "../i18n";
import type { HelpAction, HelpTopic } from "./help-content";
import { articleKey } from "./help-search";
import { HelpIcon } from "./HelpIcon";

export interface HelpArticlesProps {
  topic: HelpTopic;
  isOpen: (key: string) => boolean;
  onToggle: (key: string) => void;
  onAction: (action: HelpAction) => void;
}

/** A topic's articles as an accordion: one open at a time, every one while a search is set. */
export function HelpArticles({ topic, isOpen, onToggle, onAction }: HelpArticlesProps) {
  return (
    <div className="help-articles">
      {topic.articles.map((article) => {
        const key = articleKey(topic, article);
        const open = isOpen(key);
        return (
          <article key={key} className={`help-article${open ? " is-open" : ""}`}>
            <button type="button" className="help-article__toggle" aria-expanded={open} onClick={() => onToggle(key)}>
              <span>{translate(article.title)}</span>
              <HelpIcon name="chevron-down" className="icon-sm help-article__chevron" />
            </button>
            {open && (
              <div className="help-article__content">
                <p className="help-article__body">{translate(article.body)}</p>
                {article.steps.length > 0 && (
                  <section className="help-article__section">
                    <h5>{translate("Step by step")}</h5>
                    <ol className="help-article__steps">
                      {article.steps.map((step, index) => (
                        <li key={step}>
                          <span className="help-article__step-number">{index + 1}</span>
                          <span>{translate(step)}</span>
                        </li>
                      ))}
                    </ol>
                  </section>
                )}
                {article.note && (
                  <div className="help-article__note">
                    <HelpIcon name="exclamation-triangle" className="icon-sm" />
                    <div>
                      <strong>{translate("Good to know")}</strong>
                      <p>{translate(article.note)}</p>
                    </div>
                  </div>
                )}
                {article.actions && (
                  <div className="help-article__actions">
                    {article.actions.map((action) => (
                      <button
                        key={action.label}
                        type="button"
                        className="btn btn--secondary btn--sm"
                        onClick={() => onAction(action)}
                      >
                        {translate(action.label)}
                        <HelpIcon name="chevron-right" className="icon-xs" />
                      </button>
                    ))}
                  </div>
                )}
              </div>
            )}
          </article>
        );
      })}
    </div>
  );
}
