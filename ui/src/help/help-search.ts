import { translate } from "../i18n";
import { mailAppSearchWords, mailAppTopicKey, type HelpArticle, type HelpTopic } from "./help-content";

// Which topics the help center shows for a search and a chosen topic. The search is a plain
// substring match over the topic's texts as the user reads them (translated), lower-cased by the web
// view's default locale rules: the interface language is not passed on purpose.

/** "all", or the key of the topic the user chose. */
export type TopicChoice = string;

export const helpQuery = (searchText: string): string => searchText.trim().toLocaleLowerCase();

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
  return texts.join(" ").toLocaleLowerCase();
}

export function shownTopics(topics: readonly HelpTopic[], query: string, chosen: TopicChoice): HelpTopic[] {
  return topics.filter(
    (topic) => (chosen === "all" || topic.key === chosen) && (query === "" || topicSearchText(topic).includes(query)),
  );
}

/** An article's key: its topic's key, a hyphen and its English title. */
export const articleKey = (topic: HelpTopic, article: HelpArticle): string => `${topic.key}-${article.title}`;
