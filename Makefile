# Front door: installs what is missing, builds with CMake/Ninja, runs.
JOBS ?= $(shell nproc)
BUILD := build
ASAN_BUILD := build-asan
FUZZ_BUILD := build-fuzz
FUZZ_SECONDS ?= 60
CMAKE_FLAGS := -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
CTEST := ctest --output-on-failure -j $(JOBS) --timeout 300

.PHONY: all setup build build-asan build-fuzz test test-core test-gui test-asan test-fuzz fuzz run run-editor bench format clean

all: build

setup:
	@bash scripts/setup.sh

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

$(ASAN_BUILD)/build.ninja:
	cmake -S . -B $(ASAN_BUILD) $(CMAKE_FLAGS) -DRIZ_CORE_ONLY=ON -DRIZ_SANITIZE=ON

build: setup $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

build-asan: setup $(ASAN_BUILD)/build.ninja
	cmake --build $(ASAN_BUILD) -j $(JOBS)

# libFuzzer needs clang; the fuzz build has the core libraries and fuzz/.
$(FUZZ_BUILD)/build.ninja:
	cmake -S . -B $(FUZZ_BUILD) $(CMAKE_FLAGS) -DCMAKE_CXX_COMPILER=clang++ -DRIZ_CORE_ONLY=ON -DRIZ_FUZZ=ON

build-fuzz: setup $(FUZZ_BUILD)/build.ninja
	cmake --build $(FUZZ_BUILD) -j $(JOBS)

test-core: build
	cd $(BUILD) && $(CTEST) -L core

# Each window test starts its own X server (scripts/with-display.sh).
test-gui: build
	cd $(BUILD) && $(CTEST) -L gui

test-asan: build-asan
	cd $(ASAN_BUILD) && $(CTEST) -L core

# Every fuzz target briefly (four at a time): a finding fails the tests.
test-fuzz: build-fuzz
	FUZZ_SECONDS=20 bash scripts/fuzz.sh $(FUZZ_BUILD)

test: test-core test-gui test-asan test-fuzz

# Every fuzz target for FUZZ_SECONDS (default 60) from its corpus.
fuzz: build-fuzz
	FUZZ_SECONDS=$(FUZZ_SECONDS) bash scripts/fuzz.sh $(FUZZ_BUILD)

# Builds only the program it starts, not the tests.
run: setup $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target rizazaz
	@bash scripts/run.sh rizazaz

# Builds only Plandor and starts it on a copy of a bundled layout.
run-editor: setup $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target plandor
	@bash scripts/run.sh plandor

# Every benchmark runs, so that each prints its figures; any missed goal fails.
bench: build
	@status=0; for b in $(BUILD)/bench/*_bench; do echo "== $$b"; $$b || status=1; done; exit $$status

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
