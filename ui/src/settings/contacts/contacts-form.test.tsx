import { act, render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { describe, expect, it } from "vitest";
import { fakeApi, settle } from "../settings-api.fake";
import { ContactsSettings } from "./ContactsSettings";

describe("the add-contact form", () => {
  it.each([
    ["a malformed address", "not-an-email"],
    ["no address", ""],
  ])("with %s shows the page's hint and sends nothing", async (_case, typed) => {
    const api = fakeApi({ getContacts: async () => [], createContact: async () => null });
    render(<ContactsSettings api={api} />);
    await act(settle);
    const user = userEvent.setup();
    if (typed) await user.type(screen.getByPlaceholderText("Email"), typed);
    await user.click(screen.getByRole("button", { name: "Add contact" }));
    await act(settle);
    expect(screen.getByRole("alert").textContent).toBe("Enter a valid email address.");
    expect(api.createContact).not.toHaveBeenCalled();
  });
});
