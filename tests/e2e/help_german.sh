#!/usr/bin/env bash
# The help viewer started on its own shows Qt's own texts in German: the columns of its Open dialog.
source "$(dirname "$0")/lib.sh"
start_x 1024x768
copy_medium
(cd "$E2E_DIR/work" && exec "$MEDIUM/WINHELP.EXE" "$MEDIUM/morva.hlp") >"$E2E_DIR/program.log" 2>&1 &
PIDS+=($!)
viewer=$(wait_window "Kodrane v1.10 - Hilfe" 20)
focus "$viewer"
keys alt+d
keys f
dialog=$(wait_window "Öffnen" 20)
lists_files() { grep -qx "Suchen in:" <<<"$(ui_alltext WINHELP)"; }
wait_for 10 "the Open dialog cannot be read" lists_files
shown=$(ui_alltext WINHELP)
for german in "Größe" "Änderungsdatum" "Suchen in:" "Abbrechen"; do
  grep -qx "$german" <<<"$shown" || fail "the Open dialog lacks '$german': $shown"
done
for english in "Size" "Date Modified" "Cancel"; do
  grep -qx "$english" <<<"$shown" && fail "the Open dialog shows '$english'"
done
focus "$dialog"
keys Escape
echo "help_german: ok"
