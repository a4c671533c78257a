// Advances with every change of the signatures, the profile signature or a default signature id,
// so a signature list fetched across such a change can be recognised and dropped.
let generation = 0;

export const signatureGeneration = (): number => generation;

export function bumpSignatureGeneration(): void {
  generation += 1;
}
