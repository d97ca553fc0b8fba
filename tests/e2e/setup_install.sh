#!/usr/bin/env bash
# Install from a copy of the medium as a user does: OK on the welcome window, Enter on the install
# window, "Ja" to the group question; the file set lies in C:\QUINVEL\, the library in the system
# directory, and the group is a menu with the editor's and the help file's entries.
source "$(dirname "$0")/lib.sh"
start_x 1024x768
copy_medium
start_program setup.exe
wait_window "Morvath Kodrane v1.10 - Installation" >/dev/null
welcome=$(wait_window "Kodrane - Installation")
focus "$welcome"
keys Return
install=$(wait_window "Kodrane - Installation" 20 "$welcome")
wait_gone "$welcome" "the welcome window"
focus "$install"
keys Return
question=$(wait_window "Bestätigen" 20)
focus "$question"
keys Return
wait_exit 20 || fail "setup did not end"
c=$KODRANE_ROOT/drive_c
for f in QUINVEL.EXE QUINVEL.INI Com.Com morva.hlp demo.bat; do
  cmp -s "$MEDIUM/$f" "$c/QUINVEL/$f" || fail "$f was not copied"
done
cmp -s "$MEDIUM/befehl.Dat" "$c/QUINVEL/Befehl.Dat" || fail "Befehl.Dat was not copied"
cmp -s "$MEDIUM/ctl3dv2.Dll" "$c/WINDOWS/SYSTEM/ctl3dv2.dll" || fail "ctl3dv2.dll is not in the system directory"
[ -x "$c/QUINVEL/QUINVEL.EXE" ] || fail "the installed editor cannot run"
entry=$XDG_DATA_HOME/applications/kodrane-morvath-tools-kodrane-v1-10.desktop
grep -q '^Name=Kodrane v1.10$' "$entry" || fail "no menu entry for the editor"
grep -q '^Name=Kodrane Hilfe$' "$XDG_DATA_HOME/applications/kodrane-morvath-tools-kodrane-hilfe.desktop" \
  || fail "no menu entry for the help file"
[ -f "$XDG_CONFIG_HOME/menus/applications-merged/kodrane-morvath-tools.menu" ] || fail "no menu for the group"
echo "setup_install: ok"
