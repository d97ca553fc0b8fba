# Kodrane: `make run` builds and starts the editor from the installation medium,
# `make test` builds and runs every test (the end-to-end journeys under Xvfb included).
BUILD ?= build
JOBS ?= $(shell nproc)
# The journeys each run an X server, an accessibility bus and the programs: a few at a time.
E2E_JOBS ?= 4

.PHONY: all deps configure build run test bench fuzz asan clean

all: build

deps:
	@bash tools/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@cd $(BUILD)/medium && ./QUINVEL.EXE

# The journeys run once, side by side; a failure shows the program's output.
test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) -LE e2e
	@cd $(BUILD) && ctest --output-on-failure -j $(E2E_JOBS) -L e2e

bench: build
	@$(BUILD)/bench/bench_memo $(ARGS)

# Each harness runs FUZZ_SECONDS; a finding stops with its input in $(BUILD)-fuzz/findings/.
FUZZ_SECONDS ?= 20
fuzz: deps
	@CC=clang CXX=clang++ cmake -S . -B $(BUILD)-fuzz -G Ninja -DKODRANE_FUZZ=ON >/dev/null
	@cmake --build $(BUILD)-fuzz -j $(JOBS) --target fuzzers
	@bash tools/run-fuzzers.sh $(BUILD)-fuzz $(FUZZ_SECONDS)

# The unit and window tests under AddressSanitizer and UBSan.
asan: deps
	@cmake -S . -B $(BUILD)-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
	  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer" \
	  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
	@cmake --build $(BUILD)-asan -j $(JOBS)
	@cd $(BUILD)-asan && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 \
	  UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS) -LE e2e

clean:
	@rm -rf $(BUILD) $(BUILD)-fuzz $(BUILD)-asan
