# The two commands of the README:
#   make play   build and play (a window; headless autoplay with screenshots when there is no display)
#   make test   install what is missing, build (release and sanitizer builds) and run every test
.PHONY: play test build deps bench clean

JOBS ?= $(shell nproc)
SHOTS ?= out/screenshots

deps:
	./scripts/install-deps.sh

build: deps
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)

play: build
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  ./build/release/tattoo-studio; \
	else \
	  echo "No display found: playing headless with autoplay, screenshots in $(SHOTS)"; \
	  mkdir -p $(SHOTS); \
	  ./build/release/tattoo-studio --headless --autoplay --days 3 --log-scenes --screenshots $(SHOTS) --shot-every 5; \
	fi

test: deps
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)
	ctest --preset release -j $(JOBS)
	cmake --preset dev >/dev/null
	cmake --build --preset dev -j $(JOBS)
	ctest --preset dev -j $(JOBS)

bench: build
	./scripts/install-deps.sh --bench || echo "bench: the benchmark tools could not be installed; going on without them"
	for b in build/release/*_bench; do $$b; done
	./bench/run.sh build/release

clean:
	rm -rf build out
