# SPDX-License-Identifier: GPL-3.0-or-later
# The one entry point: `make run` builds and starts the program, `make test`
# builds and runs every test. Both first install any missing Debian package.

BUILD ?= build
BENCH_SECONDS ?= 180
SAN_BUILD ?= build-asan
DEB_BUILD ?= build-deb
JOBS ?= $(shell nproc)
SUDO := $(shell [ "$$(id -u)" -eq 0 ] || echo sudo)

# The program: compiler, CMake, Qt Widgets (with its X11 platform plugin),
# Qt Charts for the run record's plots, Qt's Linguist tools (lrelease
# compiles the translations into the program) and Qt's own translations
# (its dialogs' buttons and key names in the user's language); the X client
# library the window asks for attention with. Fonts: Liberation Sans stands
# in for Arial.
RUN_PACKAGES := g++ make cmake pkg-config qt6-base-dev qt6-charts-dev qt6-qpa-plugins qt6-tools-dev \
                qt6-l10n-tools qt6-translations-l10n libxcb1-dev fonts-liberation2

# The tests: the test libraries; a virtual X server, xdotool to find the
# window, ImageMagick to photograph it, xcb to close it, the desktop-file and
# AppStream validators; a session bus, the accessibility bus and pyatspi to
# read it as a screen reader does, xprop and xwininfo to read the window's
# properties; dbus-x11, which desktops have and with which a program that
# connects to no announced bus launches one. The window where users meet it:
# openbox, a window manager that frames it; weston, a Wayland compositor,
# with Qt's Wayland platform; tesseract to read the status line off a
# screenshot of the screen; Adwaita, a third style for the panel's looks.
TEST_PACKAGES := libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool imagemagick \
                 desktop-file-utils appstream \
                 at-spi2-core dbus-daemon dbus-bin dbus-x11 python3-pyatspi x11-utils man-db \
                 openbox weston qt6-wayland tesseract-ocr adwaita-qt6

# The benchmarks also need the X Damage extension's client library; the
# package, dpkg-shlibdeps to find its dependencies, and the test command
# lintian to judge it and clang-format to check the layout of the code.
BENCH_PACKAGES := libxcb-damage0-dev
DEB_PACKAGES := dpkg-dev
CHECK_PACKAGES := $(DEB_PACKAGES) lintian clang-format

.PHONY: run test bench deb deps build

deps:
	@missing=$$(for p in $(RUN_PACKAGES) $(EXTRA_PACKAGES); do \
	    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	    echo "Installing:" $$missing; \
	    $(SUDO) apt-get update -qq && \
	    DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq $$missing; \
	fi

# CMAKE_FLAGS: more options for the build in $(BUILD).
build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

# Only what the program needs: no test tools, no tests built.
run: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF
	cmake --build $(BUILD) -j $(JOBS) --target tolvane-simulator
	$(BUILD)/panel/tolvane-simulator

# The whole suite again under AddressSanitizer (leak checking on) and
# UndefinedBehaviorSanitizer; any report fails the run.
SANITIZE := -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
SAN_ENV := ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1 \
           UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
           LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0

# Warnings are errors here. After the suite and its sanitizer run: the code's
# layout, and the Debian package as lintian judges it.
test:
	$(MAKE) build EXTRA_PACKAGES="$(TEST_PACKAGES) $(CHECK_PACKAGES)" CMAKE_FLAGS="-DTOLVANE_WERROR=ON -DBUILD_TESTING=ON"
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	cmake -S . -B $(SAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DTOLVANE_WERROR=ON -DCMAKE_CXX_FLAGS="$(SANITIZE)" \
	      -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE)"
	cmake --build $(SAN_BUILD) -j $(JOBS)
	$(SAN_ENV) ctest --test-dir $(SAN_BUILD) --output-on-failure -j $(JOBS)
	git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror
	@echo "clang-format: every file as laid out"
	$(MAKE) deb
	lintian --fail-on error,warning --info $(DEB_BUILD)/tolvane-simulator_*.deb
	@echo "lintian: no errors, no warnings"
	dpkg-deb --field $(DEB_BUILD)/tolvane-simulator_*.deb Recommends | grep -qx 'qt6-wayland, qt6-translations-l10n'
	@echo "the package recommends qt6-wayland and Qt's translations"

bench:
	$(MAKE) deps EXTRA_PACKAGES="$(TEST_PACKAGES) $(BENCH_PACKAGES)"
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLVANE_BUILD_BENCH=ON
	cmake --build $(BUILD) -j $(JOBS)
	bench/run.sh $(BUILD) $(BENCH_SECONDS)

# A Debian package in build-deb/, built without the tests and installed for
# /usr: apt-get install ./build-deb/tolvane-simulator_*.deb
deb:
	$(MAKE) deps EXTRA_PACKAGES="$(DEB_PACKAGES)"
	cmake -S . -B $(DEB_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr -DBUILD_TESTING=OFF
	cmake --build $(DEB_BUILD) -j $(JOBS)
	rm -f $(DEB_BUILD)/tolvane-simulator_*.deb
	cd $(DEB_BUILD) && cpack -G DEB
