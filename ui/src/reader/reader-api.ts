// What the reader asks of the service client: the labels on the open message and the bytes of its
// attachments.
import { api, type Api } from "../service";

export type ReaderApi = Pick<Api, "getMessageLabels" | "addMessageLabel" | "removeMessageLabel" | "getAttachment">;

/** The service client, as the program's reader uses it. */
export const serviceReaderApi: ReaderApi = api;
