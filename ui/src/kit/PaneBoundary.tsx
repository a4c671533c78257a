import { Component, type ReactNode } from "react";
import { translate } from "../i18n";
import "./pane-boundary.css";

export interface PaneBoundaryProps {
  /** Classes of the failed state, so it takes the place and size of the pane it stands for. */
  className?: string;
  /** A change (another message, another task) renders the pane afresh after a failure. */
  resetKey?: unknown;
  children?: ReactNode;
}

interface PaneBoundaryState {
  failed: boolean;
}

/**
 * Keeps a failure while rendering one pane inside that pane: React would otherwise unmount the
 * whole window. The failed state says so and offers to render the pane again, from its current
 * props; the rest of the window keeps working meanwhile.
 */
export class PaneBoundary extends Component<PaneBoundaryProps, PaneBoundaryState> {
  state: PaneBoundaryState = { failed: false };

  static getDerivedStateFromError(): PaneBoundaryState {
    return { failed: true };
  }

  componentDidUpdate(previous: PaneBoundaryProps) {
    if (this.state.failed && !Object.is(previous.resetKey, this.props.resetKey)) this.setState({ failed: false });
  }

  private readonly retry = () => this.setState({ failed: false });

  render() {
    if (!this.state.failed) return this.props.children;
    const className = ["pane-failed", this.props.className].filter(Boolean).join(" ");
    return (
      <div className={className} role="alert">
        <p className="pane-failed__text">{translate("This part of the window could not be shown.")}</p>
        <button type="button" className="btn btn--secondary btn--md pane-failed__retry" onClick={this.retry}>
          {translate("Try again")}
        </button>
      </div>
    );
  }
}
