#!/usr/bin/env bash
# Type a line, save with Strg+S, quit, and the file is on disk; a close answered with Abbruch
# keeps the program running.
source "$(dirname "$0")/lib.sh"
start_x 1024x768
copy_medium
start_editor
win=$EDITOR_WIN
typed "echo Grüße aus Kodrane"
wait_text QUINVEL "echo Grüße aus Kodrane"
keys ctrl+s
keys ctrl+b
wait_exit 10 || fail "the editor did not end after saving"
expected=$(printf 'echo Gr\xfc\xdfe aus Kodrane\r\n' | od -An -tx1)
actual=$(od -An -tx1 < "$E2E_DIR/work/unbenann.bat")
[ "$actual" = "$expected" ] || fail "unbenann.bat holds $actual"

start_program QUINVEL.EXE
win=$(wait_window "Kodrane v1.10 [unbenann.bat]")
focus "$win"
typed "pause"
wait_text QUINVEL "pause"
keys alt+F4
q=$(wait_window "Bestätigen" 5)
focus "$q"
keys alt+a
wait_gone "$q" "the save question"
kill -0 "$PROGRAM_PID" 2>/dev/null || fail "Abbruch ended the program"
[ "$(ui_text QUINVEL)" = "pause" ] || fail "the text is gone after Abbruch"
win=$(wait_window "Kodrane v1.10 [unbenann.bat]")
echo "editor_save: ok"
