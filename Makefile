# The two everyday commands are `make run` and `make test`; both install what is missing first.
BUILD          ?= build
SANITIZE_BUILD ?= build-sanitize
BENCH_BUILD    ?= build-bench
PACKAGE_BUILD  ?= build-package
PREFIX         ?= /usr/local
GENERATOR      := -G Ninja
CTEST_FLAGS    := --output-on-failure --timeout 600 -j $(shell nproc)

.PHONY: all deps build run test bench sanitize preview install uninstall package clean

# `make` alone builds the game, ready for `sudo make install`.
all: build

deps:
	@scripts/install-deps

build: deps
	cmake -S . -B $(BUILD) $(GENERATOR) -DTUBIX_WERROR=ON
	cmake --build $(BUILD)

run: build
	./$(BUILD)/tubix

test: build
	cd $(BUILD) && ctest $(CTEST_FLAGS)

sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DTUBIX_SANITIZE=ON
	cmake --build $(SANITIZE_BUILD)
	cd $(SANITIZE_BUILD) && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 ctest $(CTEST_FLAGS) -LE 'e2e|package'

bench: deps
	cmake -S . -B $(BENCH_BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=Release -DTUBIX_TESTS=OFF -DTUBIX_BENCH=ON
	cmake --build $(BENCH_BUILD)
	$(BENCH_BUILD)/bench/tubix_bench
	$(BENCH_BUILD)/bench/tubix_startup_bench $(BENCH_BUILD)/tubix $(BENCH_BUILD)/bench/tubix_floor_window
	$(BENCH_BUILD)/bench/tubix_clock_bench $(BENCH_BUILD)/tubix $(BENCH_BUILD)/bench/tubix_floor_window
	$(BENCH_BUILD)/bench/tubix_bigboard_bench $(BENCH_BUILD)/tubix $(BENCH_BUILD)/bench/tubix_floor_window

# Draws the preview sheets of the built-in artwork into preview/ to judge it by, one for each
# scale the artwork is drawn at.
preview: deps
	cmake -S . -B $(BUILD) $(GENERATOR) -DTUBIX_WERROR=ON
	cmake --build $(BUILD) --target tubix_artwork_tool
	mkdir -p preview
	./$(BUILD)/tools/tubix_artwork --preview preview/tilesets.png
	./$(BUILD)/tools/tubix_artwork --preview preview/tilesets@2x.png --preview-scale 2
	./$(BUILD)/tools/tubix_artwork --preview preview/tilesets@3x.png --preview-scale 3

# Installs the game below PREFIX (default /usr/local), or below DESTDIR/PREFIX when DESTDIR is
# given: the program, its sound module, menu entry, metainfo, icons and man page. It installs
# what `make` built, and run by root in another user's checkout it builds nothing, so that no
# file of root's lands there (scripts/install-game).
install:
	DESTDIR="$(DESTDIR)" scripts/install-game $(BUILD) "$(PREFIX)"

# Removes what the last `make install` put in place; give it the same DESTDIR, since the list
# of installed files leaves DESTDIR out.
uninstall:
	sed 's|^|$(DESTDIR)|' $(BUILD)/install_manifest.txt | xargs -r -d '\n' rm -f --

# The Debian package, in $(PACKAGE_BUILD)/tubix_<version>_<architecture>.deb.
package: deps
	scripts/build-package $(PACKAGE_BUILD)

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(BENCH_BUILD) $(PACKAGE_BUILD)
