// `api`: the interface's one client object for the mail service.
import { accountEndpoints } from "./api-accounts";
import { attachmentEndpoints } from "./api-attachments";
import { autoReplyEndpoints } from "./api-auto-reply";
import { blockedSenderEndpoints } from "./api-blocked-senders";
import { cacheEndpoints } from "./api-cache";
import { contactEndpoints } from "./api-contacts";
import { desktopEndpoints } from "./api-desktop";
import { filterEndpoints } from "./api-filters";
import { labelEndpoints } from "./api-labels";
import { mailEndpoints } from "./api-mail";
import { profileEndpoints } from "./api-profile";
import { sentCheckEndpoints } from "./api-sent-check";
import { signatureEndpoints } from "./api-signatures";
import { templateEndpoints } from "./api-templates";
import { twoFactorEndpoints } from "./api-two-factor";
import { sendMessage } from "./send-message";

export const api = {
  ...mailEndpoints,
  ...attachmentEndpoints,
  sendMessage,
  ...sentCheckEndpoints,
  ...profileEndpoints,
  ...twoFactorEndpoints,
  ...labelEndpoints,
  ...contactEndpoints,
  ...templateEndpoints,
  ...filterEndpoints,
  ...autoReplyEndpoints,
  ...blockedSenderEndpoints,
  ...signatureEndpoints,
  ...accountEndpoints,
  ...cacheEndpoints,
  ...desktopEndpoints,
};

export type Api = typeof api;
