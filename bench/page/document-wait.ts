// The one way a page-timed bench waits inside the page for something to show, as script text to put
// at the end of a bench's own script (a function declaration, so the script may call it before): `whenInDocument(ready, then, timeoutMs)` calls `then(true)` at the
// first moment `ready()` holds, or `then(false)` after `timeoutMs`. It looks once at the start and
// then after each batch of changes to the document (a MutationObserver), in the same task as the
// change, so the time it takes is the change's own moment, and the wait runs no code of its own
// between changes: a polling timer would wake the web process's main thread every few milliseconds
// and add to the CPU time and the frames being measured.
export const whenInDocument = `
function whenInDocument(ready, then, timeoutMs = 30000) {
  if (ready()) return then(true);
  const observer = new MutationObserver(() => {
    if (!ready()) return;
    observer.disconnect();
    clearTimeout(timer);
    then(true);
  });
  observer.observe(document, { childList: true, subtree: true, attributes: true, characterData: true });
  const timer = setTimeout(() => {
    observer.disconnect();
    then(ready());
  }, timeoutMs);
}
`;
