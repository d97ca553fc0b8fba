#!/usr/bin/env bash
# A settings file that hides the tool bar and turns off word wrap gives that layout at start;
# the shipped settings show the tool bar and wrap.
source "$(dirname "$0")/lib.sh"
start_x 1024x768
copy_medium
printf '[Main]\r\nShowTips=0\r\n[Layout]\r\nToolBar=0\r\nStatusBar=1\r\nWordWrap=0\r\n' > "$MEDIUM/QUINVEL.INI"
start_program QUINVEL.EXE
win=$(wait_window "Kodrane v1.10 [unbenann.bat]")
wait_for 10 "the editor's window is not readable" ui_count QUINVEL 'scroll bar'
[ "$(ui_showing QUINVEL 'Erstellt eine neue Datei')" = no ] || fail "the tool bar is shown"
[ "$(ui_count QUINVEL 'scroll bar')" = 2 ] || fail "without word wrap the editor has both scroll bars"
focus "$win"
keys ctrl+b
wait_exit 10 || fail "the editor did not end"

printf '[Main]\r\nShowTips=0\r\n' > "$MEDIUM/QUINVEL.INI"
start_program QUINVEL.EXE
win=$(wait_window "Kodrane v1.10 [unbenann.bat]")
wait_for 10 "the editor's window is not readable" ui_count QUINVEL 'scroll bar'
[ "$(ui_showing QUINVEL 'Erstellt eine neue Datei')" = yes ] || fail "the tool bar is hidden"
[ "$(ui_count QUINVEL 'scroll bar')" = 1 ] || fail "with word wrap the editor has one scroll bar"
focus "$win"
keys ctrl+b
wait_exit 10 || fail "the editor did not end"
echo "editor_layout: ok"
