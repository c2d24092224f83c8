# SPDX-License-Identifier: GPL-3.0-or-later
# The two everyday commands: `make run` and `make test`.
BUILD      ?= build
# The Debian package's own build: no tests, the program in games/, Debian's hardening flags.
BUILD_PACKAGE ?= $(BUILD)/package
BUILD_ASAN ?= build-asan
BUILD_FUZZ ?= build-fuzz
# Seconds each fuzz target runs for in `make fuzz`.
FUZZ_SECONDS ?= 60
JOBS       ?= $(shell nproc)
PREFIX     ?= /usr/local
CMAKE_FLAGS ?=
# The makes that CMake starts inside ours keep quiet about the folders they enter.
MAKEFLAGS += --no-print-directory
CONFIGURE = cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null

.PHONY: all deps configure build run test test-asan bench fuzz fuzz-seeds resources screenshot install \
	uninstall package dist check-reproducible check-dist clean

all: build

deps:
	@scripts/install-deps

configure: deps
	@$(CONFIGURE)

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: configure
	@cmake --build $(BUILD) -j $(JOBS) --target tessalume
	./$(BUILD)/tessalume

# Tests never see the player's settings or display: offscreen Qt, silent SDL audio,
# and a throw-away config folder.
test: build
	@scripts/run-tests $(BUILD) $(JOBS)

test-asan: deps
	@cmake -S . -B $(BUILD_ASAN) -DTESSALUME_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null
	@cmake --build $(BUILD_ASAN) -j $(JOBS)
	@ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan-suppressions.txt:print_suppressions=0 \
		scripts/run-tests $(BUILD_ASAN) $(JOBS)

bench: configure
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)
	@scripts/run-bench $(BUILD)

# Builds the fuzz targets of tests/fuzz with clang, against a JPEG decoder built with the same
# coverage and sanitizer (scripts/build-fuzz-jpeg), and runs each for FUZZ_SECONDS. New inputs go
# to $(BUILD_FUZZ)/corpus; an input that crashes or hangs a target is written into the target's
# folder of tests/fuzz/corpus, where `make test` replays it from then on.
fuzz:
	@scripts/install-deps fuzz
	@mkdir -p $(BUILD_FUZZ)
	@jpeg="$$(JOBS=$(JOBS) scripts/build-fuzz-jpeg $(BUILD_FUZZ))" && \
		cmake -S . -B $(BUILD_FUZZ) -DTESSALUME_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ \
		-DCMAKE_BUILD_TYPE=RelWithDebInfo -DJPEG_INCLUDE_DIR="$$jpeg/include" \
		-DJPEG_LIBRARY="$$jpeg/lib/libjpeg.a" >/dev/null
	@cmake --build $(BUILD_FUZZ) -j $(JOBS) --target fuzz_jpeg fuzz_picture_file fuzz_store \
		fuzz_exact_buffer fuzz_kept_game
	@scripts/run-fuzz $(BUILD_FUZZ) $(FUZZ_SECONDS)

# Rewrites the seed corpus of the fuzz targets with our own generator.
fuzz-seeds: configure
	@cmake --build $(BUILD) -j $(JOBS) --target make_fuzz_seeds make_kept_game_seeds
	./$(BUILD)/tools/make_fuzz_seeds tests/fuzz/corpus
	./$(BUILD)/tests/fuzz/make_kept_game_seeds tests/fuzz/corpus/fuzz_kept_game

# Redraws every picture and sound in resources/ with our own generators.
resources: configure
	@cmake --build $(BUILD) -j $(JOBS) --target make_pictures make_sounds
	./$(BUILD)/tools/make_pictures resources/pictures $(BUILD)/contact_sheet.png \
		packaging/icons/example.varnholt.Tessalume.svg
	./$(BUILD)/tools/make_sounds resources/sounds

# Takes the screenshot of the metainfo anew, of the game's window.
screenshot: configure
	@cmake --build $(BUILD) -j $(JOBS) --target make_screenshot
	./$(BUILD)/tools/make_screenshot packaging/screenshots/tessalume-window.png

# Installs the game under PREFIX (DESTDIR=… stages it elsewhere, as packagers do); uninstall
# removes what the last install put there, below the same DESTDIR. Neither installs packages:
# a packager's build runs offline.
install:
	@$(CONFIGURE)
	@cmake --build $(BUILD) -j $(JOBS) --target game
	@scripts/install-game $(BUILD) "$(PREFIX)" $(BUILD)/installed.txt

uninstall:
	@scripts/uninstall-game $(BUILD)/installed.txt

# The Debian package $(BUILD_PACKAGE)/tessalume_<version>_<arch>.deb, checked by lintian when it
# is there.
package:
	@scripts/build-package $(BUILD_PACKAGE) $(JOBS)

# The source tarball $(BUILD)/tessalume-<version>.tar.gz: the tracked files of the last commit.
dist:
	@scripts/make-dist $(BUILD)

# Slow checks of their own, outside `make test`: two builds of the package from two clones give
# the same bytes; `make test` passes in the unpacked source tarball.
check-reproducible:
	@tests/install/check_reproducible.sh $(JOBS)

check-dist: dist
	@tests/install/check_dist.sh $(BUILD) $(JOBS)

clean:
	rm -rf $(BUILD) $(BUILD_ASAN) $(BUILD_FUZZ)
