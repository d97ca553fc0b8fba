#!/usr/bin/env bash
# The editor starts from a copy of the medium, takes typed text and, asked on Alt+F4 whether to
# save the changed document, closes without saving on "Nein".
source "$(dirname "$0")/lib.sh"
start_x 1024x768
copy_medium
start_program QUINVEL.EXE
close_tips
win=$(wait_window "Kodrane v1.10 [unbenann.bat]")
focus "$win"
typed "echo Hallo Welt"
wait_text QUINVEL "echo Hallo Welt"
keys alt+F4
q=$(wait_window "Bestätigen" 5)
focus "$q"
keys alt+n
wait_exit 10 || fail "the editor did not close"
[ ! -e "$E2E_DIR/work/unbenann.bat" ] || fail "closing without saving wrote a file"
echo "editor_start: ok"
