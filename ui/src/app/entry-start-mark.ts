// Imported first by the entry module, so this runs as soon as the entry script starts evaluating:
// the page's resource timing has no entry for scripts of the local origin, so start-up measurements
// read the script's arrival from this mark.
export const entryStartMark = "orvanta:entry-start";
performance.mark(entryStartMark);
