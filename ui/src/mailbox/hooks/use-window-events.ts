// The window's history steps, open-mail requests and key presses, for as long as the view is mounted.
import { useEffect } from "react";
import { openMailEvent } from "../../page/page-events";
import type { MailboxController } from "../controller";
import { escapeOwners, isTypingTarget, keyCommand, runKeyCommand } from "../ops/keyboard";
import { onOpenMail, type OpenMailRequest } from "../ops/open";
import { applyHistoryStep } from "../ops/routes";

export function useWindowEvents({ ctx }: MailboxController): void {
  useEffect(() => {
    const historyStep = () => applyHistoryStep(ctx);
    const openMail = (event: Event) => onOpenMail(ctx, (event as CustomEvent<OpenMailRequest | null>).detail);
    const keyDown = (event: KeyboardEvent) => {
      if (isTypingTarget(event.target)) return;
      const command = keyCommand(event, ctx.get(), document.querySelector(escapeOwners) !== null);
      if (!command) return;
      // A key taken as a shortcut is not text: without this the letter that opened a composer
      // would land in the field that the composer focuses.
      event.preventDefault();
      runKeyCommand(ctx, command);
    };
    window.addEventListener("popstate", historyStep);
    window.addEventListener(openMailEvent, openMail);
    window.addEventListener("keydown", keyDown);
    return () => {
      window.removeEventListener("popstate", historyStep);
      window.removeEventListener(openMailEvent, openMail);
      window.removeEventListener("keydown", keyDown);
    };
  }, [ctx]);
}
