#!/usr/bin/env bash
# Without a window manager the welcome and the install window lie above the backdrop, at their
# sizes (488 x 179 and 420 x 379, borderless) in the middle of the screen.
source "$(dirname "$0")/lib.sh"
start_x 1024x768
copy_medium
start_program setup.exe

# geometry ID: "WIDTHxHEIGHT+X+Y" of the window.
geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
    /^ *Width:/ {w=$2} /^ *Height:/ {h=$2} END {print w "x" h "+" x "+" y}'
}
# pixel X Y: the screen's colour there, as "r,g,b".
pixel() { import -window root -crop "1x1+$1+$2" -depth 8 txt:- | sed -n '2s/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p'; }
# on_top ID TITLE: the window's silver face shows at a blank spot of it, not the backdrop.
on_top() {
  local x y
  read -r x y < <(xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}')
  [ "$(pixel $((x + 8)) $((y + 40)))" = "192,192,192" ] || fail "the $2 lies below the backdrop"
}

wait_window "Morvath Kodrane v1.10 - Installation" >/dev/null
welcome=$(wait_window "Kodrane - Installation")
at() { [ "$(geometry "$1")" = "$2" ]; }
wait_for 5 "the welcome window is at $(geometry "$welcome")" at "$welcome" "488x179+268+294"
on_top "$welcome" "welcome window"
focus "$welcome"
keys Return
install=$(wait_window "Kodrane - Installation" 20 "$welcome")
wait_gone "$welcome" "the welcome window"
wait_for 5 "the install window is at $(geometry "$install")" at "$install" "420x379+302+194"
on_top "$install" "install window"
echo "setup_windows: ok"
