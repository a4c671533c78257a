import { useEffect } from "react";
import { translate, useLocale } from "../../i18n";
import { usePage } from "../../base";
import type { SettingsApi } from "../settings-api";
import { createContactsOps } from "./contacts-ops";
import { CardHead } from "../../kit/CardHead";
import { ListBody } from "../card-parts";
import { LoadFailedNote } from "../LoadFailedNote";
import { loadFailedText } from "../page-load";
import "../../kit/form.css";
import "./contacts.css";

export function ContactsSettings({ api }: { api: SettingsApi }) {
  useLocale();
  const [state, ops] = usePage(() => createContactsOps(api));
  useEffect(() => {
    void ops.load();
  }, [ops]);
  const locked = state.load !== "loaded";
  const retry = () => void ops.load();

  return (
    <section className="set-card">
      <CardHead
        title={translate("Contacts")}
        desc={translate("Used for contacts-only auto-reply and as people you email often.")}
      />
      {state.error ? (
        <p className="form-error set-card__alert set-note set-note--error" role="alert">
          {state.error}
        </p>
      ) : null}
      {state.load === "failed" ? (
        <LoadFailedNote className="set-card__alert" text={loadFailedText()} onRetry={retry} />
      ) : null}
      {state.searchFailed ? (
        <LoadFailedNote
          className="set-card__alert"
          text={translate("Could not search your contacts.")}
          onRetry={retry}
        />
      ) : null}
      <div className="set-card__body">
        <form
          className="set-form-row"
          noValidate
          onSubmit={(event) => {
            event.preventDefault();
            void ops.add();
          }}
        >
          <input
            type="email"
            className="admin-input"
            required
            disabled={locked}
            placeholder={translate("Email")}
            value={state.email}
            onChange={(event) => ops.setEmail(event.target.value)}
          />
          <input
            type="text"
            className="admin-input"
            disabled={locked}
            placeholder={translate("Name (optional)")}
            value={state.name}
            onChange={(event) => ops.setName(event.target.value)}
          />
          <button type="submit" className="btn btn--primary btn--sm" disabled={locked || state.adding}>
            {state.adding ? translate("Saving…") : translate("Add contact")}
          </button>
        </form>
        <input
          type="search"
          className="admin-input"
          placeholder={translate("Search contacts")}
          value={state.search}
          onChange={(event) => ops.search(event.target.value)}
        />
      </div>
      <ListBody
        empty={
          // After a failed load or search the list is unknown, not empty: the failure text stands alone.
          state.list.length === 0 && state.load !== "failed" && !state.searchFailed
            ? {
                icon: "user-circle",
                title: translate("No contacts yet"),
                text: translate("Add people here so contacts-only auto-reply can reach them."),
              }
            : null
        }
      >
        {state.list.map((contact) => (
          <li key={contact.id} className="set-row">
            <div className="set-row__body">
              <div className="set-row__title">{contact.name || contact.email}</div>
              {contact.name ? <div className="set-row__desc">{contact.email}</div> : null}
            </div>
            <div className="set-row__actions">
              <button type="button" className="btn btn--secondary btn--sm" onClick={() => void ops.remove(contact)}>
                {translate("Remove")}
              </button>
            </div>
          </li>
        ))}
      </ListBody>
    </section>
  );
}
