import { invoke } from "./commands";

// The notification service's event for a performed toast action.
const ACTION_EVENT = "actionPerformed";

/**
 * Registers for the notification service's action event and resolves with the removal function.
 * On Linux the registration succeeds but the service never reports an action: toast clicks reach the
 * page as the host event "orvanta://notification-click" instead. The shell refuses to remove the
 * registration (not a granted command); the removal function swallows that like any failure.
 */
export async function registerNotificationActionListener(): Promise<() => void> {
  const id = await invoke<number>("notification.register_listener", { event: ACTION_EVENT });
  return () => {
    invoke("notification.remove_listener", { event: ACTION_EVENT, id }).catch(() => undefined);
  };
}
