#!/usr/bin/env bash
# A reinstall over a working installation that fails on a file too big to write (a file size
# limit, as a full disk would) keeps every installed file byte for byte, with its mode, and leaves
# no temporary file behind; the installer says "Fehler beim Kopieren der Dateien" and ends.
source "$(dirname "$0")/lib.sh"
start_x 1024x768
copy_medium

# install: runs the installer and answers its windows: OK, Install, then ANSWER's box with Return.
install() {
  start_program setup.exe
  local welcome install box text
  welcome=$(wait_window "Kodrane - Installation")
  focus "$welcome"
  keys Return
  install=$(wait_window "Kodrane - Installation" 20 "$welcome")
  focus "$install"
  keys Return
  box=$(wait_window "$1" 30)
  focus "$box"
  if [ "$1" = "Fehler" ]; then
    text=$(ui_alltext setup.exe)
    [[ $text == *"Fehler beim Kopieren der Dateien"* ]] || fail "no copy error shown: $text"
  fi
  keys Return
  wait_exit 20 || fail "setup did not end"
}
# state: every file of the installation with its mode and checksum.
state() {
  (cd "$KODRANE_ROOT/drive_c" && find QUINVEL WINDOWS -type f -printf '%p %m ' -exec md5sum {} \; | sort)
}

install "Bestätigen"
[ -x "$KODRANE_ROOT/drive_c/QUINVEL/QUINVEL.EXE" ] || fail "the first install did not work"
before=$(state)
# A newer medium whose editor cannot be written whole.
printf 'neu' >> "$MEDIUM/QUINVEL.EXE"
trap '' XFSZ
ulimit -S -f 1024
install "Fehler"
ulimit -S -f unlimited
trap - XFSZ
after=$(state)
[ "$before" = "$after" ] || fail "the installation changed: $(diff <(echo "$before") <(echo "$after"))"
find "$KODRANE_ROOT/drive_c" -name '*.tmp' | grep -q . && fail "temporary files left: $(find "$KODRANE_ROOT/drive_c" -name '*.tmp')"
echo "setup_reinstall: ok"
