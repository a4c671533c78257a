// The mail view: made once per mount, it runs the effects whose timing the view fixes and lays out
// its children with the parts of the state each one shows.
import { useState } from "react";
import { translate } from "../i18n";
import { ConfirmDialog } from "../kit/ConfirmDialog";
import { PaneBoundary } from "../kit/PaneBoundary";
import { useStore } from "../base";
import { openAbout } from "../page/page-events";
import { createMailboxController, type MailboxController } from "./controller";
import { useDocumentTitle } from "./hooks/use-document-title";
import { useLoaders } from "./hooks/use-loaders";
import { useRefreshTriggers } from "./hooks/use-refresh-triggers";
import { useWindowEvents } from "./hooks/use-window-events";
import { windowMailboxDeps } from "./mailbox-deps";
import { isLoadedMessage } from "./model/rows";
import { confirmTexts } from "./ops/confirm";
import { MessageList, Sidebar, StorageCleanupDialog } from "./components";
import { listKind, railAccounts, selectedIndex, shownFolderName } from "./selectors";
import type { MailboxDesktop } from "./model/deps";
import type { MailboxPanes } from "./slots/pane-props";

export interface MailboxProps {
  controller?: MailboxController;
  /** The reader, composer, settings and help views; a pane left out is not drawn. */
  panes?: Partial<MailboxPanes>;
  /** The desktop integration; none by default. Read once, when the view mounts. */
  desktop?: MailboxDesktop;
}

export function Mailbox({ controller, panes = {}, desktop }: MailboxProps) {
  const { ReadingPane, Composer, SettingsPane, HelpCenter, ComposeRestore } = panes;
  const [mailbox] = useState(() => controller ?? createMailboxController(windowMailboxDeps(desktop)));
  useLoaders(mailbox);
  useRefreshTriggers(mailbox);
  useWindowEvents(mailbox);
  useDocumentTitle(mailbox);
  const state = useStore(mailbox.store);
  const { ops } = mailbox;
  const confirm = confirmTexts(state.pendingConfirm, translate);
  const loaded = isLoadedMessage(state.currentMessage) ? state.currentMessage : null;
  const kind = listKind(state);

  const main = () => {
    if (state.view === "settings") {
      return (
        <div className="panel panel--main">
          {SettingsPane && (
            <PaneBoundary className="pane-failed--fill">
              <SettingsPane
                user={state.user}
                folders={state.folders}
                activeTab={state.settingsTab}
                onTabChange={ops.changeSettingsTab}
                onClose={ops.leaveSecondaryView}
                onSave={ops.saveUser}
                provideLeaveCheck={ops.provideSettingsLeaveCheck}
              />
            </PaneBoundary>
          )}
        </div>
      );
    }
    if (state.view === "help") {
      return (
        <div className="panel panel--main">
          {HelpCenter && (
            <PaneBoundary className="pane-failed--fill">
              <HelpCenter
                user={state.user}
                onClose={ops.leaveSecondaryView}
                onCompose={() => ops.openComposer("new")}
                onOpenSettings={ops.openSettings}
                onOpenAbout={openAbout}
              />
            </PaneBoundary>
          )}
        </div>
      );
    }
    return (
      <>
        <PaneBoundary className="panel panel--list" resetKey={state.currentFolder}>
          <MessageList
            messages={state.messages}
            page={state.page}
            totalPages={state.totalPages}
            total={state.total}
            unreadCount={state.unreadCount}
            searchQuery={state.searchQuery}
            activeFilter={state.activeFilter}
            selectedUids={state.selectedUids}
            folders={state.folders}
            currentFolder={state.currentFolder}
            refreshing={state.refreshing}
            selectedUid={state.selectedUid}
            selectedFolder={state.selectedFolder}
            account={state.user?.email ?? ""}
            loading={state.listLoading}
            folderName={shownFolderName(state)}
            onSelect={ops.openMessage}
            onPageChange={ops.setPage}
            onSearch={ops.handleSearch}
            onFilterChange={ops.changeFilter}
            onSelectedUidsChange={ops.setSelectedUids}
            onBulkDelete={() => ops.askConfirm("bulk-delete")}
            onBulkSpam={() => ops.askConfirm("bulk-spam")}
            onBulkTrash={() => ops.askConfirm("bulk-trash")}
            onBulkMarkRead={() => void ops.bulkSetRead(true)}
            onBulkMarkUnread={() => void ops.bulkSetRead(false)}
            onBulkStar={(flag) => void ops.bulkStar(flag)}
            onBulkMove={(folder) => void ops.bulkMove(folder)}
            onToggleStar={(uid, folder) => void ops.toggleStar(uid, folder)}
            onRefresh={() => void ops.manualRefresh()}
            onEditDraft={ops.editDraft}
            {...kind}
          />
        </PaneBoundary>
        <div className="panel panel--main">
          {ComposeRestore && (
            <ComposeRestore user={state.user} onRestore={(draft) => ops.openComposer("draft", draft)} />
          )}
          {state.composer && Composer ? (
            <PaneBoundary className="pane-failed--fill" resetKey={state.composer.mode}>
              <Composer
                // Another kind of task is another composer; a second draft only brings its body.
                key={state.composer.mode}
                mode={state.composer.mode}
                prefill={state.composer.prefill}
                folder={state.currentFolder}
                user={state.user}
                onDone={ops.finishComposer}
                onDiscard={ops.closeComposer}
                onLateSend={ops.refreshAfterSend}
              />
            </PaneBoundary>
          ) : (
            ReadingPane && (
              <PaneBoundary className="pane-failed--fill" resetKey={state.selectedUid}>
                <ReadingPane
                  message={state.currentMessage}
                  loading={state.messageLoading}
                  folder={state.currentFolder}
                  user={state.user}
                  folders={state.folders}
                  labels={state.labels}
                  total={state.total}
                  selectedIndex={selectedIndex(state)}
                  threadMessages={state.threadMessages}
                  onDelete={(uid) => ops.askConfirm("delete", uid)}
                  onMarkSpam={(uid) => ops.askConfirm("spam", uid)}
                  onNotSpam={(uid) => ops.askConfirm("unjunk", uid)}
                  onMove={ops.moveMessage}
                  onMarkRead={ops.setRead}
                  onBlockSender={ops.blockSenderOf}
                  onToggleStar={ops.toggleStar}
                  onReply={() => loaded && ops.openComposer("reply", loaded)}
                  onReplyAll={() => loaded && ops.openComposer("reply_all", loaded)}
                  onForward={() => loaded && ops.openComposer("forward", loaded)}
                  onLabelsChanged={ops.reloadLabelView}
                  onNavigate={ops.navigate}
                />
              </PaneBoundary>
            )
          )}
        </div>
      </>
    );
  };

  return (
    <div className="app-shell">
      <Sidebar
        folders={state.folders}
        labels={state.labels}
        user={state.user}
        quota={state.quota}
        currentFolder={state.view === "mail" ? state.currentFolder : null}
        onSelectFolder={ops.selectFolder}
        onOpenCleanup={ops.openCleanup}
        onCompose={() => ops.openComposer("new")}
        onOpenHelp={ops.openHelp}
        onOpenSettings={() => ops.openSettings("profile")}
        accounts={railAccounts(state)}
        onSwitchAccount={ops.switchAccount}
        onRemoveAccount={ops.removeSignedInAccount}
        mayLeaveView={ops.mayLeaveView}
        activeView={state.view}
      />
      <StorageCleanupDialog
        open={state.cleanupOpen}
        quota={state.quota}
        onClose={ops.closeCleanup}
        onDeleted={ops.afterCleanup}
        deps={mailbox.ctx.deps}
      />
      <ConfirmDialog
        open={state.pendingConfirm !== null}
        title={confirm.title}
        message={confirm.message}
        confirmLabel={confirm.confirmLabel}
        variant={confirm.variant}
        busy={state.confirmBusy}
        onConfirm={() => void ops.runConfirmed()}
        onCancel={ops.cancelConfirm}
      />
      {main()}
    </div>
  );
}
