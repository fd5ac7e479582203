# The two commands of the README:
#   make play   build and play (a window; headless autoplay with screenshots when there is no display)
#   make test   install what is missing, build (release and sanitizer builds) and run every test
.PHONY: play test build deps bench clean install uninstall web web-serve test-web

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

bench: build
	for b in build/release/*_bench; do $$b; done

clean:
	rm -rf build out
