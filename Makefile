# Quarvent's everyday commands; each installs what is missing, then works through CMake.
#   make run    build and start the game
#   make test   build and run every test headless, plainly and under ASan + UBSan
#   make check  only the plain test run (quicker while developing)
#   make bench  build and run the benchmarks (board painting, audio device reopening,
#               building generation)

JOBS ?= 2
CMAKE_GEN = -G Ninja
HEADLESS = QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy

.PHONY: all deps build run test check test-sanitize bench clean

all: build

deps:
	@tools/install-deps

build: deps
	@cmake -S . -B build $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUARVENT_TESTS=OFF >/dev/null
	@cmake --build build -j $(JOBS)

run: build
	@if [ -x build/quarvent ]; then cd data && exec ../build/quarvent; \
	 else echo "The game window is not built yet: so far only the rules and their tests exist."; fi

check: deps
	@cmake -S . -B build-test $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DQUARVENT_WERROR=ON >/dev/null
	@cmake --build build-test -j $(JOBS)
	@cd build-test && $(HEADLESS) ctest --output-on-failure -j $(JOBS)

test-sanitize: deps
	@cmake -S . -B build-asan $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DQUARVENT_SANITIZE=ON >/dev/null
	@cmake --build build-asan -j $(JOBS)
	@cd build-asan && $(HEADLESS) ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j $(JOBS)

test: check test-sanitize

bench: deps
	@cmake -S . -B build-bench $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release -DQUARVENT_TESTS=OFF -DQUARVENT_BENCHMARKS=ON >/dev/null
	@cmake --build build-bench -j $(JOBS)
	@$(HEADLESS) build-bench/benchmarks/bench_paint
	@$(HEADLESS) build-bench/benchmarks/bench_audio
	@build-bench/benchmarks/bench_generate

clean:
	rm -rf build build-test build-asan build-bench
