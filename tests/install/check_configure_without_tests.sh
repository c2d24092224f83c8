#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# A packager's build with -DBUILD_TESTING=OFF asks for none of the test tools: configured with
# GoogleTest, Google Benchmark and Qt Test forbidden to CMake, as if they were not installed, it
# still configures, and it offers no test.
# Usage: check_configure_without_tests.sh CMAKE SOURCE_DIR
set -eu
cmake="$1"
source="$2"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
"$cmake" -S "$source" -B "$tmp" -DBUILD_TESTING=OFF -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
    -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Test=ON \
    >"$tmp/configure.log" 2>&1 ||
    fail "configuring without the test tools failed: $(tail -n 20 "$tmp/configure.log")"
if grep -E '^(GTest|benchmark|Qt6Test)_DIR:PATH=[^-]' "$tmp/CMakeCache.txt"; then
    fail "a test tool was looked up"
fi
[ ! -f "$tmp/CTestTestfile.cmake" ] || fail "the build offers tests: $tmp/CTestTestfile.cmake"
echo "configured without GoogleTest, Benchmark and Qt Test"
