# A thin layer over CMake: set-up, build, run and test in one word each.
BUILD ?= build
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps test-deps build run test clean

all: build

deps:
	./scripts/install-deps build

test-deps:
	./scripts/install-deps build test

build: deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@if [ -z "$${DISPLAY:-}" ] && [ -z "$${WAYLAND_DISPLAY:-}" ]; then \
		echo "make run: no display here (neither DISPLAY nor WAYLAND_DISPLAY is set);"; \
		echo "          start it from a desktop session, or under Xvfb: xvfb-run make run"; \
		exit 1; \
	fi
	$(BUILD)/quillmark

test: test-deps build
	ctest --test-dir $(BUILD) --output-on-failure --timeout 300

clean:
	rm -rf $(BUILD)
