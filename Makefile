# The two commands of the README:
#   make play   build and play (a window; headless autoplay with screenshots when there is no display)
#   make test   install what is missing, build (release and sanitizer builds) and run every test
#   make soak   the long probes of the saved game and the level reader (see README)
#   make fuzz   each libFuzzer target for FUZZ_SECONDS (default 300)
.PHONY: play test build deps bench clean soak fuzz fuzz-build install uninstall web web-serve test-web

JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
APP_ID := org.tattoostudio.TattooStudio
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
	$(MAKE) fuzz-build
	ctest --preset fuzz -j $(JOBS)
	./scripts/test-web.sh

# The browser build: build/web/ holds what a browser loads; its transferred size is printed.
web: build
	./scripts/build-web.sh

# Serves build/web/ on this machine (WEB_HOST=0.0.0.0 to reach it from a phone on the LAN).
WEB_HOST ?= 127.0.0.1
WEB_PORT ?= 8080
web-serve: web
	@echo "Serving build/web on http://$(WEB_HOST):$(WEB_PORT)/ (Ctrl-C stops)"
	cd build/web && python3 -m http.server $(WEB_PORT) --bind $(WEB_HOST)

# Plays the browser build in headless Chromium by touch (skips when Chromium or Emscripten is missing).
test-web: build
	./scripts/test-web.sh

# The desktop install (PREFIX, DESTDIR as usual); the game finds its data beside its binary.
install: build
	DESTDIR="$(DESTDIR)" cmake --install build/release --prefix "$(PREFIX)"

uninstall:
	rm -f "$(DESTDIR)$(PREFIX)/bin/tattoo-studio"
	rm -rf "$(DESTDIR)$(PREFIX)/share/tattoo-studio"
	rm -f "$(DESTDIR)$(PREFIX)/share/applications/$(APP_ID).desktop"
	rm -f "$(DESTDIR)$(PREFIX)/share/metainfo/$(APP_ID).metainfo.xml"
	rm -f "$(DESTDIR)$(PREFIX)"/share/icons/hicolor/*/apps/$(APP_ID).png
	rm -f "$(DESTDIR)$(PREFIX)/share/icons/hicolor/scalable/apps/$(APP_ID).svg"

fuzz-build: deps
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz -j $(JOBS)

# Each target fuzzes from its seed corpus into out/fuzz/<target> (new finds stay out of
# the repository); a crash leaves its input in out/fuzz/ and fails the run.
FUZZ_SECONDS ?= 300
FUZZ_TARGETS = level_svg sidecar path tables prefs remote_settings
fuzz: fuzz-build
	@mkdir -p out/fuzz
	@for t in $(FUZZ_TARGETS); do \
	  mkdir -p out/fuzz/$$t; \
	  echo "fuzz_$$t: $(FUZZ_SECONDS) s"; \
	  ./build/fuzz/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -timeout=10 -rss_limit_mb=2048 \
	    -artifact_prefix=out/fuzz/$$t- -print_final_stats=1 out/fuzz/$$t fuzz/corpus/$$t 2>out/fuzz/$$t.log \
	    || { tail -40 out/fuzz/$$t.log; exit 1; }; \
	  grep -E "stat::number_of_executed_units|Done" out/fuzz/$$t.log | tr '\n' ' '; echo; \
	done
	@echo "fuzz: $(FUZZ_TARGETS): 0 crashes"

# The long probes: a kill right after every commit of a run to day 5, random kills of a
# long autoplay, mutated levels through level_check under the sanitizers, a long sanitizer
# run and the release build's peak memory. The sanitizer probes use the optimised sanitizer
# build (preset soak: the game and level_check only), which plays a day many times faster
# than the unoptimised dev build.
SOAK_KILLS ?= 1000
SOAK_MUTANTS ?= 3000
SOAK_DAYS ?= 1000
soak: deps
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)
	cmake --preset soak >/dev/null
	cmake --build --preset soak -j $(JOBS)
	@mkdir -p out/soak
	@TS_KILL_POINTS=all ./build/release/test_e2e --gtest_filter='SaveSafetyE2E.AKill*' >out/soak/kill-at-commit.log 2>&1; \
	  status=$$?; grep -E "kill at commit|killed after|resumed:" out/soak/kill-at-commit.log; exit $$status
	python3 scripts/soak/random_kills.py build/release/tattoo-studio $(SOAK_KILLS)
	JOBS=$(JOBS) python3 scripts/soak/mutate_levels.py build/soak/level_check assets/levels $(SOAK_MUTANTS)
	python3 scripts/soak/long_run.py sanitizer build/soak/tattoo-studio $(SOAK_DAYS)
	python3 scripts/soak/long_run.py memory build/release/tattoo-studio 100 $(SOAK_DAYS)

bench: build
	./scripts/install-deps.sh --bench || echo "bench: the benchmark tools could not be installed; going on without them"
	for b in build/release/*_bench; do $$b; done
	./bench/run.sh build/release

clean:
	rm -rf build out
