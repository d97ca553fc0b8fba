#!/bin/bash
# Strg+S in FeatherPad on the bench's document, for the table's Save row: FeatherPad under Xvfb,
# a letter typed, then Strg+S sent with xdotool; the time until the file has stopped changing and
# is synced to disk, less the time xdotool itself takes to send a key (measured the same way).
# Median of five saves. FeatherPad writes the file in place and does not sync it, while the editor
# (and the bare widget's QSaveFile) sync before they return: the file is synced here as soon as it
# stops changing, so that both figures hold the sync.
#   bench/featherpad_save.sh [path/to/bench_memo]
# Needs featherpad, xdotool, Xvfb and python3; says so and stops where one is missing.
set -euo pipefail
bench=${1:-build/bench/bench_memo}
for tool in featherpad xdotool Xvfb python3; do
  command -v "$tool" >/dev/null || { echo "featherpad save: $tool is missing, not measured"; exit 0; }
done
dir=$(mktemp -d)
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$dir"' EXIT
"$bench" --document "$dir/big.bat"
Xvfb -displayfd 3 -screen 0 1280x1024x24 3>"$dir/display" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do [ -s "$dir/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$dir/display")" HOME="$dir" XDG_CONFIG_HOME="$dir/config"
featherpad "$dir/big.bat" >/dev/null 2>&1 &
pids+=($!)
window=""
for _ in $(seq 100); do
  window=$(xdotool search --name "big.bat" 2>/dev/null | head -1 || true)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "featherpad save: the window did not appear, not measured"; exit 0; }
sleep 1
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
python3 - "$dir/big.bat" "$window" <<'EOF'
import os, statistics, subprocess, sys, time
path, window = sys.argv[1], sys.argv[2]

def send(*keys):
    start = time.monotonic()
    subprocess.run(["xdotool", "key", "--window", window, *keys], check=True)
    return start, time.monotonic() - start

def sync():
    fd = os.open(path, os.O_RDONLY)
    try:
        os.fsync(fd)
    finally:
        os.close(fd)

# The times until the file stopped changing and until it was synced, from the key.
def saved():
    before = os.stat(path)
    old = (before.st_mtime_ns, before.st_size, before.st_ino)
    start, _ = send("ctrl+s")
    last, changed_at, synced_at = old, None, None
    while time.monotonic() - start < 5:
        s = os.stat(path)
        now = (s.st_mtime_ns, s.st_size, s.st_ino)
        if now != last:
            last, changed_at, synced_at = now, time.monotonic(), None
        elif changed_at and s.st_size > 0:
            if synced_at is None:
                sync()
                synced_at = time.monotonic()
            elif time.monotonic() - changed_at > 0.05:
                return (changed_at - start) * 1000, (synced_at - start) * 1000
        time.sleep(0.0002)
    return None

overhead = statistics.median(send("shift")[1] * 1000 for _ in range(5))
written, synced = [], []
for _ in range(5):
    send("x")
    time.sleep(0.7)
    t = saved()
    if t is None:
        print("featherpad save: the file was not written")
        sys.exit(0)
    written.append(t[0] - overhead)
    synced.append(t[1] - overhead)
print("| %-44s | %9.1f ms | (written %.1f ms; xdotool's own %.1f ms taken off, median of 5)" %
      ("FeatherPad: Strg+S -> file written and synced", statistics.median(synced),
       statistics.median(written), overhead))
EOF
