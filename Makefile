# make run   - install what is missing, build only the game, start it (with no display: an auto-played
#              first stage, headless, that prints its result)
# make test  - install what is missing, build with warnings as errors and with sanitizers, run every test,
#              then a short run of every fuzz program
# make check - the quick edit loop: development build and the fast test subset
# make bench - build the benchmarks in release mode and run them

.PHONY: deps run test check bench build clean
JOBS ?= $(shell nproc)

deps:
	@scripts/install-deps.sh

build: deps
	@cmake --preset dev >/dev/null
	@cmake --build --preset dev -j $(JOBS)

run: deps
	@cmake --preset dev >/dev/null
	@cmake --build --preset dev -j $(JOBS) --target game-app
	@if [ -n "$$DISPLAY" ] || [ -n "$$WAYLAND_DISPLAY" ]; then \
	  ./build/dev/game-app $(ARGS); \
	else \
	  echo "no display: auto-playing the first stage headless"; \
	  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ./build/dev/game-app --headless --autoplay $(ARGS); \
	fi

# The tests run beside a throwaway PostgreSQL cluster (scripts/with-test-postgres.sh), removed after.
test: deps
	cmake --preset ci
	cmake --build --preset ci -j $(JOBS)
	scripts/with-test-postgres.sh ctest --preset ci
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	scripts/with-test-postgres.sh ctest --preset asan
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	scripts/run-fuzzers.sh --runs 2000 build/fuzz

check: build
	ctest --preset fast

bench: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS) --target benchmarks
	@scripts/with-test-postgres.sh sh -c 'for b in build/release/bench_*; do echo "== $$b"; $$b; done'

clean:
	rm -rf build
