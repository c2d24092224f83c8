#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# `make install` and `make uninstall` (scripts/install-game and scripts/uninstall-game) in
# throw-away folders: an uninstall leaves every folder as it was before its install, whatever
# lay there (a live install of the same prefix, the files and folders of others, the player's
# own file inside the game's folder), and a DESTDIR install is removed below that DESTDIR only.
# Usage: check_uninstall.sh BUILD_DIR SOURCE_DIR
set -eu
build="$1"
source="$2"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
# The folders installed into, and apart from them the records and the listings of this test.
world="$tmp/world"
work="$tmp/work"
mkdir "$world" "$work"
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
install_game() { # RECORD PREFIX [DESTDIR]
    if [ $# -gt 2 ]; then export DESTDIR="$3"; else unset DESTDIR; fi
    "$source/scripts/install-game" "$build" "$2" "$1" >"$work/install.log" 2>&1 ||
        fail "install: $(cat "$work/install.log")"
}
uninstall_game() { # RECORD
    "$source/scripts/uninstall-game" "$1" >"$work/uninstall.log" 2>&1 ||
        fail "uninstall: $(cat "$work/uninstall.log")"
}
# Every file and folder below a folder, with the contents of the files.
tree() {
    (cd "$1" && find . -printf '%y %p\n' -type f -exec md5sum {} + | LC_ALL=C sort)
}
same_tree() { # LABEL BEFORE AFTER
    diff -u "$2" "$3" >&2 || fail "$1: the folders differ from before the install"
}

# The live system: the game installed under the prefix, then the same prefix staged elsewhere.
live="$world/live system"
install_game "$work/live.record" "$live"
tree "$world" >"$work/before"
install_game "$work/staged.record" "$live" "$world/stage"
[ -n "$(find "$world/stage" -name tessalume -type f)" ] ||
    fail "the staged install put no program below $world/stage"
unset DESTDIR
uninstall_game "$work/staged.record"
[ ! -e "$world/stage" ] || fail "the staged folders the install made are left: $(find "$world/stage")"
tree "$world" >"$work/after"
same_tree "staged uninstall, live install beside it" "$work/before" "$work/after"

# Folders that were there stay, with whatever lay in them; installed twice, removed once.
root="$world/root"
mkdir -p "$root/usr/share/applications" "$root/usr/share/icons/hicolor"
echo "[Desktop Entry]" >"$root/usr/share/applications/other.desktop"
tree "$root" >"$work/before"
install_game "$work/root.record" /usr "$root"
install_game "$work/root.record" /usr "$root"
uninstall_game "$work/root.record"
[ ! -e "$work/root.record" ] || fail "the record is left after the uninstall"
tree "$root" >"$work/after"
same_tree "installed twice into existing folders" "$work/before" "$work/after"

# The player's own file in a folder of the game keeps that folder and those above it.
install_game "$work/root.record" /usr "$root"
echo "mine" >"$root/usr/share/tessalume/notes.txt"
uninstall_game "$work/root.record"
[ "$(find "$root/usr/share/tessalume" ! -type d)" = "$root/usr/share/tessalume/notes.txt" ] ||
    fail "the game's folder holds other files than the player's: $(find "$root/usr/share/tessalume")"
rm -r "$root/usr/share/tessalume"

# A DESTDIR named at the uninstall that is not the install's is refused, and nothing removed.
install_game "$work/root.record" /usr "$root"
tree "$root" >"$work/installed"
if DESTDIR="$world/elsewhere" "$source/scripts/uninstall-game" "$work/root.record" 2>"$work/refused"; then
    fail "an uninstall with another DESTDIR went ahead"
fi
grep -q "DESTDIR" "$work/refused" || fail "the refusal does not name DESTDIR: $(cat "$work/refused")"
tree "$root" >"$work/after"
same_tree "refused uninstall" "$work/installed" "$work/after"
DESTDIR="$root" uninstall_game "$work/root.record"
tree "$root" >"$work/after"
same_tree "uninstall with the install's DESTDIR" "$work/before" "$work/after"

# A relative DESTDIR is taken from the current folder, at the install and at the uninstall.
(cd "$world" && install_game "$work/relative.record" /usr relative-stage)
[ -n "$(find "$world/relative-stage" -name tessalume -type f)" ] ||
    fail "the relative DESTDIR holds no program"
(cd "$world" && DESTDIR=relative-stage uninstall_game "$work/relative.record")
[ ! -e "$world/relative-stage" ] || fail "the relative DESTDIR is left: $(find "$world/relative-stage")"
echo "installed and uninstalled: every folder as before"
