import { fireEvent, render, screen, waitFor } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { fakeApi } from "../settings-api.fake";
import { ProfileSettings } from "./ProfileSettings";

afterEach(() => vi.restoreAllMocks());

const user = {
  email: "anna@x.test",
  name: "Anna",
  signature: "A.",
  photo: "data:image/png;base64,AAAA",
  recoveryEmail: "",
  isAdmin: false,
};

function show(methods: Parameters<typeof fakeApi>[0]) {
  const api = fakeApi(methods);
  const onSave = vi.fn();
  const view = render(<ProfileSettings api={api} user={user} onSave={onSave} />);
  return { api, onSave, view };
}

describe("the profile page", () => {
  it("saves all four fields as typed and hands the mail view the changed user", async () => {
    const { api, onSave } = show({ updateProfile: async () => null, refreshSignatures: async () => [] });
    expect(screen.getByRole("button", { name: "Save changes" })).toBeDisabled();
    fireEvent.click(screen.getByRole("button", { name: "Remove" }));
    expect(screen.getByText("A", { selector: ".profile-hero__avatar" })).toBeInTheDocument();
    fireEvent.change(screen.getByPlaceholderText("Your name"), { target: { value: " Anna L " } });
    expect(screen.getByText("You have unsaved changes.")).toBeInTheDocument();
    fireEvent.click(screen.getByRole("button", { name: "Save changes" }));
    await screen.findByText("Changes saved");
    expect(api.updateProfile).toHaveBeenCalledWith({ name: " Anna L ", signature: "A.", photo: "", recoveryEmail: "" });
    expect(onSave).toHaveBeenCalledWith({ ...user, name: " Anna L ", photo: "" });
    expect(api.refreshSignatures).toHaveBeenCalledTimes(1);
  });

  it("shows and edits a signature the service keeps as markup as its lines", async () => {
    const api = fakeApi({ updateProfile: async () => null, refreshSignatures: async () => [] });
    const onSave = vi.fn();
    const marked = { ...user, signature: "<p>Anna Lindqvist<br>Product Manager</p>" };
    const { container } = render(<ProfileSettings api={api} user={marked} onSave={onSave} />);
    const field = container.querySelector("textarea")!;
    expect(field).toHaveValue("Anna Lindqvist\nProduct Manager");
    expect(screen.getByText("Everything is up to date.")).toBeInTheDocument();
    fireEvent.change(field, { target: { value: "Anna Lindqvist\nProduct Lead" } });
    fireEvent.click(screen.getByRole("button", { name: "Save changes" }));
    await screen.findByText("Changes saved");
    expect(api.updateProfile).toHaveBeenCalledWith(
      expect.objectContaining({ signature: "Anna Lindqvist\nProduct Lead" }),
    );
    expect(onSave).toHaveBeenCalledWith({ ...marked, signature: "Anna Lindqvist\nProduct Lead" });
  });

  it("a refused save shows the service's reason and keeps the typed values", async () => {
    vi.spyOn(console, "error").mockImplementation(() => undefined);
    const { onSave } = show({
      updateProfile: async () => {
        throw new Error("Request failed: Photo too large");
      },
    });
    fireEvent.change(screen.getByPlaceholderText("Your name"), { target: { value: "Typed" } });
    fireEvent.click(screen.getByRole("button", { name: "Save changes" }));
    await waitFor(() => expect(screen.getByRole("button", { name: "Save changes" })).toBeEnabled());
    expect(screen.getByPlaceholderText("Your name")).toHaveValue("Typed");
    expect(screen.getByText("Request failed: Photo too large")).toBeInTheDocument();
    expect(onSave).not.toHaveBeenCalled();
  });
});
