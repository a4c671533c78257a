import { getLocale, translate } from "../i18n";
import { mailAppSearchWords, mailAppTopicKey, type HelpArticle, type HelpTopic } from "./help-content";

// Which topics the help center shows for a search and a chosen topic. The search is a plain
// substring match over the topic's texts as the user reads them (translated), ignoring case.

/** "all", or the key of the topic the user chose. */
export type TopicChoice = string;

/** The search text as it is matched: without the blanks around it; empty for no search. */
export const helpQuery = (searchText: string): string => searchText.trim();

/**
 * Case is ignored by the web view's default rules and by the interface language's own: only
 * Azerbaijani's rules pair "i" with "İ" (and "ı" with "I"), and only the default rules pair the
 * "i" of a Latin word such as IMAP with its "I" there, so either finding the query is a match.
 */
export function holdsQuery(text: string, query: string): boolean {
  if (text.toLocaleLowerCase().includes(query.toLocaleLowerCase())) return true;
  const locale = getLocale();
  return text.toLocaleLowerCase(locale).includes(query.toLocaleLowerCase(locale));
}

const articleTexts = (article: HelpArticle): string[] => [
  translate(article.title),
  translate(article.body),
  ...article.steps.map((step) => translate(step)),
  article.note ? translate(article.note) : "",
];

/** A topic's searchable text: its title, summary and articles (action labels are not searched). */
export function topicSearchText(topic: HelpTopic): string {
  const texts = [translate(topic.title), translate(topic.summary), ...topic.articles.flatMap(articleTexts)];
  if (topic.key === mailAppTopicKey) {
    texts.push(...mailAppSearchWords.asWritten, ...mailAppSearchWords.translated.map((word) => translate(word)));
  }
  return texts.join(" ");
}

export function shownTopics(topics: readonly HelpTopic[], query: string, chosen: TopicChoice): HelpTopic[] {
  return topics.filter(
    (topic) =>
      (chosen === "all" || topic.key === chosen) && (query === "" || holdsQuery(topicSearchText(topic), query)),
  );
}

/** An article's key: its topic's key, a hyphen and its English title. */
export const articleKey = (topic: HelpTopic, article: HelpArticle): string => `${topic.key}-${article.title}`;
