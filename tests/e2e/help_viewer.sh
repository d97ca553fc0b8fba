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
shows_contents() { grep -q "Kodrane erleichtert das Schreiben von MS-DOS-Batch-Dateien" <<<"$(ui_alltext WINHELP)"; }
wait_for 10 "the viewer does not show the contents of morva.hlp" shows_contents
echo "help_viewer: ok"
