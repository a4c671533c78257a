import { useEffect, useRef, useState } from "react";
import { translate, useLocale } from "../../i18n";
import type { MailUser } from "../../mailbox";
import { usePage } from "../../base";
import { logFailure, type SettingsApi } from "../settings-api";
import { SettingsIcon } from "../SettingsIcon";
import { avatarLetter, isProfileDirty, profileFormOf, type ProfileForm } from "./profile-form";
import { createProfileOps } from "./profile-ops";
import { scaledPhoto } from "./scaled-photo";
import { CardHead } from "../../kit/CardHead";
import "./profile.css";

export function ProfileSettings({
  api,
  user,
  onSave,
}: {
  api: SettingsApi;
  user: MailUser | null;
  onSave: (user: MailUser) => void;
}) {
  useLocale();
  const [form, setForm] = useState<ProfileForm>(() => profileFormOf(user));
  const [{ saving, saved, error }, ops] = usePage(() => createProfileOps(api));
  const fileInput = useRef<HTMLInputElement>(null);
  // A new user object (this page's own save, or the mail view's) resets the form to it.
  useEffect(() => setForm(profileFormOf(user)), [user]);
  const edit = (changes: Partial<ProfileForm>) => {
    ops.edited();
    setForm((current) => ({ ...current, ...changes }));
  };
  const dirty = isProfileDirty(form, user);

  const choosePhoto = async (file: File | undefined) => {
    if (!file) return;
    try {
      edit({ photo: await scaledPhoto(file) });
    } catch (error) {
      logFailure("Could not read the photo", error);
    }
  };
  const save = () => ops.save(form, user, onSave);
  const openChooser = () => fileInput.current?.click();

  let note = (
    <span className="set-card__hint">
      {dirty ? translate("You have unsaved changes.") : translate("Everything is up to date.")}
    </span>
  );
  if (error) note = <span className="set-note set-note--error">{error}</span>;
  else if (saved) note = <span className="set-note set-note--success">{translate("Changes saved")}</span>;

  return (
    <>
      <section className="set-card">
        <div className="profile-hero">
          <div className="profile-hero__pick" onClick={openChooser}>
            <div className="profile-hero__avatar">
              {form.photo ? (
                <img className="profile-hero__img" src={form.photo} alt="" />
              ) : (
                avatarLetter(form.name, user?.email)
              )}
            </div>
            <div className="profile-hero__overlay">
              <SettingsIcon name="camera" />
            </div>
            <input
              ref={fileInput}
              type="file"
              className="is-hidden"
              accept="image/*"
              onClick={(event) => event.stopPropagation()}
              onChange={(event) => {
                void choosePhoto(event.target.files?.[0]);
                event.target.value = "";
              }}
            />
          </div>
          <div className="profile-hero__meta">
            <div className="profile-hero__name">{form.name || translate("Your name")}</div>
            <div className="profile-hero__email">{user?.email ?? ""}</div>
            <div className="profile-hero__tags">
              {user?.isAdmin === true ? <span className="chip chip--accent">{translate("Administrator")}</span> : null}
              <span className="chip chip--muted">{translate("Mailbox")}</span>
            </div>
          </div>
          <div className="profile-hero__actions">
            <button type="button" className="text-link" onClick={openChooser}>
              {translate("Upload photo")}
            </button>
            {form.photo ? (
              <button type="button" className="text-link text-link--danger" onClick={() => edit({ photo: "" })}>
                {translate("Remove")}
              </button>
            ) : null}
          </div>
        </div>
      </section>

      <section className="set-card">
        <CardHead
          title={translate("Display name")}
          desc={translate("Shown alongside your address in recipients' inboxes.")}
        />
        <div className="set-card__body">
          <div className="field">
            <input
              type="text"
              className="input"
              placeholder={translate("Your name")}
              value={form.name}
              onChange={(event) => edit({ name: event.target.value })}
            />
          </div>
        </div>
        <CardHead
          title={translate("Email signature")}
          desc={translate("Appended to the bottom of the messages you compose.")}
        />
        <div className="set-card__body">
          <textarea
            className="input input--textarea"
            rows={5}
            placeholder={translate("Best regards,\nYour Name")}
            value={form.signature}
            onChange={(event) => edit({ signature: event.target.value })}
          />
        </div>
        <CardHead
          title={translate("Recovery email")}
          desc={translate(
            "If you forget your mailbox password, we send a reset link to this address. Use a different mailbox you can access.",
          )}
        />
        <div className="set-card__body">
          <div className="field">
            <input
              type="email"
              className="input"
              autoComplete="email"
              placeholder={translate("you@example.com")}
              value={form.recoveryEmail}
              onChange={(event) => edit({ recoveryEmail: event.target.value })}
            />
          </div>
        </div>
        <div className="set-card__foot">
          {note}
          <div className="set-card__actions">
            <button
              type="button"
              className="btn btn--primary btn--md"
              disabled={saving || !dirty}
              onClick={() => void save()}
            >
              {saving ? translate("Saving…") : translate("Save changes")}
            </button>
          </div>
        </div>
      </section>
    </>
  );
}
