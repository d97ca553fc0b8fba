#!/usr/bin/env bash
# "&Hilfe-Index" opens the help viewer on morva.hlp at its contents.
source "$(dirname "$0")/lib.sh"
start_x 1024x768
copy_medium
start_editor
win=$EDITOR_WIN
keys alt+h
keys h
viewer=$(wait_window "Kodrane v1.10 - Hilfe" 20)
PIDS+=($(xdotool getwindowpid "$viewer"))
sleep 1
shot "$E2E_DIR/help.png"
[ -n "${KODRANE_E2E_SHOTS:-}" ] && cp "$E2E_DIR/help.png" "$KODRANE_E2E_SHOTS/"
shown=$(ui_alltext WINHELP)
grep -q "Kodrane erleichtert das Schreiben von MS-DOS-Batch-Dateien" <<<"$shown" \
  || fail "the viewer does not show the contents of morva.hlp"
echo "help_viewer: ok"
