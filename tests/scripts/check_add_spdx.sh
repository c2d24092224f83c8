#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/add-spdx on a small tree of its own (no git there, as in an unpacked tarball): --check
# names each source file without its line and fails; adding puts the line in its place by the
# file's kind, keeps the executable bit, leaves data and build folders alone, and a second run
# changes nothing. The script runs from the tree, as it does in ours: it changes itself too.
# Usage: check_add_spdx.sh SOURCE_DIR
set -eu
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
tree="$tmp/tree"
report="$tmp/report"
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
gpl="SPDX-License-Identifier: GPL-3.0-or-later"
mkdir -p "$tree/core" "$tree/scripts" "$tree/packaging" "$tree/build/core" "$tree/resources"
printf '#pragma once\n' >"$tree/core/board.h"
printf '#!/bin/sh\necho hello\n' >"$tree/scripts/hello"
chmod +x "$tree/scripts/hello"
printf '<?xml version="1.0"?>\n<component/>\n' >"$tree/packaging/x.metainfo.xml.in"
printf '.TH X 6\n' >"$tree/packaging/x.6.in"
printf 'project(x)\n' >"$tree/CMakeLists.txt"
printf 'strings\n' >"$tree/resources/BLOCK0.txt"
: >"$tree/build/CMakeCache.txt"
printf 'int x;\n' >"$tree/build/core/generated.cpp"
script="$tree/scripts/add-spdx"
sed '2{/^# SPDX-License-Identifier: /d;}' "$1/scripts/add-spdx" >"$script"
chmod +x "$script"

if "$script" --check "$tree" >"$report"; then fail "--check passed on files without the line"; fi
for file in core/board.h scripts/hello scripts/add-spdx packaging/x.metainfo.xml.in packaging/x.6.in \
    CMakeLists.txt; do
    grep -q ": $file\$" "$report" || fail "--check does not name $file: $(cat "$report")"
done
if grep -q -e BLOCK0 -e generated "$report"; then fail "--check names data or a build: $(cat "$report")"; fi

"$script" "$tree" || fail "adding the lines failed"
[ "$(sed -n 1p "$tree/core/board.h")" = "// $gpl" ] || fail "core/board.h: $(head -n 2 "$tree/core/board.h")"
[ "$(sed -n 2p "$tree/core/board.h")" = "#pragma once" ] || fail "core/board.h lost its first line"
[ "$(sed -n 1p "$tree/scripts/hello")" = "#!/bin/sh" ] || fail "scripts/hello lost its #! line"
[ "$(sed -n 2p "$tree/scripts/hello")" = "# $gpl" ] || fail "scripts/hello: $(head -n 3 "$tree/scripts/hello")"
[ -x "$tree/scripts/hello" ] || fail "scripts/hello is no longer executable"
[ "$(sed -n 2p "$tree/packaging/x.metainfo.xml.in")" = "<!-- SPDX-License-Identifier: CC0-1.0 -->" ] ||
    fail "the metainfo: $(head -n 3 "$tree/packaging/x.metainfo.xml.in")"
[ "$(sed -n 1p "$tree/packaging/x.6.in")" = ".\\\" $gpl" ] || fail "the man page: $(head -n 2 "$tree/packaging/x.6.in")"
[ "$(cat "$tree/resources/BLOCK0.txt")" = strings ] || fail "a string table was changed"
[ "$(cat "$tree/build/core/generated.cpp")" = "int x;" ] || fail "a file of a build folder was changed"

sums="$(cd "$tree" && find . -type f -exec md5sum {} + | sort)"
"$script" "$tree" || fail "the second run failed"
[ "$(cd "$tree" && find . -type f -exec md5sum {} + | sort)" = "$sums" ] || fail "the second run changed files"
"$script" --check "$tree" || fail "--check fails after the lines were added"
echo "add-spdx: lines added in place, once"
