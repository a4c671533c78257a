// A sender's avatar: the brand logo, else the public picture, else the initial on its palette tone.
import { useEffect, useState } from "react";
import { avatarTone } from "../kit/avatar/avatar-tone";
import { isSenderLogo, senderLogo } from "../kit/avatar/sender-logo";
import { useGravatar } from "../kit/avatar/use-gravatar";
import type { MailAddress } from "../service";
import { senderInitial, senderName } from "./reader-text";

export interface SenderAvatarProps {
  from: MailAddress | null | undefined;
  /** The message the avatar stands for: a new one forgets an earlier failed picture. */
  uid: number | string;
  size: "sm" | "md";
}

export function SenderAvatar({ from, uid, size }: SenderAvatarProps) {
  const address = from?.address ?? "";
  const logo = senderLogo(from?.name, address);
  const gravatar = useGravatar(logo ? null : address);
  const [failed, setFailed] = useState(false);
  useEffect(() => setFailed(false), [uid, address, logo]);
  const picture = failed ? null : (logo ?? gravatar);
  const name = senderName(from);

  if (picture) {
    return (
      <div className={`avatar avatar--${size}${isSenderLogo(picture) ? " avatar--brand" : ""}`}>
        <img src={picture} alt={name} onError={() => setFailed(true)} />
      </div>
    );
  }
  return <div className={`avatar avatar--${size} avatar--${avatarTone(address)}`}>{senderInitial(from)}</div>;
}
