#!/usr/bin/env bash
# The desktop program of the Windows zip, under Wine and Xvfb, as a user first meets it:
#   tests/windows/desktop_smoke.sh GATHERED-FOLDER [SCREENSHOT.png]
# A copy of the gathered folder (only the DLLs beside the program, nothing of the build's) starts
# with a picture named 图标.png on its command line, shows its main window, converts the picture
# into an icon in its Output folder when Convert is clicked, closes by its close button and leaves
# its settings in the registry key of the program. With SCREENSHOT.png, the main window with the
# queued picture is saved there.
set -euo pipefail

FOLDER=$(cd "${1:?usage: desktop_smoke.sh GATHERED-FOLDER [SCREENSHOT.png]}" && pwd)
SHOT=${2:-}
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
DEPS="${PLORVANE_WINDOWS_DEPS:-$HOME/.cache/plorvane-windows}"
KEY='HKCU\Software\BrackwaterLabs\PlorvanePro'
# Waits guard against a program that never gets there, they are no speed limits.
LIMIT=180

fail() {
  echo "desktop smoke test: $*" >&2
  exit 1
}
for tool in wine Xvfb xdotool; do command -v "$tool" >/dev/null || fail "$tool is not installed"; done

WORK=$(mktemp -d)
XVFB=""
PROGRAM_PID=""
cleanup() {
  [ -n "$PROGRAM_PID" ] && kill "$PROGRAM_PID" 2>/dev/null || true
  [ -n "$XVFB" ] && kill "$XVFB" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

cp -r "$FOLDER" "$WORK/plorvane-pro"
cp "$ROOT/tests/fixtures/png/rgba8.png" "$WORK/图标.png"

# A display of its own.
for _ in $(seq 20); do
  number=$((100 + RANDOM % 800))
  [ -e "/tmp/.X$number-lock" ] && continue
  Xvfb ":$number" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  XVFB=$!
  sleep 1
  if kill -0 "$XVFB" 2>/dev/null; then break; fi
  XVFB=""
done
[ -n "$XVFB" ] || fail "no Xvfb display could be started"
export DISPLAY=":$number"

export WINEPREFIX="${WINEPREFIX:-$DEPS/wine}"
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
unset WINEPATH QT_PLUGIN_PATH
wine reg delete "$KEY" /f >/dev/null 2>&1 || true

# start_program [FILE...]: starts the program from the work folder and waits for its main window.
start_program() {
  (cd "$WORK" && exec wine plorvane-pro/plorvane.exe "$@" >"$WORK/program.log" 2>&1) &
  PROGRAM_PID=$!
  window=""
  for _ in $(seq $LIMIT); do
    window=$(xdotool search --onlyvisible --name '^Plorvane' 2>/dev/null | head -n1 || true)
    [ -n "$window" ] && break
    kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended without showing its window: $(cat "$WORK/program.log")"
    sleep 1
  done
  [ -n "$window" ] || fail "no main window within $LIMIT s"
  # The window fades in (and takes the pictures into its queue).
  sleep 3
}

# close_program: the close button at the top right; the program must end by itself, with status 0.
close_program() {
  xdotool mousemove --window "$window" 801 33 click 1
  for _ in $(seq $LIMIT); do
    kill -0 "$PROGRAM_PID" 2>/dev/null || break
    sleep 1
  done
  kill -0 "$PROGRAM_PID" 2>/dev/null && fail "the program did not close within $LIMIT s"
  wait "$PROGRAM_PID" || fail "the program ended with status $?: $(cat "$WORK/program.log")"
  PROGRAM_PID=""
}

start_program 图标.png
if [ -n "$SHOT" ]; then
  import -window root "$WORK/shot.png"
  geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Position: \([0-9]*\),\([0-9]*\).*/\1 \2/p')
  size=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: \([0-9]*x[0-9]*\).*/\1/p')
  read -r x y <<<"$geometry"
  convert "$WORK/shot.png" -crop "${size}+${x}+${y}" +repage "$SHOT"
fi

# Convert (the side column's fifth button).
xdotool mousemove --window "$window" 88 216 click 1
icon=""
for _ in $(seq $LIMIT); do
  icon=$(find "$WORK/plorvane-pro/Output" -name '*.ico' -size +0 2>/dev/null | head -n1 || true)
  [ -n "$icon" ] && break
  sleep 1
done
[ -n "$icon" ] || fail "Convert wrote no icon within $LIMIT s: $(ls -R "$WORK/plorvane-pro/Output" 2>&1)"
[ "$(basename "$icon")" = "图标.ico" ] || fail "the icon is named $(basename "$icon"), not 图标.ico"
[ "$(head -c 4 "$icon" | od -An -tx1 | tr -d ' ')" = "00000100" ] || fail "$icon is no icon file"
sleep 2

close_program

# The settings went to the registry, not to a file beside the program.
settings=$(wine reg query "$KEY" /s 2>/dev/null | tr -d '\r') || fail "no registry key $KEY"
grep -q "REG_" <<<"$settings" || fail "the registry key $KEY holds no settings"
[ -z "$(find "$WORK/plorvane-pro" -name '*.conf' -o -name '*.ini')" ] || fail "settings were written as a file"

# A second start reads them back: a value changed in the registry (off by default) is still there
# after the program has started and closed again, which saves every setting as its control shows it.
stored() { wine reg query "$KEY\\Form2" /v "$1" 2>/dev/null | tr -d '\r' | awk -v name="$1" '$1 == name { print $3 }'; }
[ "$(stored CheckBoxPng256_Checked)" = "FALSE" ] || fail "CheckBoxPng256_Checked is not FALSE after the first start"
wine reg add "$KEY\\Form2" /v CheckBoxPng256_Checked /t REG_SZ /d TRUE /f >/dev/null 2>&1
start_program
close_program
[ "$(stored CheckBoxPng256_Checked)" = "TRUE" ] || fail "the second start did not read its settings back from $KEY"

echo "desktop smoke test: started, converted $(basename "$icon") ($(stat -c %s "$icon") bytes), closed;" \
  "$(grep -c REG_ <<<"$settings") values under $KEY, read back by a second start"
