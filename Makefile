# Kodrane: `make run` builds and starts the editor from the installation medium,
# `make test` builds and runs every test (the end-to-end journeys under Xvfb included).
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all deps configure build run test bench clean

all: build

deps:
	@bash tools/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@cd $(BUILD)/medium && ./QUINVEL.EXE

# The journeys under Xvfb get a second try; a first failure stays in the log with the program's output.
test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) -LE e2e
	@cd $(BUILD) && ctest --output-on-failure -L e2e --repeat until-pass:2

bench: build
	@$(BUILD)/bench/bench_memo

clean:
	@rm -rf $(BUILD)
