# Set-up, build and test in one command each. No target ever deletes a TESK.db.
#   make run    install what running needs, build build/tesk and its two modules, start it
#   make build  the same without starting it (no test and no benchmark is built)
#   make test   install what the tests need, build every test with the sanitizers in build-test/
#               and run them
#   make package  the portable package, build/tesk-<version>.tar.gz
#   make fuzz   the libFuzzer targets of fuzz/ (clang), each run for FUZZ_TIME seconds
BUILD ?= build
TEST_BUILD ?= build-test
TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
FUZZ_BUILD ?= build-fuzz
FUZZ_TIME ?= 60

# The program and the two modules it loads on first use.
PROGRAM_TARGETS = tesk tesk_statistics tesk_print

.PHONY: all deps build run test test-build bench fuzz package

all: build

# $(call deps,<set>): the packages of one use (scripts/install-deps.sh).
deps = @bash scripts/install-deps.sh $(1)

deps:
	$(call deps,run)

# $(call configure,<build folder>,<cache settings>,<other options>) configures the folder when it
# has no build yet or when one of the cache settings (-DNAME=VALUE, e.g. the build type) differs
# from what its CMakeCache.txt holds. A cache made from another source folder (an older build-fuzz)
# is dropped first; the folder's other files stay.
define configure
	@dir=$(1); stale=0; [ -f $$dir/build.ninja ] || stale=1; \
	if [ -f $$dir/CMakeCache.txt ] && \
	   ! grep -qxF "CMAKE_HOME_DIRECTORY:INTERNAL=$(CURDIR)" $$dir/CMakeCache.txt; then \
	  rm -rf $$dir/CMakeCache.txt $$dir/CMakeFiles; stale=1; fi; \
	for d in $(2); do kv=$${d#-D}; \
	  grep -qx -- "$${kv%%=*}:[A-Z]*=$${kv#*=}" $$dir/CMakeCache.txt 2>/dev/null || stale=1; \
	done; \
	[ $$stale = 0 ] || cmake -S . -B $$dir -G Ninja $(2) $(3)
endef

build: deps
	$(call configure,$(BUILD),-DCMAKE_BUILD_TYPE=$(TYPE))
	@cmake --build $(BUILD) --target $(PROGRAM_TARGETS)

run: build
	./$(BUILD)/tesk

package: build
	@cmake --build $(BUILD) --target package

test-build:
	$(call deps,test)
	$(call configure,$(TEST_BUILD),-DCMAKE_BUILD_TYPE=$(TYPE) -DTESK_SANITIZE=ON -DTESK_WERROR=ON)
	@cmake --build $(TEST_BUILD)

# Each test gets the sanitizers' settings from CTest (tests/CMakeLists.txt).
test: test-build
	cd $(TEST_BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Builds the benchmark and runs it with its default sizes (about two minutes).
bench: build
	$(call deps,bench)
	@cmake --build $(BUILD) --target tesk_bench tesk_start_probe empty_qt
	./$(BUILD)/bench/tesk_bench

# Builds the fuzz targets with clang and runs each for FUZZ_TIME seconds, keeping what it found
# interesting in $(FUZZ_BUILD)/corpus/<target> (started from fuzz/corpus/<target>). A finding
# stops the run and leaves its input as $(FUZZ_BUILD)/crash-*.
fuzz:
	$(call deps,fuzz)
	$(call configure,$(FUZZ_BUILD),-DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESK_FUZZ=ON,-DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang)
	@cmake --build $(FUZZ_BUILD) --target fuzz
	@for t in $$(cat $(FUZZ_BUILD)/targets.txt); do \
	  name=$${t#fuzz_}; mkdir -p $(FUZZ_BUILD)/corpus/$$name; \
	  echo "== $$t for $(FUZZ_TIME) s (log in $(FUZZ_BUILD)/$$name.log)"; \
	  if ASAN_OPTIONS=detect_leaks=0 ./$(FUZZ_BUILD)/$$t -max_total_time=$(FUZZ_TIME) -timeout=10 \
	      -rss_limit_mb=4096 -artifact_prefix=$(FUZZ_BUILD)/ -print_final_stats=1 \
	      $(FUZZ_BUILD)/corpus/$$name fuzz/corpus/$$name > $(FUZZ_BUILD)/$$name.log 2>&1; then \
	    grep -E '^(Done|stat::number_of_executed_units)' $(FUZZ_BUILD)/$$name.log; \
	  else tail -n 40 $(FUZZ_BUILD)/$$name.log; exit 1; fi; \
	done
