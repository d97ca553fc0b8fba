#!/usr/bin/env bash
# Select a word, open the ECHO wizard from the Wizard menu with the keyboard, press Enter, save:
# the file holds "Echo " + the word + CR LF.
source "$(dirname "$0")/lib.sh"
start_x 1024x768
copy_medium
start_editor
win=$EDITOR_WIN
typed "Hallo"
keys shift+Home
keys alt+w
keys e
dlg=$(wait_window "Kodrane - Echo-Wizard" 5)
focus "$dlg"
keys Return
sleep 0.5
focus "$win"
shot "$E2E_DIR/after_wizard.png"
keys ctrl+s
keys ctrl+b
wait_exit 10 || fail "the editor did not end"
expected=$(printf 'Echo Hallo\r\n' | od -An -tx1)
actual=$(od -An -tx1 < "$E2E_DIR/work/unbenann.bat")
[ "$actual" = "$expected" ] || fail "unbenann.bat holds $actual"
echo "echo_wizard: ok"
