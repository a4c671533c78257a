// What the reader asks of the service client: the labels on the open message and the bytes of its
// attachments. The entry hands it in with the pane; tests hand in fakes.
import type { Api } from "../service";

export type ReaderApi = Pick<Api, "getMessageLabels" | "addMessageLabel" | "removeMessageLabel" | "getAttachment">;
