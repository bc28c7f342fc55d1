# Set-up, build and test in one command each. No target ever deletes a TESK.db.
#   make run    install what is missing, build build/tesk and start it
#   make test   the same set-up, then every test, built with the sanitizers in build-test/
BUILD ?= build
TEST_BUILD ?= build-test
TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)

.PHONY: all deps build run test test-build bench

all: build

deps:
	@bash scripts/install-deps.sh

build: deps
	@[ -f $(BUILD)/build.ninja ] || cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(TYPE)
	@cmake --build $(BUILD)

run: build
	./$(BUILD)/tesk

test-build: deps
	@[ -f $(TEST_BUILD)/build.ninja ] || cmake -S . -B $(TEST_BUILD) -G Ninja \
	  -DCMAKE_BUILD_TYPE=$(TYPE) -DTESK_SANITIZE=ON
	@cmake --build $(TEST_BUILD)

test: test-build
	cd $(TEST_BUILD) && QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS)

# Builds the benchmark and runs it with its default sizes (about two minutes).
bench: build
	@cmake --build $(BUILD) --target tesk_bench tesk_start_probe empty_qt
	./$(BUILD)/bench/tesk_bench
