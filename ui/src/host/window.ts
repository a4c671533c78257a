import { invoke } from "./commands";

/** Attention levels of `requestUserAttention`; null withdraws a request. */
export type UserAttention = "informational" | "critical" | null;

/** Operations on the window this page lives in (the shell always applies them to the caller). */
export const currentWindow = {
  minimize: (): Promise<void> => invoke("window.minimize"),
  unminimize: (): Promise<void> => invoke("window.unminimize"),
  show: (): Promise<void> => invoke("window.show"),
  setFocus: (): Promise<void> => invoke("window.set_focus"),
  toggleMaximize: (): Promise<void> => invoke("window.toggle_maximize"),
  close: (): Promise<void> => invoke("window.close"),
  requestUserAttention: (kind: UserAttention): Promise<void> => invoke("window.request_user_attention", { kind }),
  /** `icon` is a base64 PNG, or null to clear the overlay. */
  setOverlayIcon: (icon: string | null): Promise<void> => invoke("window.set_overlay_icon", { icon }),
};
