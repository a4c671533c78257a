import "./pane-loading.css";

/** A pane whose code is still on its way: the spinner the reading pane shows while a message loads. */
export function PaneLoading() {
  return (
    <div className="pane-loading" aria-busy="true">
      <span className="spinner spinner--md" />
    </div>
  );
}
