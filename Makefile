# The two commands: `make run` runs the program, `make test` runs every test; each
# installs what it needs first (tools/install-deps). `make build` only builds, leaving
# build/KARDOLEN.EXE, and needs only make, g++, binutils and CMake (the host tests also
# GoogleTest); the DOS objects are a configuration of their own in build/dos.
BUILD ?= build

.PHONY: all build test run deps run-deps host-test dos-test fuzz-test fuzz-long screenshots dist clean sweep

all: build

build:
	cmake -S . -B $(BUILD)
	cmake --build $(BUILD) -j4

deps:
	tools/install-deps

run-deps:
	tools/install-deps run

test: deps build host-test dos-test fuzz-test

# No host test at all (GoogleTest missing) is a failure, not a pass.
# The sweeps' figures, which ctest keeps to itself, after its summary.
host-test:
	rm -f $(BUILD)/crash_sweep_figures.txt $(BUILD)/cut_states_figures.txt
	ctest --test-dir $(BUILD) --output-on-failure --no-tests=error -j4; status=$$?; \
	  cat $(BUILD)/crash_sweep_figures.txt $(BUILD)/cut_states_figures.txt 2>/dev/null; exit $$status

dos-test:
	npm test

fuzz-test:
	tools/fuzz

# The fuzzers for ten minutes each instead of a fixed number of runs.
fuzz-long:
	tools/fuzz --long

# Every screen of the program, taken from the real binary in the emulated PC.
screenshots: deps build
	tools/screenshots

# Power cuts at every counted DOS call of the real binary in the emulated PC; writes the
# tables of states tests/dos/sweep/states-dos*.txt.
sweep: deps build
	tools/sweep

# The release: build/dist/KARDOLEN.ZIP and build/dist/KARDOLEN.IMA (a 1.44 MB floppy).
dist: deps build
	tools/dist

run: run-deps build
	tools/run

clean:
	rm -rf $(BUILD) build-fuzz
