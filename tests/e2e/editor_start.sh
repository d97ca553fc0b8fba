#!/usr/bin/env bash
# The editor starts from a copy of the medium, takes typed text and closes with Alt+F4.
source "$(dirname "$0")/lib.sh"
start_x 1024x768
copy_medium
start_program QUINVEL.EXE
close_tips
win=$(wait_window "Kodrane v1.10 [unbenann.bat]")
focus "$win"
typed "echo Hallo Welt"
[ "$(ui_text QUINVEL)" = "echo Hallo Welt" ] || fail "the editor does not hold the typed text: $(ui_text QUINVEL)"
keys Return
shot "$E2E_DIR/typed.png"
keys alt+F4
# A changed document asks first; "Nein" lets it close without saving.
if ! wait_exit 3; then
  q=$(wait_window "Bestätigen" 5)
  focus "$q"
  keys alt+n
fi
wait_exit 10 || fail "the editor did not close"
[ ! -e "$E2E_DIR/work/unbenann.bat" ] || fail "closing without saving wrote a file"
echo "editor_start: ok"
