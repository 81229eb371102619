# Two set-up commands for a fresh Debian machine:
#   make run    installs what is missing, builds, starts the program
#   make test   installs what is missing, builds, runs every test
# and, around them: make bench, make web, make serve, make package, make install, make uninstall.
PACKAGES := build-essential cmake pkg-config libsdl2-dev libgtest-dev libgmock-dev libbenchmark-dev \
            libpng-dev libx11-dev libcairo2-dev libpango1.0-dev fonts-ipaexfont-gothic poppler-utils unifont xvfb xauth procps openbox x11-utils \
            lintian devscripts appstream desktop-file-utils man-db
WEB_PACKAGES := emscripten chromium python3
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
BUILD := build
SANITIZE_BUILD := build-sanitize
EMSCRIPTEN_BUILD := build-emscripten
WEB_SITE := build-web
JOBS := $(shell nproc)
SANITIZER_ENV := ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
                 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0
# Debian's emscripten finds its node modules (acorn) here.
EMSCRIPTEN_ENV := NODE_PATH=/usr/share/nodejs

# Installs, with apt-get, those of the given packages that are missing.
define install_missing
	@missing=""; for p in $(1); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update && $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $$missing; \
	fi
endef

.PHONY: deps web-deps build build-sanitize run test bench web serve package install uninstall screenshot clean

deps:
	$(call install_missing,$(PACKAGES))

# Node.js and npm may come from Debian or be on the machine already.
web-deps: deps
	$(call install_missing,$(WEB_PACKAGES))
	@command -v node >/dev/null || $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends nodejs
	@command -v npm >/dev/null || $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends npm
	cd tests/web && npm ci --no-audit --no-fund

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DTAMATSUKI_WEB_SITE=$(CURDIR)/$(WEB_SITE)
	cmake --build $(BUILD) -j $(JOBS)

# The whole suite runs twice: on the release build, and on a build with
# AddressSanitizer and UndefinedBehaviorSanitizer.
build-sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAMATSUKI_SANITIZE=ON -DTAMATSUKI_BENCHMARKS=OFF
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)

run: build
	./$(BUILD)/app/tamatsuki

test: build build-sanitize web
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	$(SANITIZER_ENV) ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j $(JOBS)

bench: build
	SDL_AUDIODRIVER=dummy xvfb-run -a ./$(BUILD)/bench/tamatsuki_bench
	SDL_AUDIODRIVER=dummy xvfb-run -a ./$(BUILD)/bench/tamatsuki_window_figures ./$(BUILD)/app/tamatsuki

# The page in one folder, build-web/, for any static file server.
web: web-deps build
	$(EMSCRIPTEN_ENV) emcmake cmake -S . -B $(EMSCRIPTEN_BUILD) -DCMAKE_BUILD_TYPE=Release \
	  -DTAMATSUKI_WEB_OUTPUT=$(CURDIR)/$(WEB_SITE)
	$(EMSCRIPTEN_ENV) cmake --build $(EMSCRIPTEN_BUILD) -j $(JOBS)
	web/finish_site.sh $(WEB_SITE) ./$(BUILD)/app/tamatsuki-icon

serve: web
	python3 web/serve.py $(WEB_SITE) 8000

package: build
	cd $(BUILD) && cpack -G DEB

install: build
	$(SUDO) cmake --install $(BUILD)

# Takes out what make install put in place, as its manifest lists it.
uninstall:
	@[ -f $(BUILD)/install_manifest.txt ] || { echo "Nothing to uninstall: $(BUILD)/install_manifest.txt is missing."; exit 1; }
	$(SUDO) xargs -d '\n' rm -fv < $(BUILD)/install_manifest.txt

screenshot: build
	./$(BUILD)/app/tamatsuki-screenshot docs/start-screen.png
	./$(BUILD)/app/tamatsuki-screenshot docs/run-3x2.png right right up return

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(EMSCRIPTEN_BUILD) $(WEB_SITE)
