#!/usr/bin/env bash
# A whole update of the desktop program of the Windows zip, under Wine and Xvfb, as a user gets it:
#   tests/windows/desktop_update.sh GATHERED-FOLDER [SCREENSHOT.png]
# The maintainer's tool of the zip (plorvane-mkupdate.exe) makes a key pair, packs a release (the
# same program with the version 2.1.0.0 in its version record) and signs it and its update.inf,
# which a server on 127.0.0.1 publishes. The program (1.0.0.0), pointed at that server and that
# public key through its settings in the registry, finds and downloads the release when "Update
# Now" is clicked on its Updates page, and is closed. At its next start it installs the release
# over its own running program file and starts the new program, whose window then shows. With
# SCREENSHOT.png, the Updates page with the downloaded release is saved there, and the new
# program's Updates page beside it (SCREENSHOT-new.png).
set -euo pipefail

FOLDER=$(cd "${1:?usage: desktop_update.sh GATHERED-FOLDER [SCREENSHOT.png]}" && pwd)
SHOT=${2:-}
WORK=$(mktemp -d)
TEST_NAME="desktop update test"
source "$(dirname "$0")/wine_desktop.sh"
SERVER=""
trap '[ -n "$SERVER" ] && kill "$SERVER" 2>/dev/null; cleanup' EXIT

APP="$WORK/plorvane-pro"
cp -r "$FOLDER" "$APP"
mkdir -p "$WORK/release" "$WORK/site"

# The release: the program file with another version in its fixed-file-info record.
python3 - "$APP/plorvane.exe" "$WORK/release/plorvane.exe" <<'PY'
import struct, sys
data = bytearray(open(sys.argv[1], "rb").read())
at = data.find(struct.pack("<II", 0xFEEF04BD, 0x00010000))
if at < 0:
    sys.exit("the program file carries no version record")
struct.pack_into("<II", data, at + 8, 2 << 16 | 1, 0)
open(sys.argv[2], "wb").write(data)
PY

mkupdate() {
  (cd "$WORK" && wine plorvane-pro/plorvane-mkupdate.exe "$@") >"$WORK/mkupdate.log" 2>&1 ||
    fail "plorvane-mkupdate $1 failed: $(cat "$WORK/mkupdate.log")"
}
mkupdate keygen --secret-key update.key --public-key update.pub
mkupdate pack release site/plorvane_pro.dat --method lzma
mkupdate sign site/plorvane_pro.dat --version 2.1.0.0 --secret-key update.key

# The server, on a free port of 127.0.0.1.
start_on_free_number 20000 20000 "$WORK/server.log" \
  python3 -m http.server @ --bind 127.0.0.1 --directory "$WORK/site"
SERVER=$STARTED_PID
port=$STARTED_NUMBER
printf '[update]\r\nnewversion=2.1.0.0\r\nlocalversion=plorvane.exe\r\nupdateurl=http://127.0.0.1:%s/plorvane_pro.dat\r\n' \
  "$port" >"$WORK/site/update.inf"
mkupdate sign site/update.inf --secret-key update.key

start_display
wine reg delete "$KEY" /f >/dev/null 2>&1 || true
setting() { wine reg add "$KEY\\$1" /v "$2" /t REG_SZ /d "$3" /f >/dev/null 2>&1 || fail "cannot set $1/$2"; }
setting Addresses UpdateManifest "http://127.0.0.1:$port/update.inf"
setting Update AllowPlainHttp true
setting Update PublicKey "$(tr -d '\r\n' <"$WORK/update.pub")"

# The Updates page (in the side column), then its "Update Now" button.
start_program
click 88 372
sleep 2
click 503 421
state="$APP/nfo_plorvane_pro.update"
for _ in $(seq $LIMIT); do
  grep -q '^ready=1' "$state" 2>/dev/null && break
  sleep 1
done
grep -q '^ready=1' "$state" 2>/dev/null || fail "no release was downloaded within $LIMIT s: $(cat "$WORK/server.log")"
sleep 2
[ -n "$SHOT" ] && save_window_picture "$SHOT"
cmp -s "$APP/plorvane.exe" "$FOLDER/plorvane.exe" || fail "the program file changed before the next start"
close_program

# The next start installs the release and starts the new program; the first process ends.
(cd "$WORK" && exec wine plorvane-pro/plorvane.exe >"$WORK/program.log" 2>&1) &
PROGRAM_PID=$!
wait_for_end "after installing the release"
cmp -s "$APP/plorvane.exe" "$WORK/release/plorvane.exe" || fail "the program file was not replaced by the release's"
[ ! -e "$APP/plorvane_pro.dat" ] || fail "the downloaded archive was left behind"
wait_for_window
# Its Updates page tells its version ("2.1.0 build 0").
click 88 372
sleep 2
[ -n "$SHOT" ] && save_window_picture "${SHOT%.png}-new.png"
close_window

echo "desktop update test: downloaded 2.1.0.0 from 127.0.0.1:$port, installed it over the running" \
  "plorvane.exe at the next start, and the new program showed its window"
