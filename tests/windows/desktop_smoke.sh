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
WORK=$(mktemp -d)
TEST_NAME="desktop smoke test"
source "$(dirname "$0")/wine_desktop.sh"

cp -r "$FOLDER" "$WORK/plorvane-pro"
cp "$ROOT/tests/fixtures/png/rgba8.png" "$WORK/图标.png"
start_display
wine reg delete "$KEY" /f >/dev/null 2>&1 || true

start_program 图标.png
[ -n "$SHOT" ] && save_window_picture "$SHOT"

# Convert, in the side column.
click 88 216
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
