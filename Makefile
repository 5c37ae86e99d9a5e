# A front for CMake's presets. Each target first installs the packages that are missing.

JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 300
SEEDS ?= $(shell seq 20)
STEPS ?= 5000

.PHONY: all run test lint bench sanitize monkey fuzz clean packages
.NOTPARALLEL:

all: build/build.ninja
	cmake --build build --parallel $(JOBS)

run: build/build.ninja
	cmake --build build --parallel $(JOBS) --target quelmora
	build/quelmora $(ARGS)

test: all
	ctest --preset default --parallel $(JOBS)

lint: all
	tools/scripts/lint.py

bench: all
	build/quelmora-bench $(ARGS)

# It borrows build/assets, since baking under the sanitizers is slow.
sanitize: build/build.ninja build-sanitize/build.ninja
	cmake --build build --parallel $(JOBS) --target assets
	cmake --build build-sanitize --parallel $(JOBS)
	ctest --preset sanitize --parallel $(JOBS)

monkey: build/build.ninja build-sanitize/build.ninja
	cmake --build build --parallel $(JOBS) --target assets
	cmake --build build-sanitize --parallel $(JOBS) --target test-app
	tools/scripts/monkey.sh build-sanitize $(JOBS) $(STEPS) $(SEEDS)

fuzz: build-fuzz/build.ninja
	cmake --build build-fuzz --parallel $(JOBS) --target fuzzers
	tools/scripts/fuzz.sh $(FUZZ_SECONDS)

clean:
	rm -rf build build-sanitize build-fuzz

packages:
	@tools/scripts/install_packages.sh

build/build.ninja: CMakePresets.json | packages
	cmake --preset default

build-%/build.ninja: CMakePresets.json | packages
	cmake --preset $*
