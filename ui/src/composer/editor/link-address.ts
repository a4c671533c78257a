// Addresses a user may put behind a link or an image in a message. Anything else (a typed
// "javascript:" link would run when clicked inside the editor) is refused.
const allowedAddress = /^(?:https?:\/\/|mailto:)\S/i;

export const isAllowedLinkAddress = (address: string): boolean => allowedAddress.test(address.trim());
