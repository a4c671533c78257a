// The reading pane's look while a message loads: alone before the first message, over the last one after.
export function ReadingLoading() {
  return (
    <div className="reading-loading" aria-busy="true">
      <span className="spinner spinner--md" />
    </div>
  );
}
