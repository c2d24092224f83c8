#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The source tarball of `make dist`: it holds the tracked files of the last commit and nothing
# else (no build folder), carries the commit's time for reproducible builds, and `make test`
# passes in it, unpacked where no git knows it. Slow (a whole build), so it is
# `make check-dist`, not a part of `make test`.
# Usage: check_dist.sh BUILD_DIR JOBS
set -eu
build="$1"
jobs="${2:-4}"
tarball="$(ls "$build"/tessalume-*.tar.gz)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

top="$(basename "$tarball" .tar.gz)"
tar -tzf "$tarball" | grep -v '/$' | sed "s|^$top/||" | LC_ALL=C sort >"$tmp/packed"
git ls-files | LC_ALL=C sort >"$tmp/tracked"
diff -u "$tmp/tracked" "$tmp/packed" >&2 || fail "the tarball holds other files than git tracks"

tar -xzf "$tarball" -C "$tmp"
[ "$(cat "$tmp/$top/packaging/source_date_epoch")" = "$(git log -1 --format=%ct)" ] ||
    fail "packaging/source_date_epoch is not the commit's time: $(cat "$tmp/$top/packaging/source_date_epoch")"
echo "dist: make test in the unpacked $tarball"
(cd "$tmp/$top" && make test JOBS="$jobs") >"$tmp/test.log" 2>&1 ||
    fail "make test in the tarball: $(tail -n 40 "$tmp/test.log")"
tail -n 3 "$tmp/test.log"
