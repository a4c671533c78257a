// The message reader: the reading pane the mail view lays out beside its list.
export { ReadingPane } from "./ReadingPane";
export { classifyEmailChrome } from "./frame/frame-style";
