# SPDX-FileCopyrightText: 2026 Quillmark developers
# SPDX-License-Identifier: MIT
#
# A thin layer over CMake for Debian (and Debian-like) machines: each target
# installs the packages it needs, where they are missing, then builds.
#   make run        the program, on the desktop this is run from
#   make test       the whole suite        (make test SANITIZE=1: with the sanitizers)
#   make lint       formatting, linters, the macOS compile, the workflows
#   make package    a Debian package, checked with lintian
#   make bench      start-up, memory and system-call figures
# On macOS, build with CMake as the README says; make run says so there.
JOBS ?= $(shell nproc 2>/dev/null || sysctl -n hw.ncpu 2>/dev/null || echo 2)
# Warnings fail the build in CI (WERROR=1, which .ci/run sets; or CI=true) and
# in make lint; elsewhere they are shown but do not stop it, so that a newer
# compiler than CI's does not keep a newcomer from running the program.
WERROR ?= $(if $(filter true 1,$(CI)),1,0)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	-DCMAKE_COMPILE_WARNING_AS_ERROR=$(if $(filter 1,$(WERROR)),ON,OFF)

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

# The display first: without one there is nothing to show, so nothing is
# installed or built.
run:
	@if [ "$$(uname)" = Darwin ]; then \
		echo "make run: on macOS, build the application with CMake and Qt for macOS, as the"; \
		echo "README's \"Building on a Mac\" says, then open it: open build/Quillmark.app"; \
		exit 1; \
	fi
	@if [ -z "$${DISPLAY:-}" ] && [ -z "$${WAYLAND_DISPLAY:-}" ]; then \
		echo "make run: there is no display here (neither DISPLAY nor WAYLAND_DISPLAY is set);"; \
		echo "nothing was installed or built. Run it from a terminal in a desktop session."; \
		exit 1; \
	fi
	$(MAKE) build
	$(BUILD)/quillmark

test:
	./scripts/install-deps build test
	$(MAKE) build CMAKE_FLAGS="$(CMAKE_FLAGS) -DBUILD_TESTING=ON"
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# Formatting, shell scripts, Qt idioms, the macOS compile and the workflows.
# Every C++ file, the tests' among them, is checked.
lint:
	./scripts/install-deps build test lint
	$(MAKE) build CMAKE_FLAGS="$(CMAKE_FLAGS) -DBUILD_TESTING=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON"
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
	cmake --build $(BUILD) -j $(JOBS) --target bare_window client_check
	./tests/private-desktop --no-wm /usr/bin/python3 bench/startup.py $(BUILD)/quillmark $(BUILD)/bench/bare_window
	$(BUILD)/bench/client_check 300
	./tests/private-desktop /usr/bin/python3 bench/syscalls.py $(BUILD)/quillmark

clean:
	rm -rf build build-sanitize build-debian* build-sanitize-debian*
