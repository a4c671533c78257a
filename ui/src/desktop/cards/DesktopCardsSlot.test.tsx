import { act, render } from "@testing-library/react";
import { expect, it } from "vitest";
import { flush } from "../desktop.fake";
import { DesktopCardsSlot } from "./DesktopCardsSlot";
import { installLocationChanges } from "./location-changes";

const First = () => <section className="set-card">first desktop card</section>;
const Second = () => <section className="set-card">second desktop card</section>;

function Column({ shown }: { shown: boolean }) {
  return shown ? (
    <div className="settings-col">
      <section className="set-card">page card</section>
      <div className="settings-col__desktop" />
    </div>
  ) : null;
}

const texts = () => [...document.querySelectorAll(".set-card")].map((card) => card.textContent);

it("follows the address: the cards come after the page's own on the advanced page only", async () => {
  installLocationChanges();
  const pushState = window.history.pushState;
  installLocationChanges();
  expect(window.history.pushState).toBe(pushState);

  window.history.replaceState(null, "", "/settings/profile");
  const view = render(
    <>
      <DesktopCardsSlot cards={[First, Second]} />
      <Column shown />
    </>,
  );
  expect(texts()).toEqual(["page card"]);

  await act(async () => {
    window.history.pushState(null, "", "/settings/advanced/");
    await flush();
  });
  expect(texts()).toEqual(["page card", "first desktop card", "second desktop card"]);

  await act(async () => {
    window.history.pushState(null, "", "/settings/labels");
    await flush();
  });
  expect(texts()).toEqual(["page card"]);

  // Mounting and unmounting the slot never changes the page's history operations.
  view.unmount();
  expect(window.history.pushState).toBe(pushState);
});

it("finds the column when the page renders it after the slot mounted", async () => {
  window.history.replaceState(null, "", "/settings/advanced");
  const view = render(
    <>
      <DesktopCardsSlot cards={[First]} />
      <Column shown={false} />
    </>,
  );
  expect(texts()).toEqual([]);
  view.rerender(
    <>
      <DesktopCardsSlot cards={[First]} />
      <Column shown />
    </>,
  );
  await act(flush);
  expect(texts()).toEqual(["page card", "first desktop card"]);
});
