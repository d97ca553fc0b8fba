#!/usr/bin/env bash
# From a program folder whose name holds two blanks and quotes, "&Hilfe-Index" shows the contents of
# morva.hlp, and "&Suchen" of the Hilfe menu opens the viewer's search dialog above the viewer,
# on a display without a window manager.
source "$(dirname "$0")/lib.sh"
start_x 1024x768
MEDIUM="$E2E_DIR/Meine  \"Tools\" (alt)"
cp -r "$KODRANE_MEDIUM_DIR" "$MEDIUM"
start_editor
keys alt+h
keys h
viewer=$(wait_window "Kodrane v1.10 - Hilfe" 20)
PIDS+=($(xdotool getwindowpid "$viewer"))
shows_contents() { grep -q "Kodrane erleichtert das Schreiben von MS-DOS-Batch-Dateien" <<<"$(ui_alltext WINHELP)"; }
wait_for 10 "the viewer does not show the contents of morva.hlp from the folder '$MEDIUM'" shows_contents

focus "$EDITOR_WIN"
keys alt+h
keys s
search=$(wait_window "Suchen" 20)
# Without a window manager the X server's stacking order is the truth: xwininfo lists the root's
# children top first.
pos() { xwininfo -root -children | grep -oE '^ +0x[0-9a-f]+' | tr -d ' ' | grep -n -x "$(printf '0x%x' "$1")" | cut -d: -f1; }
both_listed() { [ -n "$(pos "$search")" ] && [ -n "$(pos "$viewer")" ]; }
wait_for 10 "the windows are not children of the root" both_listed
in_front() { [ "$(pos "$search")" -lt "$(pos "$viewer")" ]; }
wait_for 5 "the search dialog lies behind the viewer" in_front
echo "help_search: ok"
