// Writes a text to the clipboard and shows "Copied" for two seconds; a refused write shows nothing.
const copiedFor = 2000;

export async function copyWithFlag(text: string, setCopied: (copied: boolean) => void): Promise<void> {
  try {
    await navigator.clipboard.writeText(text);
    setCopied(true);
    window.setTimeout(() => setCopied(false), copiedFor);
  } catch {
    setCopied(false);
  }
}
