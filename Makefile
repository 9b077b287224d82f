# The one entry point: `make run` builds and starts the program, `make test`
# builds and runs every test. Both first install any missing Debian package.

BUILD ?= build
SAN_BUILD ?= build-asan
JOBS ?= $(shell nproc)
SUDO := $(shell [ "$$(id -u)" -eq 0 ] || echo sudo)

# Build: compiler, CMake, Qt Widgets (with its X11 platform plugin) and the test
# libraries. Tests: a virtual X server, xdotool to find the window, ImageMagick
# to photograph it, xcb to close it, the desktop-file and AppStream validators;
# a session bus, the accessibility bus and pyatspi to read it as a screen
# reader does, xprop to read the window's properties; dbus-x11, which desktops
# have and with which a program that connects to no announced bus launches one.
# Fonts: Liberation Sans stands in for Arial.
PACKAGES := g++ make cmake pkg-config qt6-base-dev qt6-qpa-plugins libgtest-dev libgmock-dev \
            libbenchmark-dev libxcb1-dev xvfb xauth xdotool imagemagick fonts-liberation2 \
            desktop-file-utils appstream \
            at-spi2-core dbus-daemon dbus-bin dbus-x11 python3-pyatspi x11-utils

# The benchmarks also need the X Damage extension's client library; the
# package, dpkg-shlibdeps to find its dependencies.
BENCH_PACKAGES := libxcb-damage0-dev
DEB_PACKAGES := dpkg-dev

.PHONY: run test bench deb deps build

deps:
	@missing=$$(for p in $(PACKAGES) $(EXTRA_PACKAGES); do \
	    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	    echo "Installing:" $$missing; \
	    $(SUDO) apt-get update -qq && \
	    DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq $$missing; \
	fi

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/panel/tolvane-simulator

# The whole suite again under AddressSanitizer (leak checking on) and
# UndefinedBehaviorSanitizer; any report fails the run.
SANITIZE := -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
SAN_ENV := ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1 \
           UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
           LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	cmake -S . -B $(SAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS="$(SANITIZE)" \
	      -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE)"
	cmake --build $(SAN_BUILD) -j $(JOBS)
	$(SAN_ENV) ctest --test-dir $(SAN_BUILD) --output-on-failure -j $(JOBS)

bench:
	$(MAKE) deps EXTRA_PACKAGES="$(BENCH_PACKAGES)"
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLVANE_BUILD_BENCH=ON
	cmake --build $(BUILD) -j $(JOBS)
	bench/run.sh $(BUILD)

# A Debian package in build/, installed for /usr: apt-get install ./build/tolvane-simulator_*.deb
deb:
	$(MAKE) deps EXTRA_PACKAGES="$(DEB_PACKAGES)"
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && cpack -G DEB
