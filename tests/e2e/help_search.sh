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
sleep 1
grep -q "Kodrane erleichtert das Schreiben von MS-DOS-Batch-Dateien" <<<"$(ui_alltext WINHELP)" \
  || fail "the viewer does not show the contents of morva.hlp from the folder '$MEDIUM'"

focus "$EDITOR_WIN"
keys alt+h
keys s
search=$(wait_window "Suchen" 20)
sleep 1
shot "$E2E_DIR/search.png"
[ -n "${KODRANE_E2E_SHOTS:-}" ] && cp "$E2E_DIR/search.png" "$KODRANE_E2E_SHOTS/"
# Without a window manager the X server's stacking order is the truth: xwininfo lists the root's
# children top first.
order=$(xwininfo -root -children | grep -oE '^ +0x[0-9a-f]+' | tr -d ' ')
pos() { grep -n -x "$(printf '0x%x' "$1")" <<<"$order" | cut -d: -f1; }
[ -n "$(pos "$search")" ] && [ -n "$(pos "$viewer")" ] || fail "the windows are not children of the root"
[ "$(pos "$search")" -lt "$(pos "$viewer")" ] || fail "the search dialog lies behind the viewer"
echo "help_search: ok"
