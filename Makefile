# SPDX-FileCopyrightText: 2026 Quillmark developers
# SPDX-License-Identifier: MIT
#
# A thin layer over CMake for Debian (and Debian-like) machines: each target
# installs the packages it needs, where they are missing, then builds.
# make help lists the targets and the variables. On macOS, build with CMake
# as docs/building-macos.md says; every target that builds says so there.
JOBS ?= $(shell nproc 2>/dev/null || sysctl -n hw.ncpu 2>/dev/null || echo 2)
# Warnings fail the build in CI (WERROR=1, which .ci/run sets; or CI=true) and
# in make lint; elsewhere they are shown but do not stop it, so that a newer
# compiler than CI's does not keep a newcomer from running the program.
WERROR ?= $(if $(filter true 1,$(CI)),1,0)
# Said every time, so that a build tree make test configured with the tests
# does not build them again for make run or make package.
TESTING ?= OFF
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	-DCMAKE_COMPILE_WARNING_AS_ERROR=$(if $(filter 1,$(WERROR)),ON,OFF)

# tools/debian/in-debian sets a suffix, so that another release's builds sit
# beside this machine's.
ifeq ($(SANITIZE),1)
BUILD ?= build-sanitize$(BUILD_SUFFIX)
CMAKE_FLAGS += -DQUILLMARK_SANITIZE=ON
else
BUILD ?= build$(BUILD_SUFFIX)
endif

.PHONY: all help build run test test-tools lint package bench clean

# The Makefile is Debian's: on macOS the targets only point to the Mac's own
# build, before anything is installed or built.
define not_on_macos
	@if [ "$$(uname)" = Darwin ]; then \
		echo "make $@: on macOS, build and test with CMake and Qt for macOS, as"; \
		echo "docs/building-macos.md says; this Makefile is for Debian."; \
		exit 1; \
	fi
endef

all: build

help:
	@echo "Targets (each installs the Debian packages it needs, where they are missing):"
	@echo "  make run          build the program and start it on this desktop"
	@echo "  make test         build the program and its tests, and run them all"
	@echo "  make test-tools   the release scripts' tests, with this bash and macOS's bash 3.2.57;"
	@echo "                    install-deps' and run-and-exit's, with this bash"
	@echo "  make lint         formatting, linters, the translations and languages, the macOS compile"
	@echo "                    (all C++ but tests/screenreader.cpp, which needs Apple's SDK), the workflows"
	@echo "  make package      a Debian package in the build folder, checked with lintian"
	@echo "  make bench        start-up, memory and system-call figures"
	@echo "  make build        build the program only (the default)"
	@echo "  make clean        remove the build folders made by default (a BUILD=DIR of your own stays)"
	@echo "Variables:"
	@echo "  JOBS=N            parallel build, test and macOS-compile jobs (now $(JOBS))"
	@echo "  BUILD=DIR         the build folder (now $(BUILD))"
	@echo "  WERROR=1          a compiler warning fails the build (now $(WERROR); 1 where CI is true or 1)"
	@echo "  SANITIZE=1        build and test with AddressSanitizer and UBSan, in build-sanitize"

build:
	$(not_on_macos)
	./tools/install-deps build
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS) -DBUILD_TESTING=$(TESTING)
	cmake --build $(BUILD) -j $(JOBS)

# The display first: without one there is nothing to show, so nothing is
# installed or built.
run:
	@if [ "$$(uname)" = Darwin ]; then \
		echo "make run: on macOS, build the application with CMake and Qt for macOS, as"; \
		echo "docs/building-macos.md says, then open it: open build/Quillmark.app"; \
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
	$(not_on_macos)
	./tools/install-deps build test
	$(MAKE) build TESTING=ON
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# The tests of what releases the Mac app (tools/), which do not change with
# the program: CI runs them once.
test-tools:
	$(not_on_macos)
	./tools/install-deps build test tools
	$(MAKE) build
	./tools/tests/run $(BUILD)

# Formatting, shell scripts, Qt idioms, the macOS compile and the workflows.
# Every C++ file, the tests' among them, is checked; one alone is not compiled
# for macOS (tools/lint/macos-compile says why).
lint:
	$(not_on_macos)
	./tools/install-deps build test tools lint
	$(MAKE) build TESTING=ON WERROR=1
	JOBS=$(JOBS) ./tools/lint/run $(BUILD)

# A Debian package, checked by Debian's own checker. The Mac's disk image is
# made from the installed bundle by tools/macos/make-dmg, on a Mac.
package:
	@if [ "$$(uname)" = Darwin ]; then \
		echo "make package: on macOS, build with CMake and Qt for macOS and make the image there,"; \
		echo "as docs/building-macos.md says; this target makes a Debian package."; \
		exit 1; \
	fi
	./tools/install-deps build package
	$(MAKE) build
	rm -f $(BUILD)/*.deb
	cd $(BUILD) && cpack
	lintian --fail-on error,warning $$(lintian-explain-tags $(LINTIAN_KNOWN) >/dev/null 2>&1 \
		&& echo --suppress-tags $(LINTIAN_KNOWN)) $(BUILD)/*.deb

# The project has no homepage yet and invents none: AppStream 1.0 warns of
# that, and lintian from Debian 13 on reports it under a tag older lintian
# does not know (asked when the recipe runs, once lintian is installed).
# tests/install-layout checks the AppStream data finding by finding instead.
LINTIAN_KNOWN = appstream-metadata-validation-failed

bench:
	$(not_on_macos)
	./tools/install-deps build test bench
	$(MAKE) build
	cmake --build $(BUILD) -j $(JOBS) --target bare_window client_check
	./tests/private-desktop --no-wm /usr/bin/python3 tests/bench/startup.py $(BUILD)/quillmark $(BUILD)/tests/bench/bare_window
	$(BUILD)/tests/bench/client_check 300
	./tests/private-desktop /usr/bin/python3 tests/bench/syscalls.py $(BUILD)/quillmark

clean:
	rm -rf build build-sanitize build-debian* build-sanitize-debian*
