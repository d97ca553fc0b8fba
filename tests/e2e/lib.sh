# Shared steps of the end-to-end journeys: a private X server, a copy of the medium, the program
# started from there as a user would, keys through xdotool, and screenshots.
set -euo pipefail

# Each journey runs in a session bus of its own, with the accessibility bus, so window texts can be
# read as a screen reader reads them.
if [ -z "${KODRANE_E2E_BUS:-}" ]; then
  export KODRANE_E2E_BUS=1
  exec dbus-run-session -- bash "$0" "$@"
fi

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
ATSPI=$(dirname "${BASH_SOURCE[0]}")/atspi.py

E2E_DIR=$(mktemp -d /tmp/kodrane-e2e-XXXXXX)
export KODRANE_ROOT=$E2E_DIR/root XDG_DATA_HOME=$E2E_DIR/data XDG_CONFIG_HOME=$E2E_DIR/config
export XDG_CACHE_HOME=$E2E_DIR/cache HOME=$E2E_DIR/home
mkdir -p "$HOME" "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$E2E_DIR/work"
# The accessibility bus keeps its socket in the runtime folder: one of its own for each journey.
# The session bus starts it at the first question, with the environment the bus was started in
# unless told otherwise: without this its socket would be one in the user's home shared by every
# journey, and a second one started here as well would race it for the name.
export XDG_RUNTIME_DIR=$E2E_DIR/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
dbus-update-activation-environment HOME XDG_RUNTIME_DIR XDG_CACHE_HOME XDG_CONFIG_HOME XDG_DATA_HOME
# The program asks the bus for the accessibility bus at start: have it answer before then.
a11y_bus=""
for _ in $(seq 200); do
  a11y_bus=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress 2>/dev/null || true)
  [ -n "$a11y_bus" ] && break
  sleep 0.1
done
[ -n "$a11y_bus" ] || { echo "FAIL: the accessibility bus does not answer" >&2; exit 1; }
unset QT_QPA_PLATFORM
export QT_QPA_PLATFORM=xcb
PIDS=()

# The X server is waited for: one that is still going away removes its socket files, and a
# journey starting meanwhile on the same display number would lose its own and its program
# would abort, unable to reach the display.
cleanup() {
  for p in "${PIDS[@]}"; do kill "$p" 2>/dev/null || true; done
  for p in "${PIDS[@]}"; do wait "$p" 2>/dev/null || true; done
  [ -n "${KODRANE_KEEP_E2E:-}" ] || rm -rf "$E2E_DIR"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  [ -s "$E2E_DIR/program.log" ] && sed 's/^/  program: /' "$E2E_DIR/program.log" | tail -20 >&2
  exit 1
}

# start_x [WIDTHxHEIGHT]: a private X server. An X server resets when its last client leaves and
# turns away whoever connects meanwhile; this one never resets, so a program started just after a
# check or another program has gone finds it. Its display number is spread by the journey's process
# id rather than the lowest free one: a server still going away unlinks the socket of a new server
# on its number, and the new one's programs then abort unable to reach it.
start_x() {
  local size=${1:-1024x768} first=$((100 + $$ % 800)) n pid
  for try in $(seq 0 30); do
    n=$(((first + try * 37) % 900 + 100))
    [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 "${size}x24" -nolisten tcp -noreset >/dev/null 2>&1 &
    pid=$!
    for _ in $(seq 100); do
      # The server that answers must be this one: another journey's may have won the number.
      if DISPLAY=":$n" xdpyinfo >/dev/null 2>&1; then
        [ "$(tr -d ' \n' <"/tmp/.X$n-lock" 2>/dev/null)" = "$pid" ] || break
        PIDS+=("$pid")
        export DISPLAY=":$n"
        return 0
      fi
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.05
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  fail "no X server"
}

# copy_medium: the medium as a user copies it, to $MEDIUM.
copy_medium() {
  MEDIUM=$E2E_DIR/medium
  cp -r "$KODRANE_MEDIUM_DIR" "$MEDIUM"
}

# start_program FILE: starts a program of the medium in the work folder; its pid in PROGRAM_PID.
start_program() {
  (cd "$E2E_DIR/work" && exec "$MEDIUM/$1") >"$E2E_DIR/program.log" 2>&1 &
  PROGRAM_PID=$!
  PIDS+=($PROGRAM_PID)
}

# retry SECONDS COMMAND...: runs the command until it succeeds; false when it has not within SECONDS.
retry() {
  local secs=$1
  shift
  for _ in $(seq $((secs * 10))); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}
# wait_for SECONDS WHAT COMMAND...: as retry, failing with WHAT.
wait_for() {
  local secs=$1 what=$2
  shift 2
  retry "$secs" "$@" || fail "$what"
}

# wait_window TITLE [SECONDS] [OTHER_THAN]: the id of the visible window with exactly that title
# (and not the window OTHER_THAN, for a window that follows another of the same title).
wait_window() {
  local title=$1 secs=${2:-20} other=${3:-} id
  for _ in $(seq $((secs * 10))); do
    id=$(xdotool search --onlyvisible --name "^$(printf '%s' "$title" | sed 's/[][\.*^$]/\\&/g')\$" 2>/dev/null \
      | grep -vx "${other:-none}" | head -1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  fail "no window titled '$title'"
}

shown() { xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }
not_shown() { ! shown "$1"; }
# wait_gone ID WHAT: the window is no longer shown.
wait_gone() { wait_for 10 "$2 is still shown" not_shown "$1"; }

is_active() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
focus() {
  xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"
  wait_for 5 "window $1 does not take the focus" is_active "$1"
}
keys() { xdotool key --delay 40 "$@"; }
typed() { xdotool type --delay 30 "$1"; }
shot() { import -window root "$1"; }

# wait_exit SECONDS: the program has ended.
wait_exit() {
  for _ in $(seq $((${1:-10} * 10))); do kill -0 "$PROGRAM_PID" 2>/dev/null || return 0; sleep 0.1; done
  return 1
}

# close_tips: the tips of the day come first at start; "Schließen" closes them.
close_tips() {
  local tips
  tips=$(wait_window "Kodrane - Tips und Tricks" 20)
  focus "$tips"
  keys Return
}

# What the running program shows, read through AT-SPI.
ui_text() { /usr/bin/python3 "$ATSPI" text "$1"; }
holds_text() { [ "$(ui_text "$1")" = "$2" ]; }
# wait_text PROGRAM TEXT: the program's editor holds exactly TEXT; the failure names what it
# holds at the end.
wait_text() { retry 5 holds_text "$1" "$2" || fail "the editor does not hold '$2' but '$(ui_text "$1")'"; }
ui_alltext() { /usr/bin/python3 "$ATSPI" alltext "$1"; }
ui_count() { /usr/bin/python3 "$ATSPI" count "$1" "$2"; }
ui_showing() { /usr/bin/python3 "$ATSPI" showing "$1" "$2"; }

# start_editor: the editor from the medium, with the tips of the day switched off; its main
# window's id in EDITOR_WIN, focused.
start_editor() {
  printf '[Main]\r\nShowTips=0\r\n' > "$MEDIUM/QUINVEL.INI"
  start_program QUINVEL.EXE
  EDITOR_WIN=$(wait_window "Kodrane v1.10 [unbenann.bat]")
  focus "$EDITOR_WIN"
}
