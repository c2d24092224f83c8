#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the game into throw-away folders and checks what a desktop and a player find:
# 1. staged with DESTDIR under the prefix /usr, as a package has it: every file and nothing
#    else, the icons' sizes, the help file, the program free of SDL and its sound module on it,
#    the menu entry, metainfo and man page passed by desktop-file-validate, appstreamcli and man,
#    and the changelog of this version;
# 2. under a prefix with blanks and quotes in its name, started from its menu entry by GLib's
#    launcher: the entry must name the installed program, which comes up, writes its store and
#    loads its sound module from that prefix;
# 3. under a relative prefix, whose menu entry names the program by its full path.
# The folders of the program and of the sound module are those the build was configured with.
# Lintian checks the Debian package of `make package` when both are there.
# Usage: check_install.sh CMAKE BUILD_DIR SOURCE_DIR BINDIR SOUND_FOLDER VERSION
set -eu
cmake="$1"
build="$(cd "$2" && pwd)"
source="$3"
bindir="$4"
soundFolder="$5"
version="$6"
id=example.varnholt.Tessalume

tmp="$(mktemp -d)"
program=""
game=""
# The game started from its menu entry is no child of ours: it is found by its program file,
# which only it runs.
find_game() {
    for process in /proc/[0-9]*; do
        if [ "$(readlink "$process/exe" 2>/dev/null)" = "$program" ]; then
            game="${process#/proc/}"
        fi
    done
}
cleanup() {
    if [ -n "$program" ] && [ -z "$game" ]; then find_game; fi
    if [ -n "$game" ]; then kill -KILL "$game" 2>/dev/null || true; fi
    rm -rf "$tmp"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Installs the game's component alone, so that a real install's install_manifest.txt stays.
install_game() {
    "$cmake" --install "$build" --component tessalume --prefix "$1" >"$tmp/install.log" 2>&1 ||
        fail "install into $1: $(cat "$tmp/install.log")"
}

# The width and height of a PNG, from its header.
png_size() {
    set -- $(od -An -tu1 -j16 -N8 "$1")
    echo "$(($1 << 24 | $2 << 16 | $3 << 8 | $4))x$(($5 << 24 | $6 << 16 | $7 << 8 | $8))"
}

# --- 1. The package's tree ---------------------------------------------------------------------
stage="$tmp/stage"
DESTDIR="$stage" install_game /usr
usr="$stage/usr"
[ "$(ls -A "$stage")" = usr ] || fail "the staged install leaves /usr: $(ls -A "$stage")"

sizes="16 22 32 48 64 128 256"
{
    echo "$bindir/tessalume"
    echo "$soundFolder/libtessalume_sound.so"
    echo "share/applications/$id.desktop"
    for n in $sizes; do echo "share/icons/hicolor/${n}x$n/apps/$id.png"; done
    echo "share/icons/hicolor/scalable/apps/$id.svg"
    echo share/doc/tessalume/changelog.gz
    echo share/doc/tessalume/copyright
    echo share/man/man6/tessalume.6.gz
    echo "share/metainfo/$id.metainfo.xml"
    echo share/tessalume/vorla.hlp
} | LC_ALL=C sort >"$tmp/expected"
(cd "$usr" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort) >"$tmp/installed"
diff -u "$tmp/expected" "$tmp/installed" >&2 || fail "the installed files differ from the list above"

[ -x "$usr/$bindir/tessalume" ] || fail "$bindir/tessalume is not executable"
# SDL and what it pulls in load with the sound module, after the window is up.
if ldd "$usr/$bindir/tessalume" | grep -q libSDL2; then fail "$bindir/tessalume links SDL2"; fi
ldd "$usr/$soundFolder/libtessalume_sound.so" | grep -q libSDL2 ||
    fail "the sound module does not link SDL2"
for n in $sizes; do
    icon="$usr/share/icons/hicolor/${n}x$n/apps/$id.png"
    [ "$(png_size "$icon")" = "${n}x$n" ] || fail "$icon is $(png_size "$icon")"
done
help="$source/resources/help/vorla.hlp"
cmp -s "$help" "$usr/share/tessalume/vorla.hlp" || fail "share/tessalume/vorla.hlp is not $help"
grep -q '^<svg[^>]*viewBox=' "$usr/share/icons/hicolor/scalable/apps/$id.svg" ||
    fail "the scalable icon is no SVG with a viewBox"
# The newest entry of the changelog is this version's.
gzip -dc "$usr/share/doc/tessalume/changelog.gz" | head -n 1 | grep -qF "tessalume ($version)" ||
    fail "changelog.gz does not begin with version $version"

# --version answers without a display, with the version and the licence.
version_text="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$usr/$bindir/tessalume" --version)" ||
    fail "tessalume --version failed"
printf '%s\n' "$version_text" | head -n 1 | grep -qxF "Tessalume $version" ||
    fail "tessalume --version: $version_text"
printf '%s\n' "$version_text" | grep -qF "GNU GPL version 3 or later" ||
    fail "tessalume --version names no licence: $version_text"
if [ -w /dev/full ] && "$usr/$bindir/tessalume" --version >/dev/full 2>/dev/null; then
    fail "tessalume --version into a full disk reports success"
fi

entry="$usr/share/applications/$id.desktop"
report="$(desktop-file-validate "$entry" 2>&1)" || fail "desktop-file-validate: $report"
[ -z "$report" ] || fail "desktop-file-validate: $report"
# The package's entry names the program where the package puts it, not where it was staged.
grep -qx "Exec=\"/usr/$bindir/tessalume\"" "$entry" || fail "$(grep ^Exec= "$entry")"

# validate-tree checks the metainfo and that the menu entry it launches is installed.
report="$(appstreamcli validate-tree --no-net "$usr" 2>&1)" || fail "appstreamcli: $report"
metainfo="$usr/share/metainfo/$id.metainfo.xml"
grep -qF "<project_license>GPL-3.0-or-later</project_license>" "$metainfo" ||
    fail "the metainfo names no licence of the game"
shot="$source/packaging/screenshots/tessalume-window.png"
grep -qF "width=\"$(png_size "$shot" | cut -dx -f1)\" height=\"$(png_size "$shot" | cut -dx -f2)\"" \
    "$metainfo" || fail "the metainfo's screenshot size is not $(png_size "$shot")"

for locale in C C.UTF-8; do
    LC_ALL="$locale" MANWIDTH=80 man --warnings=w -l "$usr/share/man/man6/tessalume.6.gz" \
        >"$tmp/man.txt" 2>"$tmp/man.err" || fail "man ($locale): $(cat "$tmp/man.err")"
    [ ! -s "$tmp/man.err" ] || fail "man ($locale) warns: $(cat "$tmp/man.err")"
    grep -q "^TESSALUME(6)" "$tmp/man.txt" || fail "man ($locale) shows no page: $(cat "$tmp/man.txt")"
done

# --- 2. A prefix of the player's choice, started from the menu ----------------------------------
prefix="$tmp/Tessalume \"\$games\`' here"
install_game "$prefix"
program="$prefix/$bindir/tessalume"
export XDG_CONFIG_HOME="$tmp/config" HOME="$tmp/home"
mkdir -p "$XDG_CONFIG_HOME" "$HOME"
gio launch "$prefix/share/applications/$id.desktop" >"$tmp/launch.log" 2>&1 ||
    fail "gio launch: $(cat "$tmp/launch.log")"

# The game writes its store as it starts.
store="$XDG_CONFIG_HOME/Varnholt/Tessalume/store.sqlite"
tries=0
while [ ! -f "$store" ]; do
    tries=$((tries + 1))
    [ "$tries" -le 100 ] || fail "the game wrote no store within 10 s ($store)"
    sleep 0.1
done
find_game
[ -n "$game" ] || fail "the game wrote its store but runs no more"
# Started, and still running half a second later.
sleep 0.5
kill -0 "$game" 2>/dev/null || fail "the game ended by itself after its start"
# Its first paint is done: the sound module comes next, from the prefix it was installed to.
module="$prefix/$soundFolder/libtessalume_sound.so"
tries=0
while ! grep -qF "$module" "/proc/$game/maps"; do
    tries=$((tries + 1))
    [ "$tries" -le 100 ] || fail "the game did not load $module within 10 s"
    sleep 0.1
done
kill -TERM "$game"
tries=0
while kill -0 "$game" 2>/dev/null; do
    tries=$((tries + 1))
    [ "$tries" -le 50 ] || fail "the game did not end on SIGTERM"
    sleep 0.1
done
game=""

# --- 3. A relative prefix: below the current folder, and the menu entry names it in full ------
(cd "$tmp" && install_game relative)
grep -qxF "Exec=\"$tmp/relative/$bindir/tessalume\"" "$tmp/relative/share/applications/$id.desktop" ||
    fail "relative prefix: $(grep ^Exec= "$tmp/relative/share/applications/$id.desktop")"

# --- 4. The Debian package that `make package` built, when lintian is there --------------------
package="$(ls "$build"/package/tessalume_*.deb 2>/dev/null || true)"
if [ -n "$package" ] && command -v lintian >/dev/null; then
    lintian -EviIL +pedantic --fail-on error,warning "$package" >"$tmp/lintian.log" 2>&1 ||
        fail "lintian: $(cat "$tmp/lintian.log")"
    echo "lintian: no error and no warning in $package"
else
    echo "lintian not run: no package built by make package, or no lintian"
fi
echo "installed, validated and started from $prefix"
