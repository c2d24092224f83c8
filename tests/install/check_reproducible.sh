#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Two clones of the last commit at two paths of different length, the second one's files with
# another time stamp, each building the Debian package with `make package` and SOURCE_DATE_EPOCH
# unset (the build takes the commit's time): the program, the sound module and the package must
# be the same bytes. Slow (two builds), so it is `make check-reproducible`, not a part of
# `make test`. Changes not committed are not in the clones.
# Usage: check_reproducible.sh JOBS
set -eu
jobs="${1:-4}"
source="$(cd "$(dirname "$0")/../.." && pwd)"
commit="$(git -C "$source" rev-parse HEAD)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
unset SOURCE_DATE_EPOCH
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

first="$tmp/a/tessalume"
second="$tmp/b/a-longer-path-for-the-second-build/tessalume"
for clone in "$first" "$second"; do
    git clone -q --no-local --no-checkout "$source" "$clone"
    git -C "$clone" checkout -q "$commit"
done
# As if checked out on another day.
find "$second" -path "$second/.git" -prune -o -exec touch -h -d '2001-02-03 04:05:06' {} +

for clone in "$first" "$second"; do
    echo "reproducible: building the package in $clone"
    (cd "$clone" && make package JOBS="$jobs") >"$clone.log" 2>&1 ||
        fail "make package in $clone: $(tail -n 30 "$clone.log")"
done

# The files to compare, as they lie in the first build (not the copies CPack packed).
package="$first/build/package"
module="$(cd "$package" && find . -path ./_CPack_Packages -prune -o -name libtessalume_sound.so -print)"
deb="$(cd "$package" && ls tessalume_*.deb)"
differ=""
for file in tessalume "$module" "$deb"; do
    if cmp -s "$package/$file" "$second/build/package/$file"; then
        echo "reproducible: $file is the same ($(md5sum <"$package/$file" | cut -d' ' -f1))"
    else
        echo "reproducible: $file differs" >&2
        differ="$differ $file"
    fi
done
[ -z "$differ" ] || fail "the two builds differ in$differ"
echo "reproducible: two builds of $commit give the same program, sound module and package"
