#!/usr/bin/env bash
# While the editor starts, its framed picture stands centred on a 640 x 480 screen; once the main
# window is shown, the main window covers it.
source "$(dirname "$0")/lib.sh"
start_x 640x480
copy_medium
printf '[Main]\r\nShowTips=0\r\n' > "$MEDIUM/QUINVEL.INI"
pixel() { convert "$1" -format "%[pixel:p{$2,$3}]" info:; }
splash_corner=$(pixel "$KODRANE_SOURCE_DIR/data/pictures/splash.bmp" 0 0)
splash_last=$(pixel "$KODRANE_SOURCE_DIR/data/pictures/splash.bmp" 279 159)
start_program QUINVEL.EXE
seen=""
for i in $(seq 60); do
  shot "$E2E_DIR/start.png"
  if [ "$(pixel "$E2E_DIR/start.png" 180 160)" = "$splash_corner" ]; then seen=yes; break; fi
  sleep 0.05
done
[ -n "$seen" ] || fail "the start-up picture was not seen centred on the screen"
[ "$(pixel "$E2E_DIR/start.png" 459 319)" = "$splash_last" ] || fail "the picture is not at 180,160 - 459,319"
# The frame: three pixels on every side, the outermost ring black.
for p in "177 157" "462 322" "177 322" "462 157"; do
  [ "$(pixel "$E2E_DIR/start.png" $p)" = "srgb(0,0,0)" ] || fail "frame corner $p is not black"
done
[ "$(pixel "$E2E_DIR/start.png" 179 200)" = "srgb(255,255,255)" ] || fail "the left frame is not white"
[ "$(pixel "$E2E_DIR/start.png" 460 200)" = "srgb(128,128,128)" ] || fail "the right frame is not grey"
wait_window "Kodrane v1.10 [unbenann.bat]" >/dev/null
covered() {
  shot "$E2E_DIR/shown.png"
  [ "$(pixel "$E2E_DIR/shown.png" 320 240)" != "$(pixel "$E2E_DIR/start.png" 320 240)" ]
}
wait_for 10 "the start-up picture is still shown over the main window" covered
[ -n "${KODRANE_E2E_SHOTS:-}" ] && cp "$E2E_DIR/start.png" "$E2E_DIR/shown.png" "$KODRANE_E2E_SHOTS/"
echo "splash: ok"
