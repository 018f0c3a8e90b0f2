#!/usr/bin/env bash
# Installs the build into a scratch DESTDIR and runs the installed programs from there: the
# command-line tool on a sample, the desktop program without a display far enough to load its
# languages and its help from the installed place; the desktop files pass their validators.
# Usage: installed_programs_test.sh BUILD_FOLDER SOURCE_FOLDER
set -euo pipefail
build=$1
source=$2
id=com.brackwaterlabs.PlorvanePro
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The width and height in a PNG file's header.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $3 * 256 + $4, $7 * 256 + $8 }'; }

install_into() { # PREFIX
  DESTDIR="$root/stage" cmake --install "$build" --prefix "$1" >/dev/null
}

# The desktop program, run from the prefix without a display and without the user's settings.
check_installation() { # PREFIX
  local usr="$root/stage$1"
  local report
  report=$(cd "$root" && HOME="$root/home" XDG_CONFIG_HOME="$root/config" QT_QPA_PLATFORM=offscreen \
    "$usr/bin/plorvane" --check-installation) || fail "plorvane --check-installation in $1: $report"
  echo "$report"
  grep -qxF "German: \"Online-Update\" from $usr/share/plorvane/data/lang" <<<"$report" ||
    fail "the German language was not loaded from $usr/share/plorvane"
  grep -qF "help: $usr/share/plorvane/docs/help/index.html (\"" <<<"$report" ||
    fail "the help was not loaded from $usr/share/plorvane"
}

install_into /usr
usr="$root/stage/usr"
for file in bin/plorvane bin/plorvane-cli bin/plorvane-mkupdate \
  share/plorvane/data/lang/plorvane_de.qm share/plorvane/data/lang/plorvane_fr.qm \
  share/plorvane/docs/help/index.html share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
  share/man/man1/plorvane.1.gz share/man/man1/plorvane-cli.1.gz share/man/man1/plorvane-mkupdate.1.gz \
  share/bash-completion/completions/plorvane-cli share/doc/plorvane/copyright share/doc/plorvane/changelog.gz; do
  [ -f "$usr/$file" ] || fail "$file is not installed"
done
for size in 16 22 24 32 48 64 128 256; do
  icon="$usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ -f "$icon" ] || fail "the ${size}x${size} icon is not installed"
  [ "$(png_size "$icon")" = "${size}x${size}" ] || fail "$icon is $(png_size "$icon")"
done
# Everything lies below the prefix, and bin/ holds the programs only.
[ "$(ls "$root/stage")" = usr ] || fail "files outside the prefix: $(ls "$root/stage")"
[ "$(ls "$usr/bin" | tr '\n' ' ')" = "plorvane plorvane-cli plorvane-mkupdate " ] || fail "bin/ holds $(ls "$usr/bin")"

# The installed command-line tool converts a sample and reads the icon back.
"$usr/bin/plorvane-cli" convert -q -o "$root/icons" "$source/samples/logo.png"
report=$("$usr/bin/plorvane-cli" analyze "$root/icons/logo.ico")
grep -q "^Icons in file : 7$" <<<"$report" || fail "the installed plorvane-cli cannot read its own icon"
version=$("$usr/bin/plorvane-cli" --version)
[[ $version == "plorvane-cli "* ]] || fail "plorvane-cli --version: $version"

check_installation /usr
# Nothing was written beside the installed programs.
[ "$(ls "$usr/bin" | wc -l)" = 3 ] || fail "the desktop program wrote into bin/: $(ls "$usr/bin")"

# A prefix moved elsewhere works the same.
install_into /opt/plorvane
check_installation /opt/plorvane

desktop-file-validate "$usr/share/applications/$id.desktop"
appstreamcli validate --no-net "$usr/share/metainfo/$id.metainfo.xml" >/dev/null ||
  appstreamcli validate --no-net "$usr/share/metainfo/$id.metainfo.xml"
for page in plorvane plorvane-cli plorvane-mkupdate; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$usr/share/man/man1/$page.1.gz" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "the manual page of $page: $warnings"
  text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$usr/share/man/man1/$page.1.gz" 2>/dev/null)
  grep -q "^NAME" <<<"$text" || fail "the manual page of $page has no NAME section"
done
bash -n "$usr/share/bash-completion/completions/plorvane-cli"
echo "installed programs: all checks passed"
