# Set-up, build, play and test on a fresh Debian 12 machine.
PACKAGES := cmake ninja-build g++ pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev \
            libsqlite3-dev libgtest-dev libgmock-dev libbenchmark-dev libfontconfig-dev fonts-ipafont-gothic
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
JOBS ?= $(shell nproc)

.PHONY: all setup build build-asan play test test-release test-asan bench install clean

all: build

# Installs only what is missing, so a second run costs one dpkg query.
setup:
	@missing=$$(for p in $(PACKAGES); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  $(SUDO) apt-get update && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y $$missing; \
	fi

build/release/build.ninja:
	cmake --preset release
build/asan/build.ninja:
	cmake --preset asan

build: setup build/release/build.ninja
	cmake --build --preset release -j $(JOBS)

build-asan: setup build/asan/build.ninja
	cmake --build --preset asan -j $(JOBS)

play: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "make play: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); run it in a desktop session or under xvfb-run." >&2; \
	  exit 1; \
	fi
	./build/release/cratebound

test-release: build
	ctest --preset release -j $(JOBS)

test-asan: build-asan
	ctest --preset asan -j $(JOBS)

test: test-release test-asan

bench: build
	@for b in build/release/bench/bench_*; do echo "== $$b"; $$b; done

install: build
	cmake --install build/release $(if $(PREFIX),--prefix $(PREFIX))

clean:
	rm -rf build
