#!/usr/bin/env bash
# Select a word, open the ECHO wizard from the Wizard menu with the keyboard, press Enter, save:
# the file holds "Echo " + the word + CR LF.
source "$(dirname "$0")/lib.sh"
start_x 1024x768
copy_medium
start_editor
win=$EDITOR_WIN
typed "Hallo"
wait_text QUINVEL "Hallo"
keys shift+Home
keys alt+w
keys e
dlg=$(wait_window "Kodrane - Echo-Wizard" 5)
focus "$dlg"
keys Return
wait_gone "$dlg" "the Echo wizard"
focus "$win"
wait_text QUINVEL "Echo Hallo"
keys ctrl+s
keys ctrl+b
wait_exit 10 || fail "the editor did not end"
expected=$(printf 'Echo Hallo\r\n' | od -An -tx1)
actual=$(od -An -tx1 < "$E2E_DIR/work/unbenann.bat")
[ "$actual" = "$expected" ] || fail "unbenann.bat holds $actual"
echo "echo_wizard: ok"
