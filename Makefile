# Plorvane Pro: build, demo and test entry points.
BUILD      := build/dev
ASAN_BUILD := build/asan
FUZZ_BUILD := build/fuzz
CLI        := $(BUILD)/cli/plorvane-cli
JOBS       ?= $(shell nproc)
PREFIX     ?= /usr/local
PACKAGES   := out/package

.PHONY: all deps build demo test asan fuzz fuzz-seeds fuzz-smoke run screenshots bench format clean install package lintian

all: build

deps:
	@bash scripts/install-deps

build: deps
	@cmake --preset dev >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

demo: build
	@rm -rf out/demo && mkdir -p out/demo
	$(CLI) convert -o out/demo samples/*.jpg samples/*.png samples/*.bmp
	@echo
	$(CLI) analyze out/demo/logo.ico

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

run: build
	$(BUILD)/app/plorvane

# The programs, their data, desktop entry, icons and manual pages below PREFIX (DESTDIR is honoured).
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)" --strip

# The Debian package, in out/package/.
package: build
	@rm -rf $(PACKAGES) && mkdir -p $(PACKAGES)
	cd $(BUILD) && cpack -G DEB -B $(CURDIR)/$(PACKAGES) >/dev/null
	@rm -rf $(PACKAGES)/_CPack_Packages
	@ls $(PACKAGES)/plorvane_*.deb

# The package as Debian's checker sees it: any error fails.
lintian: package
	lintian --fail-on error --info $(PACKAGES)/plorvane_*.deb

screenshots: build
	bash scripts/screenshots $(BUILD)/app/plorvane

asan: deps
	@cmake --preset ci >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	LSAN_OPTIONS=suppressions=$(CURDIR)/fuzz/lsan-suppressions.txt ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS) -LE gui

fuzz: deps
	@cmake --preset fuzz >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS)

fuzz-seeds: fuzz
	bash scripts/run-fuzzers seeds

fuzz-smoke: fuzz
	bash scripts/run-fuzzers smoke 20

clean:
	rm -rf build out

bench: build
	bench/compare_tools.py $(CLI)

.PHONY: bench-resample
bench-resample: deps
	@cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DPLORVANE_BENCH=ON -DPLORVANE_TESTS=OFF -DPLORVANE_GUI=OFF >/dev/null
	@cmake --build build/bench --target resample_bench -j $(JOBS)
	build/bench/bench/resample_bench

.PHONY: bench-drawing
bench-drawing: deps
	@cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DPLORVANE_BENCH=ON -DPLORVANE_TESTS=OFF -DPLORVANE_GUI=OFF >/dev/null
	@cmake --build build/bench --target drawing_child_bench -j $(JOBS)
	build/bench/bench/drawing_child_bench

.PHONY: bench-gap
bench-gap: deps
	@cmake -S . -B build/bench-gui -G Ninja -DCMAKE_BUILD_TYPE=Release -DPLORVANE_BENCH=ON -DPLORVANE_TESTS=OFF -DPLORVANE_GUI=ON >/dev/null
	@cmake --build build/bench-gui --target event_loop_gap_bench -j $(JOBS)
	QT_QPA_PLATFORM=offscreen build/bench-gui/bench/event_loop_gap_bench

# The window's run with one job and with two over the benchmark corpus (bench/compare_tools.py makes it).
.PHONY: bench-gui
bench-gui: deps
	@cmake -S . -B build/bench-gui -G Ninja -DCMAKE_BUILD_TYPE=Release -DPLORVANE_BENCH=ON -DPLORVANE_TESTS=OFF -DPLORVANE_GUI=ON >/dev/null
	@cmake --build build/bench-gui --target gui_run_bench -j $(JOBS)
	QT_QPA_PLATFORM=offscreen build/bench-gui/bench/gui_run_bench

.PHONY: bench-folder
bench-folder: deps
	@cmake -S . -B build/bench-gui -G Ninja -DCMAKE_BUILD_TYPE=Release -DPLORVANE_BENCH=ON -DPLORVANE_TESTS=OFF -DPLORVANE_GUI=ON >/dev/null
	@cmake --build build/bench-gui --target folder_walk_bench -j $(JOBS)
	QT_QPA_PLATFORM=offscreen build/bench-gui/bench/folder_walk_bench

.PHONY: bench-analyzer
bench-analyzer: deps
	@cmake -S . -B build/bench-gui -G Ninja -DCMAKE_BUILD_TYPE=Release -DPLORVANE_BENCH=ON -DPLORVANE_TESTS=OFF -DPLORVANE_GUI=ON >/dev/null
	@cmake --build build/bench-gui --target analyzer_load_bench -j $(JOBS)
	QT_QPA_PLATFORM=offscreen build/bench-gui/bench/analyzer_load_bench

# Windows: cross-built with mingw-w64 (libraries from scripts/windows-deps, kept in
# $(PLORVANE_WINDOWS_DEPS), by default ~/.cache/plorvane-windows), tested under Wine.
# WINDOWS_GUI=OFF leaves out the desktop program (and Qt, the longest library build);
# WINDOWS_UPDATE=OFF leaves out the update service (and the libraries only it needs).
WINDOWS_BUILD := build/windows
WINDOWS_GUI ?= ON
WINDOWS_UPDATE ?= ON
WINDOWS_LIBRARIES := fmt libpng jpeg tiff googletest \
  $(if $(filter ON,$(WINDOWS_UPDATE)),cpp-httplib xz bzip2 libsodium curl) $(if $(filter ON,$(WINDOWS_GUI)),qtbase)

.PHONY: windows-deps windows test-windows
windows-deps:
	@nice -n 15 bash scripts/windows-deps $(WINDOWS_LIBRARIES)

windows: windows-deps
	@cmake -S . -B $(WINDOWS_BUILD) -G Ninja -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/mingw-w64-x86_64.cmake \
	  -DCMAKE_BUILD_TYPE=Release -DPLORVANE_GUI=$(WINDOWS_GUI) -DPLORVANE_UPDATE=$(WINDOWS_UPDATE) >/dev/null
	@cmake --build $(WINDOWS_BUILD) -j $(JOBS)
	@bash scripts/gather-windows $(WINDOWS_BUILD) out/windows

# The engine, command-line and update tests under Wine, and with the desktop program its smoke
# test under Wine and Xvfb.
test-windows: windows
	@bash scripts/wine-run --background
	ctest --test-dir $(WINDOWS_BUILD) --output-on-failure -j $(JOBS)
	$(if $(filter ON,$(WINDOWS_GUI)),bash tests/windows/desktop_smoke.sh out/windows/plorvane-pro)
	$(if $(filter ON,$(WINDOWS_GUI)),bash tests/windows/desktop_update.sh out/windows/plorvane-pro)
