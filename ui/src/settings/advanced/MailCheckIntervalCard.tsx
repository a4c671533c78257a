import { translate } from "../../i18n";
import { checkIntervalChoices, setCheckInterval, useCheckInterval } from "../../page/check-interval";
import { CardHead } from "../../kit/CardHead";

export function MailCheckIntervalCard() {
  const minutes = useCheckInterval();
  return (
    <section className="set-card">
      <CardHead
        title={translate("Check for new mail")}
        desc={translate(
          "How often this device looks for new messages. New mail is added to the list in the background — you never have to hit refresh.",
        )}
      />
      <div className="set-card__body">
        <div className="field">
          <label className="field__label" htmlFor="mail-check-interval">
            {translate("Check every")}
          </label>
          <select
            id="mail-check-interval"
            className="input"
            value={String(minutes)}
            onChange={(event) => setCheckInterval(Number(event.target.value))}
          >
            {checkIntervalChoices.map((n) => (
              <option key={n} value={String(n)}>
                {n === 1 ? translate("1 minute") : translate("{n} minutes", { n })}
              </option>
            ))}
          </select>
          <span className="field__hint">
            {translate("Between 1 and 30 minutes. Shorter means fresher mail and a little more battery and data use.")}
          </span>
        </div>
      </div>
    </section>
  );
}
