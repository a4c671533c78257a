// What starts a refresh: the check interval's timer, the window coming back, the watcher's news.
import { useEffect } from "react";
import { useCheckInterval } from "../../page/check-interval";
import { accountsUpdatedEvent, newMailEvent } from "../../page/page-events";
import type { MailboxController } from "../controller";
import { refreshAccounts, refreshTick } from "../ops/refresh";

export function useRefreshTriggers({ ctx }: MailboxController): void {
  const minutes = useCheckInterval();

  useEffect(() => {
    const { clock } = ctx.deps;
    const timer = clock.setInterval(() => refreshTick(ctx, { force: true }), minutes * 60_000);
    return () => clock.clearInterval(timer);
  }, [ctx, minutes]);

  useEffect(() => {
    const comeBack = () => {
      if (!document.hidden) refreshTick(ctx);
    };
    const newMail = () => refreshTick(ctx, { force: true });
    const accountsUpdated = () => refreshAccounts(ctx);
    window.addEventListener("focus", comeBack);
    document.addEventListener("visibilitychange", comeBack);
    window.addEventListener(newMailEvent, newMail);
    window.addEventListener(accountsUpdatedEvent, accountsUpdated);
    return () => {
      window.removeEventListener("focus", comeBack);
      document.removeEventListener("visibilitychange", comeBack);
      window.removeEventListener(newMailEvent, newMail);
      window.removeEventListener(accountsUpdatedEvent, accountsUpdated);
    };
  }, [ctx]);
}
