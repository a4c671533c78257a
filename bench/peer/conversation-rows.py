#!/usr/bin/python3
# Watches a GTK program's first table (in the mail client: its conversation list) through the
# accessibility bus and prints "<epoch ms> <rows>" each time its row count changes, until it holds at
# least `wanted` rows (then it exits 0) or `timeout` seconds pass (exit 1). Each look is two calls
# into the program: one search for the table done inside the program (the Collection interface), one
# row count, so the watching costs the program little.
#   conversation-rows.py <pid> <wanted rows> <timeout s> [interval ms]
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

pid, wanted, timeout = int(sys.argv[1]), int(sys.argv[2]), float(sys.argv[3])
interval = (float(sys.argv[4]) if len(sys.argv) > 4 else 20) / 1000

tables = Atspi.MatchRule.new(
    Atspi.StateSet.new([]),
    Atspi.CollectionMatchType.ALL,
    {},
    Atspi.CollectionMatchType.ALL,
    [Atspi.Role.TABLE],
    Atspi.CollectionMatchType.ANY,
    [],
    Atspi.CollectionMatchType.ALL,
    False,
)


def application():
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        candidate = desktop.get_child_at_index(index)
        try:
            if candidate is not None and candidate.get_process_id() == pid:
                return candidate
        except gi.repository.GLib.Error:
            continue  # an application that ended meanwhile
    return None


def row_count(app):
    found = Atspi.Collection.get_matches(app, tables, Atspi.CollectionSortOrder.CANONICAL, 1, True)
    return Atspi.Table.get_n_rows(found[0]) if found else -1


deadline = time.monotonic() + timeout
app = None
shown = -1
while time.monotonic() < deadline:
    try:
        app = app or application()
        rows = row_count(app) if app is not None else -1
    except gi.repository.GLib.Error:
        app, rows = None, -1  # not registered yet, or its tree is being rebuilt
    if rows != shown:
        shown = rows
        print(f"{time.time() * 1000:.0f} {rows}", flush=True)
    if rows >= wanted:
        sys.exit(0)
    time.sleep(interval)
sys.exit(1)
