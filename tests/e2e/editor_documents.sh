#!/usr/bin/env bash
# A named pipe as the last file is refused at once in German and the typed text stays unsaved, so
# closing still asks; a line far wider than the page is printed whole into a PDF file.
source "$(dirname "$0")/lib.sh"
start_x 1024x768
copy_medium
mkfifo "$E2E_DIR/work/rohr.bat"
mkdir -p "$KODRANE_ROOT/drive_c/WINDOWS"
printf '[Kodrane]\r\nPrintToFile=%s\r\n' "$E2E_DIR/druck.pdf" > "$KODRANE_ROOT/drive_c/WINDOWS/WIN.INI"
# start_with LASTFILE: the editor with that last file and no tips.
start_with() {
  printf '[Main]\r\nShowTips=0\r\nLastFileName=%s\r\n' "$1" > "$MEDIUM/QUINVEL.INI"
  start_program QUINVEL.EXE
  EDITOR_WIN=$(wait_window "Kodrane v1.10 [unbenann.bat]")
  focus "$EDITOR_WIN"
}
start_with rohr.bat
typed "echo bleibt"
keys alt+d 1
q=$(wait_window "Bestätigen" 5)
focus "$q"
keys alt+n
box=$(wait_window "Fehler" 2)
grep -q "keine gewöhnliche Datei" <<<"$(ui_alltext QUINVEL)" || fail "the refusal does not say why"
focus "$box"
keys Return
[ "$(ui_text QUINVEL)" = "echo bleibt" ] || fail "the typed text is gone"
focus "$EDITOR_WIN"
keys alt+F4
q=$(wait_window "Bestätigen" 5)
focus "$q"
keys alt+n
wait_exit 10 || fail "the editor did not end"

line="echo"
for i in $(seq 1000 1119); do line="$line w$i"; done
printf '%s\r\n' "$line" > "$E2E_DIR/work/lang.bat"
start_with lang.bat
keys alt+d 1
wait_window "Kodrane v1.10 [lang.bat]" 5 >/dev/null
keys ctrl+p
dlg=$(wait_window "Drucken" 5)
focus "$dlg"
keys Return
for _ in $(seq 50); do [ -s "$E2E_DIR/druck.pdf" ] && break; sleep 0.1; done
printed=$(pdftotext "$E2E_DIR/druck.pdf" - | tr -d ' \n\f')
[ "$printed" = "$(printf '%s' "$line" | tr -d ' ')" ] || fail "printed: $printed"
echo "editor_documents: ok"
