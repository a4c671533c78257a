// `api`: the interface's one client object for the mail service.
import { accountEndpoints } from "./api-accounts";
import { attachmentEndpoints } from "./api-attachments";
import { cacheEndpoints } from "./api-cache";
import { mailEndpoints } from "./api-mail";
import { settingsEndpoints } from "./api-settings";
import { signatureEndpoints } from "./api-signatures";
import { sendMessage } from "./send-message";

export const api = {
  ...mailEndpoints,
  ...attachmentEndpoints,
  sendMessage,
  ...settingsEndpoints,
  ...signatureEndpoints,
  ...accountEndpoints,
  ...cacheEndpoints,
};

export type Api = typeof api;
