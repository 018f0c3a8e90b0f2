# Shared by the desktop tests under Wine and Xvfb (sourced, not run): a display of their own,
# Wine's settings, starting the program from a work folder and closing it as a user does.
# The sourcing script sets WORK (a scratch folder, removed at the end) before it starts anything.

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
DEPS="${PLORVANE_WINDOWS_DEPS:-$HOME/.cache/plorvane-windows}"
KEY='HKCU\Software\BrackwaterLabs\PlorvanePro'
# Waits guard against a program that never gets there, they are no speed limits.
LIMIT=180
TEST_NAME=${TEST_NAME:-desktop test}

fail() {
  echo "$TEST_NAME: $*" >&2
  exit 1
}
for tool in wine Xvfb xdotool; do command -v "$tool" >/dev/null || fail "$tool is not installed"; done

XVFB=""
PROGRAM_PID=""
cleanup() {
  [ -n "$PROGRAM_PID" ] && kill "$PROGRAM_PID" 2>/dev/null || true
  # Programs of the work folder that are not our children (a program started by another).
  [ -n "${WORK:-}" ] && pkill -f "$(basename "$WORK").plorvane-pro" 2>/dev/null || true
  [ -n "$XVFB" ] && kill "$XVFB" 2>/dev/null || true
  [ -n "${WORK:-}" ] && rm -rf "$WORK"
}
trap cleanup EXIT

# start_on_free_number FIRST COUNT LOG COMMAND...: starts COMMAND in the background, each "@" in
# its arguments replaced by a number from FIRST to FIRST + COUNT - 1, until one start stays up (a
# display or port in use ends it at once); sets STARTED_PID and STARTED_NUMBER.
start_on_free_number() {
  local first=$1 count=$2 log=$3
  shift 3
  STARTED_PID=""
  for _ in $(seq 20); do
    STARTED_NUMBER=$((first + RANDOM % count))
    "${@//@/$STARTED_NUMBER}" >"$log" 2>&1 &
    STARTED_PID=$!
    sleep 1
    kill -0 "$STARTED_PID" 2>/dev/null && return 0
    STARTED_PID=""
  done
  fail "$1 found no free display or port"
}

# A display of its own.
start_display() {
  start_on_free_number 100 800 /dev/null Xvfb :@ -screen 0 1024x768x24 -nolisten tcp
  XVFB=$STARTED_PID
  export DISPLAY=":$STARTED_NUMBER"
}

export WINEPREFIX="${WINEPREFIX:-$DEPS/wine}"
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
unset WINEPATH QT_PLUGIN_PATH

# wait_for_window: waits for a visible main window of the program and sets `window`; with a
# process id, fails as soon as that process ends without one.
wait_for_window() {
  local pid=${1:-}
  window=""
  for _ in $(seq $LIMIT); do
    window=$(xdotool search --onlyvisible --name '^Plorvane' 2>/dev/null | head -n1 || true)
    [ -n "$window" ] && break
    if [ -n "$pid" ] && ! kill -0 "$pid" 2>/dev/null; then
      fail "the program ended without showing its window: $(cat "$WORK/program.log")"
    fi
    sleep 1
  done
  [ -n "$window" ] || fail "no main window within $LIMIT s"
  # The window fades in (and takes the pictures into its queue).
  sleep 3
}

# start_program [FILE...]: starts the program from the work folder and waits for its main window.
start_program() {
  (cd "$WORK" && exec wine plorvane-pro/plorvane.exe "$@" >"$WORK/program.log" 2>&1) &
  PROGRAM_PID=$!
  wait_for_window "$PROGRAM_PID"
}

# click X Y: a click at a point of the main window.
click() {
  xdotool mousemove --window "$window" "$1" "$2" click 1
}

# save_window_picture FILE.png: the main window as the display shows it.
save_window_picture() {
  local geometry size x y
  import -window root "$WORK/screen.png"
  geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Position: \([0-9]*\),\([0-9]*\).*/\1 \2/p')
  size=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: \([0-9]*x[0-9]*\).*/\1/p')
  read -r x y <<<"$geometry"
  convert "$WORK/screen.png" -crop "${size}+${x}+${y}" +repage "$1"
}

# close_window: the close button at the top right, then waits until no window of the program is left.
close_window() {
  click 801 33
  for _ in $(seq $LIMIT); do
    [ -z "$(xdotool search --onlyvisible --name '^Plorvane' 2>/dev/null)" ] && return 0
    sleep 1
  done
  fail "the window did not close within $LIMIT s"
}

# wait_for_end WHEN: the program started last must end by itself, with status 0.
wait_for_end() {
  for _ in $(seq $LIMIT); do
    kill -0 "$PROGRAM_PID" 2>/dev/null || break
    sleep 1
  done
  kill -0 "$PROGRAM_PID" 2>/dev/null && fail "the program did not end $1 within $LIMIT s"
  wait "$PROGRAM_PID" || fail "the program ended $1 with status $?: $(cat "$WORK/program.log")"
  PROGRAM_PID=""
}

# close_program: the close button; the program started by start_program ends.
close_program() {
  click 801 33
  wait_for_end "when closed"
}
