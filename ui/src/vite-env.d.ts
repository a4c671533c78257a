/// <reference types="vite/client" />

interface ImportMetaEnv {
  readonly ORVANTA_SERVICE_ORIGIN: string;
  readonly ORVANTA_AVATAR_ORIGIN: string;
  readonly ORVANTA_FONT_CSS_ORIGIN: string;
  readonly ORVANTA_FONT_FILE_ORIGIN: string;
  readonly ORVANTA_UPDATE_ORIGIN: string;
  readonly ORVANTA_VERSION: string;
}
