# Quarvent's everyday commands; each installs what is missing, then works through CMake.
#   make run    build and start the game
#   make test   build and run every test headless, plainly and under ASan + UBSan, and the
#               threaded parts' tests (SDL, audio, gamepads, start-up) under ThreadSanitizer
#   make check  only the plain test run (quicker while developing)
#   make bench  build and run the benchmarks (board painting, audio device reopening, the
#               window thread's longest stretch away from its event loop during a game and
#               while S shows the records of a million games,
#               building generation, reading and summing the records of 100,000 games,
#               reading and checking level drawings, the hint from any position)
#   make fuzz   build the libFuzzer targets with clang and run each for FUZZ_SECONDS (default 300;
#               FUZZ_RUNS=n stops a target after n runs instead, if that comes first;
#               FUZZ_TARGETS="a b" runs only those), keep every failing input in
#               tests/fuzz/regressions/, and end with a table of runs, coverage and corpus; the wave
#               target runs on SDL built from Debian's libsdl2 source with the same instrumentation
#               (fetched once into build-fuzz; without the network, on the system's SDL)
#   make soak   drive the rules with SOAK_EVENTS random events (default 10,000,000) under
#               ASan + UBSan, checking the game's invariants after every event
#   make deb    build the Debian packages from a clean copy of the tree in a clean Debian 12
#               chroot (pbuilder, as root), check them with blhc and lintian, and leave them
#               in build-deb/ (tools/build-deb)

# The configurations are CMake's presets (CMakePresets.json): release, test, asan, tsan, bench, fuzz;
# each builds in build-<name> (release in build/).
JOBS ?= 2
HEADLESS = QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy

FUZZ_SECONDS ?= $(or $(FUZZ_TIME),300)
FUZZ_RUNS ?=
FUZZ_TARGETS ?=
SOAK_EVENTS ?= 10000000
SOAK_SEED ?= 1
SANITIZER_RUN = ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Configures a preset, quietly. A build folder made with another compiler than the preset names
# is configured again from scratch: CMake cannot change the compiler in place and would go on
# without the preset's settings.
configure = @out=$$(cmake --preset $(1) 2>&1) || { echo "$$out" >&2; exit 1; }; \
  case "$$out" in *"cache to be deleted"*) cmake --fresh --preset $(1) >/dev/null ;; esac

.PHONY: all deps build run test check configure-asan test-sanitize test-threads bench fuzz soak deb clean \
  compile-test compile-asan compile-tsan run-test run-asan run-tsan

all: build

deps:
	@tools/install-deps

build: deps
	$(call configure,release)
	@cmake --build --preset release -j $(JOBS)

run: build
	@cd data && exec ../build/quarvent

# The tested configurations, each built in build-<preset> (compile-<preset>) and then tested
# (run-<preset>): test (optimised with Debian's flags), asan (ASan + UBSan) and tsan
# (ThreadSanitizer over what runs threads: the sound's owner threads, SDL's audio thread, the
# gamepads beside them, the program's start-up with its window and signals, and the real game
# played to a win; tests/tsan_suppressions.txt says what of Qt's own is excused, and the tests
# run on Qt's own event loop, QT_NO_GLIB=1, as docs/testing.md explains).
compile-test compile-asan compile-tsan: deps
	$(call configure,$(@:compile-%=%))
	@cmake --build --preset $(@:compile-%=%) -j $(JOBS)

run-test: compile-test
run-asan: compile-asan
run-tsan: compile-tsan
run-test run-asan run-tsan:
	@ctest --preset $(@:run-%=%) -j $(JOBS)

check: run-test
test-sanitize: run-asan
test-threads: run-tsan
configure-asan: deps
	$(call configure,asan)

# make test compiles the three configurations one after the other and runs each one's tests
# while the next one compiles: the tests mostly wait on virtual displays, sounds and timers,
# so they slow the compiler little and the whole run is minutes shorter. -O prints each step's
# output whole when the step ends; the first failure stops the run.
ifdef ONE_COMPILE_AT_A_TIME
compile-asan: compile-test
compile-tsan: compile-asan
endif

test: deps
	@$(MAKE) --no-print-directory -j3 -O ONE_COMPILE_AT_A_TIME=1 run-test run-asan run-tsan

bench: deps
	$(call configure,bench)
	@cmake --build --preset bench -j $(JOBS)
	@$(HEADLESS) build-bench/benchmarks/bench_paint
	@$(HEADLESS) build-bench/benchmarks/bench_audio
	@$(HEADLESS) build-bench/benchmarks/bench_stall
	@$(HEADLESS) build-bench/benchmarks/bench_records_on_s
	@build-bench/benchmarks/bench_generate
	@build-bench/benchmarks/bench_records
	@build-bench/benchmarks/bench_level
	@build-bench/benchmarks/bench_hint

fuzz:
	@tools/install-deps fuzz
	$(call configure,fuzz)
	@cmake --build --preset fuzz -j $(JOBS)
	@$(HEADLESS) tools/run-fuzz build-fuzz/tests/fuzz/fuzz_targets.tsv build-fuzz/work "$(FUZZ_SECONDS)" "$(FUZZ_RUNS)" \
	  "$(FUZZ_TARGETS)"

soak: configure-asan
	@cmake --build build-asan -j $(JOBS) --target quarvent-soak
	@$(SANITIZER_RUN) build-asan/tests/soak/quarvent-soak $(SOAK_EVENTS) $(SOAK_SEED)

deb:
	@tools/install-deps deb
	@JOBS=$(JOBS) tools/build-deb

clean:
	rm -rf build build-test build-asan build-tsan build-bench build-fuzz build-deb
