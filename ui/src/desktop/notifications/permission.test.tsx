import { act, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { account, fakeDesktopApi, flush, heldShell } from "../desktop.fake";
import { NotificationPrompt } from "./NotificationPrompt";
import { NotificationSettingsCard } from "./NotificationSettingsCard";
import { setLocale, translate } from "../../i18n";
import { loadDictionary } from "../../i18n/loaded-dictionaries";
import {
  noServiceText,
  permissionFromNative,
  requestNotificationPermission,
  showNativeNotification,
} from "./permission";

const enabledKey = "orvanta.desktop.notifications.enabled";
const onboardedKey = "orvanta.desktop.notifications.onboarded";

beforeEach(() => localStorage.clear());
afterEach(() => {
  delete window.__orvantaShell;
});

const statusShell = (status: unknown, extra: Record<string, (args: unknown) => unknown> = {}) =>
  heldShell({
    notification_auth_status: () => {
      if (status instanceof Error) throw status.message;
      return status;
    },
    request_notification_auth: () => status,
    ...extra,
  });

it.each([
  ["authorized", "granted"],
  ["provisional", "granted"],
  ["ephemeral", "granted"],
  ["denied", "denied"],
  ["notDetermined", "prompt"],
  ["unavailable", "unavailable"],
  [null, "unknown"],
])("the native answer %s reads as %s", (answer, permission) => {
  expect(permissionFromNative(answer)).toBe(permission);
});

it("asks the system only while it has not decided, and a failure reads as unknown", async () => {
  const shell = statusShell("denied");
  expect(await requestNotificationPermission()).toBe("denied");
  expect(shell.argsOf("request_notification_auth")).toHaveLength(0);
  statusShell(new Error("no bus"));
  expect(await requestNotificationPermission()).toBe("unknown");
});

it("a toast's extra values become text and the empty ones go", async () => {
  const shell = statusShell("authorized");
  await showNativeNotification({ title: "T", body: "B", extra: { uid: 3, gone: undefined, none: null } });
  await showNativeNotification({ title: "T", body: "B", extra: { gone: undefined } });
  expect(shell.argsOf("show_native_notification")).toEqual([
    { payload: { title: "T", body: "B", extra: { uid: "3" } } },
    { payload: { title: "T", body: "B" } },
  ]);
});

describe("the first-run prompt", () => {
  it("shows on first run; Allow turns the switch on and confirms with a toast", async () => {
    const shell = statusShell("authorized");
    render(<NotificationPrompt active platform="other" />);
    expect(await screen.findByText("You can change this later in Settings → Advanced.")).toBeInTheDocument();
    expect(screen.getByText(/This computer will ask for permission next\./)).toBeInTheDocument();
    fireEvent.click(screen.getByRole("button", { name: "Allow notifications" }));
    await act(flush);
    expect(screen.queryByRole("dialog")).not.toBeInTheDocument();
    expect([localStorage.getItem(enabledKey), localStorage.getItem(onboardedKey)]).toEqual(["1", "1"]);
    expect(shell.argsOf("show_native_notification")).toEqual([
      { payload: { title: "Orvanta Mail", body: "Notifications are on. You’ll hear about new mail here." } },
    ]);
  });

  it.each([
    ["a denied permission: not shown, switch off, answered", "denied", null, ["0", "1"]],
    ["a switch already off: never shown", "authorized", "0", ["0", null]],
  ])("%s", async (_name, status, stored, after) => {
    if (stored) localStorage.setItem(enabledKey, stored);
    statusShell(status);
    render(<NotificationPrompt active platform="other" />);
    await act(flush);
    expect(screen.queryByRole("dialog")).not.toBeInTheDocument();
    expect([localStorage.getItem(enabledKey), localStorage.getItem(onboardedKey)]).toEqual(after);
  });

  it("Not now turns the switch off; an unknown permission says the system will be asked", async () => {
    statusShell(new Error("no answer"));
    render(<NotificationPrompt active platform="other" />);
    expect(await screen.findByText("We’ll ask your system for permission.")).toBeInTheDocument();
    fireEvent.click(screen.getByRole("button", { name: "Not now" }));
    expect([localStorage.getItem(enabledKey), localStorage.getItem(onboardedKey)]).toEqual(["0", "1"]);
  });

  it("without a notification service it says so, and Allow keeps the switch on for when one runs", async () => {
    const shell = statusShell("unavailable");
    render(<NotificationPrompt active platform="other" />);
    expect(await screen.findByText(noServiceText)).toBeInTheDocument();
    fireEvent.click(screen.getByRole("button", { name: "Allow notifications" }));
    await act(flush);
    expect(screen.queryByRole("dialog")).not.toBeInTheDocument();
    expect([localStorage.getItem(enabledKey), localStorage.getItem(onboardedKey)]).toEqual(["1", "1"]);
    expect(shell.argsOf("show_native_notification")).toEqual([]);
  });
});

describe("the notification settings card", () => {
  const cardDeps = (accounts = [account("a", "Ada"), account("b", "b@mail.test")]) => ({
    api: fakeDesktopApi(accounts).api,
    translate: (key: string) => key,
    platform: () => "other" as const,
    requestAttention: async () => undefined,
  });

  it("a denied permission shows the switch off and says so, with per-account switches disabled", async () => {
    localStorage.setItem(enabledKey, "1");
    statusShell("denied");
    const { container } = render(<NotificationSettingsCard deps={cardDeps()} />);
    expect(
      await screen.findByText("Blocked by the system — allow Orvanta Mail, then turn this on."),
    ).toBeInTheDocument();
    const switches = [...container.querySelectorAll<HTMLInputElement>(".switch__input")];
    expect(switches.map((input) => [input.checked, input.disabled])).toEqual([
      [false, false],
      [false, true],
      [false, true],
    ]);
    expect(screen.getByText("Ada")).toBeInTheDocument();
    expect(screen.getByText("Notify for this mailbox")).toBeInTheDocument();
    // Nothing on this desktop can open the system's notification settings, so no button offers to.
    expect(screen.queryByRole("button", { name: "Open notification settings" })).not.toBeInTheDocument();
  });

  it("a successful test with the switch off turns it on", async () => {
    localStorage.setItem(enabledKey, "0");
    const shell = statusShell("authorized");
    render(<NotificationSettingsCard deps={cardDeps()} />);
    fireEvent.click(await screen.findByRole("button", { name: "Send test notification" }));
    expect(await screen.findByText("Test sent. You should see a banner shortly.")).toBeInTheDocument();
    expect(localStorage.getItem(enabledKey)).toBe("1");
    expect(shell.argsOf("show_native_notification")).toHaveLength(1);
  });

  it("a failed test shows the native side's error text", async () => {
    statusShell("authorized", {
      show_native_notification: () => {
        throw "org.freedesktop.DBus.Error.ServiceUnknown";
      },
    });
    render(<NotificationSettingsCard deps={cardDeps()} />);
    fireEvent.click(await screen.findByRole("button", { name: "Send test notification" }));
    expect(await screen.findByText("org.freedesktop.DBus.Error.ServiceUnknown")).toHaveClass("set-note--error");
  });

  it("without a notification service it says so and offers the test again once one appears", async () => {
    let status = "unavailable";
    const shell = statusShell(null, {
      notification_auth_status: () => status,
      request_notification_auth: () => status,
    });
    const { container } = render(<NotificationSettingsCard deps={cardDeps()} />);
    const test = await screen.findByRole("button", { name: "Send test notification" });
    await act(flush);
    expect(screen.getByText(noServiceText)).toBeInTheDocument();
    expect(
      screen.getByText("The test is offered again as soon as a notification service is running."),
    ).toBeInTheDocument();
    expect([
      test.hasAttribute("disabled"),
      container.querySelector<HTMLInputElement>(".switch__input")!.disabled,
    ]).toEqual([true, true]);
    expect(screen.queryByRole("button", { name: "Allow notifications" })).not.toBeInTheDocument();
    status = "authorized";
    shell.settleAll();
    await act(async () => {
      await flush();
      shell.emit("orvanta://notification-service", { available: true });
      await flush();
    });
    expect([
      test.hasAttribute("disabled"),
      container.querySelector<HTMLInputElement>(".switch__input")!.disabled,
    ]).toEqual([false, false]);
    expect(screen.queryByText(noServiceText)).not.toBeInTheDocument();
  });

  // The system's answers: the status first, then what asking it gives.
  const masterRows = [
    {
      name: "granted at once",
      status: "authorized",
      asked: "authorized",
      note: "Notifications enabled.",
      stored: ["1", "1"],
    },
    {
      name: "granted when asked",
      status: "notDetermined",
      asked: "authorized",
      note: "Notifications enabled.",
      stored: ["1", "1"],
    },
    {
      name: "denied before",
      status: "denied",
      asked: "denied",
      note: "Permission was previously denied. Allow Orvanta Mail in the system’s notification settings, then turn this back on.",
      stored: ["0", null],
    },
    {
      name: "not granted when asked",
      status: "notDetermined",
      asked: "notDetermined",
      note: "Permission wasn’t granted. Try again when you’re ready.",
      stored: ["0", null],
    },
  ];
  it.each(masterRows)("the master switch turned on: $name", async ({ status, asked, note, stored }) => {
    localStorage.setItem(enabledKey, "0");
    const shell = statusShell(status, { request_notification_auth: () => asked });
    const { container } = render(<NotificationSettingsCard deps={cardDeps()} />);
    await act(flush);
    fireEvent.click(container.querySelector<HTMLInputElement>(".switch__input")!);
    expect(await screen.findByText(note)).toBeInTheDocument();
    expect([localStorage.getItem(enabledKey), localStorage.getItem(onboardedKey)]).toEqual(stored);
    expect(shell.argsOf("request_notification_auth")).toHaveLength(status === "notDetermined" ? 1 : 0);
  });

  const allowRows = [
    {
      name: "granted: on, with a test toast",
      asked: "authorized",
      note: "Notifications enabled.",
      stored: "1",
      toasts: 1,
    },
    {
      name: "denied: the system's block",
      asked: "denied",
      note: "The system blocked the prompt. Allow Orvanta Mail in the system’s notification settings.",
      stored: "1",
      toasts: 0,
    },
    {
      name: "not decided: try again",
      asked: "notDetermined",
      note: "Permission wasn’t granted. Try Allow again.",
      stored: "1",
      toasts: 0,
    },
  ];
  it.each(allowRows)("Allow notifications, $name", async ({ asked, note, stored, toasts }) => {
    // Once asked, the system's status is its answer.
    let current = "notDetermined";
    const shell = statusShell(null, {
      notification_auth_status: () => current,
      request_notification_auth: () => (current = asked),
    });
    render(<NotificationSettingsCard deps={cardDeps()} />);
    fireEvent.click(await screen.findByRole("button", { name: "Allow notifications" }));
    expect(await screen.findByText(note)).toBeInTheDocument();
    // Allow only ever turns the switch on; until then the stored switch is as it was (absent: on).
    expect(localStorage.getItem(enabledKey) ?? "1").toBe(stored);
    await act(flush);
    expect(shell.argsOf("show_native_notification")).toHaveLength(toasts);
  });

  it("the native side's reason for a failed test is shown in the interface language", async () => {
    await loadDictionary("ru");
    setLocale("ru");
    try {
      statusShell("authorized", {
        show_native_notification: () => {
          throw "the notification service refused the notification";
        },
      });
      render(<NotificationSettingsCard deps={cardDeps()} />);
      fireEvent.click(await screen.findByRole("button", { name: "Отправить тестовое уведомление" }));
      expect(await screen.findByText("служба уведомлений отклонила уведомление")).toHaveClass("set-note--error");
    } finally {
      setLocale("en");
    }
  });

  // The card has no button that opens the system's notification settings, so each denial says
  // where to allow the program instead of naming one.
  const denials = [
    {
      flow: "the master switch turned on",
      status: "denied",
      act: (container: HTMLElement) => fireEvent.click(container.querySelector<HTMLInputElement>(".switch__input")!),
      note: "Permission was previously denied. Allow Orvanta Mail in the system’s notification settings, then turn this back on.",
    },
    {
      flow: "Allow notifications",
      status: "notDetermined",
      act: () => fireEvent.click(screen.getByRole("button", { name: translate("Allow notifications") })),
      note: "The system blocked the prompt. Allow Orvanta Mail in the system’s notification settings.",
    },
    {
      flow: "Send test notification",
      status: "denied",
      act: () => fireEvent.click(screen.getByRole("button", { name: translate("Send test notification") })),
      note: "Permission is denied. Allow Orvanta Mail in the system’s notification settings.",
    },
  ];
  it.each((["en", "az", "ru"] as const).flatMap((locale) => denials.map((denial) => ({ locale, ...denial }))))(
    "in $locale, a denial at $flow points to the system's notification settings",
    async ({ locale, status, act: press, note }) => {
      await loadDictionary(locale);
      setLocale(locale);
      try {
        let current = status;
        statusShell(null, {
          notification_auth_status: () => current,
          request_notification_auth: () => (current = "denied"),
        });
        const { container } = render(
          <NotificationSettingsCard deps={{ ...cardDeps(), translate: (key: string) => translate(key) }} />,
        );
        await act(flush);
        press(container);
        const shown = await screen.findByText(translate(note));
        expect(shown).toHaveClass("set-note--error");
        expect(shown.textContent).not.toContain(translate("Open notification settings"));
      } finally {
        setLocale("en");
      }
    },
  );

  it("a per-account switch writes through and tells the bridge", async () => {
    statusShell("authorized");
    const events: unknown[] = [];
    window.addEventListener("orvanta:notifications-account-pref", (event) =>
      events.push((event as CustomEvent).detail),
    );
    const { container } = render(<NotificationSettingsCard deps={cardDeps()} />);
    await act(flush);
    const second = container.querySelectorAll<HTMLInputElement>(".switch__input")[2];
    fireEvent.click(second);
    expect(second.checked).toBe(false);
    expect(events).toEqual([{ map: { b: false } }]);
  });
});
