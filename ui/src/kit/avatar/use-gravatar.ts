import { useEffect, useState } from "react";
import { avatarLookup, type AvatarLookup } from "./avatar-lookup";
import { avatarKey } from "./avatar-url";

/**
 * The public picture of an address, or null (not known yet, or none). An answer that arrives after
 * the address changed or the component went is dropped.
 */
export function useGravatar(address: string | null | undefined, lookup: AvatarLookup = avatarLookup): string | null {
  const key = avatarKey(address);
  const [answer, setAnswer] = useState<{ key: string | null; picture: string | null }>(() => ({
    key,
    picture: key === null ? null : (lookup.cached(key) ?? null),
  }));

  useEffect(() => {
    // An answer the state already holds (the first render's, mostly) keeps the state as it is: the
    // list's rows mount together, and each would render again for nothing.
    const settle = (picture: string | null) =>
      setAnswer((held) => (held.key === key && held.picture === picture ? held : { key, picture }));
    if (key === null) {
      settle(null);
      return undefined;
    }
    const known = lookup.cached(key);
    if (known !== undefined) {
      settle(known);
      return undefined;
    }
    let live = true;
    void lookup.lookup(key).then((picture) => {
      if (live) settle(picture);
    });
    return () => {
      live = false;
    };
  }, [key, lookup]);

  // Between a change of address and its answer, the old address's picture is not shown.
  return answer.key === key ? answer.picture : null;
}
