import { translate } from "../../i18n";
import type { Signature } from "../../service";
import { previewText } from "../model/signature-text";
import { PickerEmptyLink, PickerItem, PickerPopover } from "./PickerPopover";

export interface SignatureMenuProps {
  signatures: readonly Signature[];
  external: boolean;
  onChoose: (signature: Signature | null) => void;
}

export function SignatureMenu({ signatures, external, onChoose }: SignatureMenuProps) {
  return (
    <PickerPopover title={translate("Signature")} icon="pencil-square">
      {(close) => {
        const choose = (signature: Signature | null) => {
          close();
          onChoose(signature);
        };
        return (
          <>
            <div className="popover__heading">
              {translate(external ? "External recipients" : "Internal recipients")}
            </div>
            {signatures.length === 0 ? (
              <PickerEmptyLink
                href="/settings/signatures"
                text={translate("No signatures yet. Create one in Settings.")}
              />
            ) : (
              <>
                {signatures.map((signature) => (
                  <PickerItem
                    key={String(signature.id)}
                    name={String(signature.name ?? "")}
                    preview={previewText(signature.body)}
                    onClick={() => choose(signature)}
                  />
                ))}
                <PickerItem name={translate("No signature")} onClick={() => choose(null)} />
              </>
            )}
          </>
        );
      }}
    </PickerPopover>
  );
}
