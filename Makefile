# SPDX-FileCopyrightText: 2026 Quillmark developers
# SPDX-License-Identifier: MIT
#
# A thin layer over CMake: set-up, build, run and test in one word each.
#   make run | make test | make test SANITIZE=1 | make lint | make package | make bench
JOBS ?= $(shell nproc 2>/dev/null || sysctl -n hw.ncpu 2>/dev/null || echo 2)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR=ON

# scripts/in-debian sets a suffix, so that another release's builds sit
# beside this machine's.
ifeq ($(SANITIZE),1)
BUILD ?= build-sanitize$(BUILD_SUFFIX)
CMAKE_FLAGS += -DQUILLMARK_SANITIZE=ON
else
BUILD ?= build$(BUILD_SUFFIX)
endif

.PHONY: all build run test lint package bench clean

all: build

build:
	./scripts/install-deps build
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@if [ -z "$${DISPLAY:-}" ] && [ -z "$${WAYLAND_DISPLAY:-}" ]; then \
		echo "make run: there is no display here (neither DISPLAY nor WAYLAND_DISPLAY is set)."; \
		echo "Run it from a desktop session; the program is built in $(BUILD)/."; \
		exit 1; \
	fi
	$(BUILD)/quillmark

test:
	./scripts/install-deps build test
	$(MAKE) build CMAKE_FLAGS="$(CMAKE_FLAGS) -DBUILD_TESTING=ON"
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# Formatting, shell scripts, Qt idioms, the macOS compile and the workflows.
# Every C++ file, the tests' among them, is checked.
lint:
	./scripts/install-deps build test lint
	$(MAKE) build CMAKE_FLAGS="$(CMAKE_FLAGS) -DBUILD_TESTING=ON"
	./lint/run $(BUILD)

# A Debian package here, checked by Debian's own checker; a disk image on macOS.
package:
	./scripts/install-deps build package
	$(MAKE) build
	rm -f $(BUILD)/*.deb
	cd $(BUILD) && cpack
	if [ "$$(uname)" = Linux ]; then ./packaging/lintian-check $(BUILD)/*.deb; fi

bench:
	./scripts/install-deps build test bench
	$(MAKE) build
	./tests/private-desktop --no-wm /usr/bin/python3 bench/startup.py $(BUILD)/quillmark $(BUILD)/bench/bare_window
	$(BUILD)/bench/client_check 300
	./tests/private-desktop /usr/bin/python3 bench/syscalls.py $(BUILD)/quillmark

clean:
	rm -rf build build-sanitize build-debian* build-sanitize-debian*
