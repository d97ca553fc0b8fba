#!/usr/bin/env bash
# The menu bar by keyboard as a screen reader sees it, the names and roles of the main window's and
# the frequent-commands wizard's controls, and the tips window owned by the main window.
source "$(dirname "$0")/lib.sh"
A11Y=$(dirname "${BASH_SOURCE[0]}")/a11y_tree.py
tree() { /usr/bin/python3 "$A11Y" "$@"; }
start_x 1024x768
copy_medium
start_editor
has_new_button() { grep -qx "push button|Erstellt eine neue Datei" <<<"$(tree roles QUINVEL "Kodrane v1.10 [unbenann.bat]")"; }
wait_for 10 "the tool bar's New button has no name" has_new_button

# Before any menu: afterwards the hint panel is rightly empty until the mouse moves.
faults=$(tree unnamed QUINVEL "Kodrane v1.10 [unbenann.bat]" | grep -v '^controls:' || true)
[ -z "$faults" ] || fail "main window controls without role or name: $faults"

[ "$(tree menus QUINVEL | tr '\n' '|')" = "bars: 1|Datei|Bearbeiten|Einfügen|Optionen|Tools|Wizard|Hilfe|" ] ||
  fail "the menu bar: $(tree menus QUINVEL | tr '\n' '|')"

# way: the keys that reach a menu; then the menu whose drop-down is open.
reached() {
  local want=$1; shift
  for k in "$@"; do keys "$k"; done
  local open=""
  for _ in $(seq 30); do open=$(tree open QUINVEL); [ -n "$open" ] && break; sleep 0.1; done
  keys Escape Escape
  [ "$open" = "$want" ] || fail "keys $* open '$open', not '$want'"
  [ -z "$(tree open QUINVEL)" ] || fail "Escape leaves a menu open"
}
reached Hilfe alt+h
reached Hilfe alt Left Down
reached Hilfe alt+w Right
reached Datei F10 Down
reached Bearbeiten F10 Right Down
reached Hilfe F10 Left Down
reached Bearbeiten alt b
[ -z "$(ui_text QUINVEL)" ] || fail "keys of the menus reached the editor: '$(ui_text QUINVEL)'"


keys alt+w w
wizard="Kodrane - Wichtige Befehle "
wait_window "$wizard" >/dev/null
# Each page with its first command, a radio button.
for pair in Verzeichnisse:md Copy:copy Delete:Del Move:Move Deltree/Rename:Deltree Dir:Dir; do
  page=${pair%%:*} radio=${pair#*:}
  wait_for 5 "no page tab $page" tree press QUINVEL "page tab" "$page"
  page_shown() { grep -qx "panel|$page" <<<"$(tree roles QUINVEL "$wizard")"; }
  wait_for 5 "page $page is not shown" page_shown
  roles=$(tree roles QUINVEL "$wizard")
  grep -qx "radio button|$radio" <<<"$roles" || fail "page $page: $radio is no radio button"
  faults=$(tree unnamed QUINVEL "$wizard" | grep -v '^controls:' || true)
  [ -z "$faults" ] || fail "wizard page $page: controls without role or name: $faults"
done
keys Escape

focus "$EDITOR_WIN"
keys alt+h t
tips=$(wait_window "Kodrane - Tips und Tricks")
owner=$(xprop -id "$tips" WM_TRANSIENT_FOR | grep -o '0x[0-9a-f]*' || true)
[ -n "$owner" ] && [ $((owner)) = $((EDITOR_WIN)) ] || fail "the tips window belongs to '$owner', not the main window"
keys Return
focus "$EDITOR_WIN"
keys ctrl+b
wait_exit 10 || fail "the editor did not end"
echo "menus_and_names: ok"
