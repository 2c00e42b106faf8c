#!/usr/bin/env bash
# F11 on a bare X server (Xvfb, no window manager): the window covers the
# whole screen, and a second F11 puts it back as it was.
#   fullscreen-without-a-window-manager.sh CLIENT
# Exit 77 (skipped) without xvfb-run, xdotool or xwininfo.
set -euo pipefail
client=$1
for tool in xvfb-run xdotool xwininfo; do
  command -v "$tool" >/dev/null || { echo "skipped: no $tool (scripts/install-deps.sh)"; exit 77; }
done

if [[ -z ${TW_INSIDE_X:-} ]]; then
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  TW_INSIDE_X=1 HOME=$work/home TW_WORK=$work xvfb-run -a -s "-screen 0 800x1000x24" "$0" "$client"
  exit
fi

# "X Y W H" of the window.
geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
    /^ *Width/ {w=$NF} /^ *Height/ {h=$NF} END {print x, y, w, h}'
}

# Waits up to 10 s for the window to have geometry $2.
expect() {
  local i
  for ((i = 0; i < 50; i++)); do
    [[ $(geometry "$1") == "$2" ]] && return
    sleep 0.2
  done
  echo "FAILED: $3: the window is at $(geometry "$1") (x y width height), not $2"
  exit 1
}

mkdir -p "$HOME"
SDL_AUDIODRIVER=dummy "$client" --no-sound --save-dir "$TW_WORK/save" --width 540 --height 960 \
  >"$TW_WORK/client.log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null; wait $pid 2>/dev/null || true' EXIT
window=$(xdotool search --sync --onlyvisible --pid "$pid" | head -n 1)
windowed=$(geometry "$window")
echo "windowed: $windowed"
# No window manager gives the focus: the pointer over the window does.
xdotool mousemove --window "$window" 270 480
xdotool key F11
expect "$window" "0 0 800 1000" "F11 did not fill the screen"
echo "F11: full screen"
xdotool key F11
expect "$window" "$windowed" "a second F11 did not give the window back"
echo "F11 again: windowed at $windowed"
