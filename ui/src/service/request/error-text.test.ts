import { afterEach, describe, expect, it } from "vitest";
import { setLocale } from "../../i18n";
import { errorText, localizeError } from "./error-text";
import { ServiceRefusalError } from "./request-errors";

afterEach(() => setLocale("en"));

describe("localizeError", () => {
  it.each<[string, unknown, string, string?]>([
    ["absent", undefined, "Что-то пошло не так"],
    ["empty", "", "Что-то пошло не так"],
    ["blank", "  \n ", "Что-то пошло не так"],
    [
      "recipient limit, the count after a colon whatever its ending",
      "This message has 22 recipients, above the per-message limit of 20. Split it into smaller batches or contact support about bulk sending.",
      "Получателей в этом письме: 22 — это больше лимита на одно письмо (20). Разделите его на меньшие части или обратитесь в поддержку по поводу массовой рассылки.",
    ],
    [
      "sending limit with a known name",
      "You have reached your hourly sending limit. Please wait about 12 minute(s) before sending again.",
      "Вы достигли часового лимита отправки. Подождите около 12 мин. перед следующей отправкой.",
    ],
    [
      "sending limit with another name",
      "You have reached your weekly quota. Please wait about 3 minute(s) before sending again.",
      "Вы достигли weekly quota. Подождите около 3 мин. перед следующей отправкой.",
    ],
    [
      "permission, several lines",
      "Cannot reach the mail server (permission): url not allowed\nhttps://x",
      "Не удаётся связаться с почтовым сервером (разрешение): url not allowed\nhttps://x",
    ],
    ["transport", " Cannot reach the mail server: timeout ", "Не удаётся связаться с почтовым сервером: timeout"],
    ["numbered sign-in", "Sign-in failed (401)", "Не удалось войти (401)"],
    ["numbered verification", "Verification failed (429)", "Не удалось подтвердить (429)"],
    ["numbered empty", "Empty response (502)", "Пустой ответ (502)"],
    ["numbered JSON", "Invalid JSON (200)", "Некорректный JSON (200)"],
    ["numbered request", "Request failed (500)", "Запрос не выполнен (500)"],
    ["letters instead of digits", "Sign-in failed (abc)", "Sign-in failed (abc)"],
    [
      "wrapped JSON error, recursing",
      'API error 502: {"error":"Cannot reach the mail server: refused"}',
      "Не удаётся связаться с почтовым сервером: refused",
    ],
    ["wrapped JSON message", 'API error 400:{"message":"Invalid JSON body"}', "Некорректное тело JSON"],
    ["wrapped plain text", "API error 500: not found", "не найдено"],
    ["wrapped HTML page", "API error 500: <html><body>oops</body></html>", "Что-то пошло не так"],
    ["wrapped nothing", "API error 500:", "Что-то пошло не так"],
    ["wrapped long text", `API error 500: ${"x".repeat(400)}`, "Что-то пошло не так"],
    ["send prefix in capitals", "FAILED TO SEND THE MESSAGE: Sign-in failed (403)", "Не удалось войти (403)"],
    [
      "a known service text",
      "Too many login attempts. Try again later.",
      "Слишком много попыток входа. Повторите попытку позже.",
    ],
    ["an unknown text", "Mailbox on fire", "Mailbox on fire"],
    ["a text already translated", "Не удалось войти (401)", "Не удалось войти (401)"],
  ])("%s", (_name, text, expected) => {
    setLocale("ru");
    expect(localizeError(text)).toBe(expected);
  });

  it("uses a translated fallback unchanged, even when it is an English key", () => {
    setLocale("ru");
    expect(localizeError("", "Sign-in failed", { fallbackTranslated: true })).toBe("Sign-in failed");
    expect(localizeError(null, "Sign-in failed")).toBe("Не удалось войти");
  });
});

describe("errorText", () => {
  it.each<[string, unknown, string]>([
    ["an error", new Error("Request failed (404)"), "Request failed (404)"],
    ["a text", "Invalid email or password.", "Invalid email or password."],
    ["an object with a blank message", { message: " ", error: "Request failed (500)" }, "Request failed (500)"],
    ["an object with msg only", { msg: "Missing credentials" }, "Missing credentials"],
    ["a number", 42, "Sign-in failed"],
    ["an object without those members", { status: 500 }, "Sign-in failed"],
    ["an error without message", new Error(""), "Sign-in failed"],
    [
      "a refusal, by the service's reason",
      new ServiceRefusalError("Request failed: Mailbox locked", "Mailbox locked"),
      "Mailbox locked",
    ],
    [
      "a refusal that only names its status",
      new ServiceRefusalError("Request failed: HTTP 500", null),
      "Sign-in failed",
    ],
  ])("of %s", (_name, failure, expected) => {
    expect(errorText(failure, "Sign-in failed")).toBe(expected);
  });

  it("translates what it finds and its fallback", () => {
    setLocale("az");
    expect(errorText({ error: "Request failed (500)" })).toBe("Sorğu uğursuz oldu (500)");
    expect(errorText(null, "Verification failed")).toBe("Doğrulama uğursuz oldu");
    expect(errorText(new ServiceRefusalError("Request failed: Invalid JSON (200)", "Invalid JSON (200)"))).toBe(
      "Yanlış JSON (200)",
    );
  });
});
