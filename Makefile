# The two commands: `make run` runs the program, `make test` runs every test.
# `make build` only builds, leaving build/KARDOLEN.EXE.
BUILD ?= build

.PHONY: all build test run deps host-test dos-test fuzz-test fuzz-long screenshots dist clean

all: build

build:
	cmake -S . -B $(BUILD)
	cmake --build $(BUILD) -j2

deps:
	tools/install-deps

test: deps build host-test dos-test fuzz-test

host-test:
	ctest --test-dir $(BUILD) --output-on-failure

dos-test:
	@if [ -f package.json ]; then npm test; fi

fuzz-test:
	tools/fuzz

# The fuzzers for ten minutes each instead of a fixed number of runs.
fuzz-long:
	tools/fuzz --long

# Every screen of the program, taken from the real binary in the emulated PC.
screenshots: deps build
	tools/screenshots

# The release: build/dist/KARDOLEN.ZIP and build/dist/KARDOLEN.IMA (a 1.44 MB floppy).
dist: deps build
	tools/dist

run: build
	@if [ -x tools/run ]; then tools/run; else echo "KARDOLEN.EXE is at $(BUILD)/KARDOLEN.EXE"; fi

clean:
	rm -rf $(BUILD) build-fuzz
