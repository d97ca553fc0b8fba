#!/usr/bin/env bash
# Installed into a folder whose name has blanks and a comma, the group's entries pass the desktop's
# checker, the editor's entry starts the installed editor and the help entry shows the installed
# help file.
source "$(dirname "$0")/lib.sh"
start_x 1024x768
copy_medium
start_program setup.exe
welcome=$(wait_window "Kodrane - Installation")
focus "$welcome"
keys Return
install=$(wait_window "Kodrane - Installation" 20 "$welcome")
focus "$install"
keys alt+n ctrl+a BackSpace
typed 'c:\mein ordner, neu\'
keys Return
question=$(wait_window "Bestätigen" 20)
focus "$question"
keys Return
wait_exit 20 || fail "setup did not end"
folder="$KODRANE_ROOT/drive_c/MEIN ORDNER, NEU"
[ -x "$folder/QUINVEL.EXE" ] || fail "the editor is not in '$folder': $(ls "$KODRANE_ROOT/drive_c")"
entries=$XDG_DATA_HOME/applications
for f in "$entries"/kodrane-morvath-tools-kodrane-v1-10.desktop "$entries"/kodrane-morvath-tools-kodrane-hilfe.desktop \
  "$XDG_DATA_HOME"/desktop-directories/kodrane-morvath-tools.directory; do
  out=$(desktop-file-validate "$f" 2>&1) || fail "$f is refused: $out"
done
gio launch "$entries/kodrane-morvath-tools-kodrane-v1-10.desktop" >>"$E2E_DIR/program.log" 2>&1 || fail "the entry does not start"
close_tips
win=$(wait_window "Kodrane v1.10 [unbenann.bat]")
pid=$(xdotool getwindowpid "$win")
PIDS+=("$pid")
[ "$(readlink "/proc/$pid/exe")" = "$folder/QUINVEL.EXE" ] || fail "the entry started $(readlink "/proc/$pid/exe")"
[ "$(readlink "/proc/$pid/cwd")" = "$folder" ] || fail "the editor runs in $(readlink "/proc/$pid/cwd")"
gio launch "$entries/kodrane-morvath-tools-kodrane-hilfe.desktop" >>"$E2E_DIR/program.log" 2>&1 || fail "the help entry does not start"
viewer=$(wait_window "Kodrane v1.10 - Hilfe" 20)
pid=$(xdotool getwindowpid "$viewer")
PIDS+=("$pid")
[ "$(readlink "/proc/$pid/exe")" = "$KODRANE_ROOT/drive_c/WINDOWS/WINHELP.EXE" ] || fail "the help entry started $(readlink "/proc/$pid/exe")"
echo "setup_menu_entry: ok"
