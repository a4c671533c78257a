import { useEffect, useRef, useState } from "react";
import { translate } from "../i18n";
import { useStore } from "../base";
import type { HelpCenterProps } from "../mailbox";
import { openAbout } from "../page/page-events";
import { helpTopics, mailAppTopicKey, type HelpAction, type HelpTopic } from "./help-content";
import { createHelpCenter, type HelpCenterOps } from "./help-center-ops";
import { helpQuery, shownTopics } from "./help-search";
import { HelpArticles } from "./HelpArticles";
import { HelpClientSetup } from "./HelpClientSetup";
import { HelpIcon } from "./HelpIcon";
import "../kit/pane-head.css";
import "./help.css";

/** The help center: searchable guides by topic, the mail-app setup and the About button. */
export function HelpCenter({ user, onClose, onCompose, onOpenSettings, onOpenAbout }: HelpCenterProps) {
  const pane = useRef<HTMLDivElement>(null);
  const [help] = useState<HelpCenterOps>(() =>
    createHelpCenter({
      scrollToTopic: (topic) =>
        pane.current
          ?.querySelector(`[data-help-topic="${CSS.escape(topic)}"]`)
          ?.scrollIntoView({ behavior: "smooth", block: "start" }),
      writeClipboard: (text) => navigator.clipboard.writeText(text),
      nextFrame: (run) => void requestAnimationFrame(run),
    }),
  );
  useEffect(() => () => help.dispose(), [help]);
  const state = useStore(help.store);
  const topics = shownTopics(helpTopics, helpQuery(state.searchText), state.topic);
  const runAction = (action: HelpAction) => (action.type === "compose" ? onCompose?.() : onOpenSettings?.(action.tab));
  const copy = (value: string, copyKey: string) => void help.copy(value, copyKey);

  return (
    <div className="help-pane pane-view" ref={pane}>
      <header className="help-head pane-head">
        <div>
          <h2 className="help-head__title pane-head__title">{translate("Help Center")}</h2>
          <p className="help-head__desc pane-head__desc">
            {translate("Guides and answers for getting the most from Orvanta Mail.")}
          </p>
        </div>
        <button type="button" className="btn btn--secondary btn--sm" onClick={onClose}>
          <HelpIcon name="arrow-uturn-left" className="icon-sm" />
          {translate("Back to mail")}
        </button>
      </header>
      <div className="help-scroll">
        <div className="help-col">
          <section className="help-hero">
            <div className="help-hero__intro">
              <p className="help-eyebrow">{translate("Orvanta Mail support")}</p>
              <h3 className="help-hero__title">{translate("How can we help?")}</h3>
              <p className="help-hero__text">{translate("Search the guides or choose a topic below.")}</p>
            </div>
            <label className="help-search">
              <HelpIcon name="magnifying-glass" className="icon-sm" />
              <span className="visually-hidden">{translate("Search help")}</span>
              <input
                type="search"
                value={state.searchText}
                placeholder={translate("Search help articles")}
                onChange={(event) => help.typeSearch(event.target.value)}
              />
              {state.searchText !== "" && (
                <button
                  type="button"
                  className="help-search__clear"
                  aria-label={translate("Clear search")}
                  onClick={help.clearSearch}
                >
                  <HelpIcon name="x-mark" className="icon-sm" />
                </button>
              )}
            </label>
          </section>

          <nav className="help-topics" aria-label={translate("Help topics")}>
            {helpTopics.map((topic) => (
              <button
                key={topic.key}
                type="button"
                className={`help-topic-card${state.topic === topic.key ? " is-active" : ""}`}
                onClick={() => help.chooseTopic(topic.key)}
              >
                <HelpIcon name={topic.icon} className="icon-md help-topic-card__icon" />
                <span className="help-topic-card__text">
                  <strong>{translate(topic.title)}</strong>
                  <small>{translate(topic.summary)}</small>
                </span>
                <HelpIcon name="chevron-right" className="icon-sm help-topic-card__chevron" />
              </button>
            ))}
          </nav>

          {topics.length === 0 ? (
            <section className="help-empty">
              <HelpIcon name="magnifying-glass" className="icon-md help-empty__icon" />
              <h3>{translate("No help articles found")}</h3>
              <p>{translate("Try a different word or browse one of the topics above.")}</p>
              <button type="button" className="btn btn--secondary btn--sm" onClick={help.showAllTopics}>
                {translate("Show all topics")}
              </button>
            </section>
          ) : (
            topics.map((topic) => (
              <HelpGuide key={topic.key} topic={topic}>
                {topic.key === mailAppTopicKey ? (
                  <HelpClientSetup copied={state.copied} onCopy={copy} user={user} />
                ) : (
                  <HelpArticles
                    topic={topic}
                    isOpen={help.isArticleOpen}
                    onToggle={help.toggleArticle}
                    onAction={runAction}
                  />
                )}
              </HelpGuide>
            ))
          )}

          <footer className="help-about">
            <div>
              <strong>Orvanta Mail</strong>
              <p>{translate("Company mailboxes on your domain — elegant, reliable, yours.")}</p>
            </div>
            <button type="button" className="btn btn--secondary btn--sm" onClick={() => (onOpenAbout ?? openAbout)()}>
              {translate("About Orvanta Mail")}
            </button>
          </footer>
        </div>
      </div>
    </div>
  );
}

function HelpGuide({ topic, children }: { topic: HelpTopic; children: React.ReactNode }) {
  return (
    <section className="help-guide" data-help-topic={topic.key}>
      <div className="help-guide__head">
        <HelpIcon name={topic.icon} className="icon-md help-guide__icon" />
        <div>
          <h3>{translate(topic.title)}</h3>
          <p>{translate(topic.summary)}</p>
        </div>
      </div>
      {children}
    </section>
  );
}
