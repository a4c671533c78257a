import { act, render } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { desktopCardsSlotClass } from "../settings";
import { AdvancedSettingsPortal } from "./AdvancedSettingsPortal";

// The settings pane as the mail view draws it: a column whose last child is the desktop cards' slot.
function drawSettingsColumn(): HTMLElement {
  const column = document.createElement("div");
  column.className = "settings-col";
  const slot = document.createElement("div");
  slot.className = desktopCardsSlotClass;
  column.append(document.createElement("section"), slot);
  document.body.append(column);
  return slot;
}

afterEach(() => {
  document.querySelectorAll(".settings-col").forEach((column) => column.remove());
  window.history.replaceState(null, "", "/");
});

const mountCard = () =>
  render(
    <AdvancedSettingsPortal>
      <p data-testid="card">card</p>
    </AdvancedSettingsPortal>,
  );
const card = () => document.querySelector("[data-testid=card]");

describe("the desktop cards' portal", () => {
  it("follows the advanced page's slot as the pane draws it and takes it away", async () => {
    window.history.replaceState(null, "", "/settings/advanced");
    mountCard();
    expect(card()).toBeNull();
    const slot = await act(async () => drawSettingsColumn());
    expect(card()?.parentElement).toBe(slot);
    await act(async () => slot.closest(".settings-col")?.remove());
    expect(card()).toBeNull();
  });

  it.each(["/settings/profile", "/settings/advanced/more", "/inbox"])("mounts nothing at %s", async (path) => {
    window.history.replaceState(null, "", path);
    await act(async () => drawSettingsColumn());
    mountCard();
    expect(card()).toBeNull();
  });

  it("leaves the page when the path steps back away from it", async () => {
    window.history.replaceState(null, "", "/settings/advanced/");
    drawSettingsColumn();
    mountCard();
    expect(card()).not.toBeNull();
    await act(async () => {
      window.history.replaceState(null, "", "/inbox");
      window.dispatchEvent(new PopStateEvent("popstate"));
    });
    expect(card()).toBeNull();
  });
});
