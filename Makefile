# Two set-up commands for a fresh Debian machine:
#   make run    installs what is missing, builds, starts the program
#   make test   installs what is missing, builds, runs every test
# and, around them: make test-repeat, make bench (make bench-web), make web, make serve, make windows, make package, make install,
# make uninstall.
SHELL := /bin/bash
PACKAGES := build-essential cmake pkg-config libsdl2-dev libspeechd-dev libgtest-dev libgmock-dev libbenchmark-dev \
            libpng-dev libx11-dev libcairo2-dev libpango1.0-dev libqpdf-dev fonts-ipaexfont-gothic poppler-utils unifont xvfb xauth procps openbox x11-utils \
            lintian devscripts appstream desktop-file-utils man-db clang libclang-rt-14-dev \
            dbus-daemon python3-dbus python3-gi xdotool
WEB_PACKAGES := emscripten chromium firefox-esr webkit2gtk-driver python3
WINDOWS_PACKAGES := mingw-w64 wine wine64 googletest xdotool x11-apps zip python3 python3-olefile xvfb openbox msitools wixl \
                    osslsigncode openssl softhsm2 libengine-pkcs11-openssl
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
BUILD := build
SANITIZE_BUILD := build-sanitize
FUZZ_BUILD := build-fuzz
FUZZERS := print graphics_text drawing typed_text
FUZZ_SECONDS := 600
EMSCRIPTEN_BUILD := build-emscripten
WINDOWS_BUILD := build-windows
WINDOWS_TESTS_BUILD := build-windows-tests
WEB_SITE := build-web
WEB_BENCH := build-web-bench
JOBS := $(shell nproc)
SANITIZER_ENV := ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
                 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0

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

.PHONY: deps web-deps windows build build-sanitize build-fuzz fuzz-smoke fuzz run test test-repeat bench bench-web web serve package install uninstall screenshot clean

deps:
	$(call install_missing,$(PACKAGES))

# Node.js and npm may come from Debian or be on the machine already.
web-deps: deps
	$(call install_missing,$(WEB_PACKAGES))
	@command -v node >/dev/null || $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends nodejs
	@command -v npm >/dev/null || $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends npm

# The native build makes the page too where emscripten is installed (make
# web-deps), into build-web/ through build-emscripten/.
CONFIGURE_BUILD := cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DTAMATSUKI_WEB_SITE=$(CURDIR)/$(WEB_SITE) \
                   -DTAMATSUKI_EMSCRIPTEN_BUILD=$(CURDIR)/$(EMSCRIPTEN_BUILD)
build: deps
	$(CONFIGURE_BUILD)
	cmake --build $(BUILD) -j $(JOBS)

# The whole suite runs twice: on the release build, and on a build with
# AddressSanitizer and UndefinedBehaviorSanitizer.
build-sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAMATSUKI_SANITIZE=ON -DTAMATSUKI_BENCHMARKS=OFF
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)

# The console's fuzz harnesses, built by clang with libFuzzer, AddressSanitizer
# and UndefinedBehaviorSanitizer.
build-fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DTAMATSUKI_FUZZ=ON -DTAMATSUKI_BENCHMARKS=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS)

# A short, fixed run of each harness over its seed corpus, so that a regression is
# caught; what it finds goes to a scratch folder, never into the seeds.
fuzz-smoke: build-fuzz
	@for f in $(FUZZERS); do \
	  echo "fuzz: $$f"; \
	  rm -rf $(FUZZ_BUILD)/smoke/$$f && mkdir -p $(FUZZ_BUILD)/smoke/$$f; \
	  ./$(FUZZ_BUILD)/tests/fuzz/$${f}_fuzzer -runs=20000 -seed=1 $(FUZZ_BUILD)/smoke/$$f \
	    tests/fuzz/corpus/$$f 2>&1 | tail -1; \
	  [ $${PIPESTATUS[0]} -eq 0 ] || exit 1; \
	done

# Each harness for FUZZ_SECONDS (ten minutes), two at a time, growing a corpus
# of its own in $(FUZZ_BUILD)/corpus from the seeds.
fuzz: build-fuzz
	@for f in $(FUZZERS); do mkdir -p $(FUZZ_BUILD)/corpus/$$f; done
	printf '%s\n' $(FUZZERS) | xargs -P 2 -I{} sh -c \
	  './$(FUZZ_BUILD)/tests/fuzz/{}_fuzzer -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	     $(FUZZ_BUILD)/corpus/{} tests/fuzz/corpus/{} > $(FUZZ_BUILD)/{}.log 2>&1; \
	   status=$$?; echo "fuzz {}: exit $$status, $$(grep -o "stat::number_of_executed_units: *[0-9]*" $(FUZZ_BUILD)/{}.log)"; \
	   exit $$status'

run: build
	./$(BUILD)/app/tamatsuki

test: web-deps build build-sanitize web fuzz-smoke windows
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	$(SANITIZER_ENV) ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j $(JOBS)
	ctest --test-dir $(WINDOWS_TESTS_BUILD) --output-on-failure
	ctest --test-dir $(WINDOWS_BUILD) --output-on-failure

# The tests that drive real browsers and windows, REPEAT times in a row: one
# failure fails it, so that a test that fails now and then is found here and
# not in CI.
REPEAT := 10
test-repeat: build web
	ctest --test-dir $(BUILD) --output-on-failure --repeat until-fail:$(REPEAT) -L live

bench: build windows bench-web
	SDL_AUDIODRIVER=dummy xvfb-run -a ./$(BUILD)/bench/tamatsuki_bench
	SDL_AUDIODRIVER=dummy xvfb-run -a ./$(BUILD)/bench/tamatsuki_window_figures ./$(BUILD)/app/tamatsuki
	xvfb-run -a -s "-screen 0 1366x768x24" python3 bench/windows_first_picture.py ./$(BUILD)/bench/first_picture \
	  $(WINDOWS_BUILD)/tamatsuki.exe $(WINDOWS_BUILD)/minimal_win32.exe $(WINDOWS_BUILD)/bench-wine

# The page's costs in the three engines against minimal pages built here:
# a static canvas, a ball stepped every 15 ms, an emscripten page's square.
bench-web: web
	mkdir -p $(WEB_BENCH)
	cp bench/web/static.html bench/web/ball.html bench/web/minimal.html $(EMSCRIPTEN_BUILD)/bench/minimal.* $(WEB_BENCH)/
	TAMATSUKI_TABLE=$(BUILD)/app/tamatsuki-table xvfb-run -a node bench/web/figures.mjs $(WEB_SITE) $(WEB_BENCH)

# The page in one folder, build-web/, for any static file server; configured
# again, since web-deps may just have installed emscripten.
web: web-deps build
	$(CONFIGURE_BUILD)
	cmake --build $(BUILD) --target web_site -j $(JOBS)

# The Windows program, cross-built with mingw-w64 into build-windows/ (its icon
# drawn by the native build), with its MSI; the unit tests in the posix thread
# model into build-windows-tests/. All run under wine in make test.
# With SIGN_CERT and SIGN_KEY, the exe and the MSI are signed: SIGN_KEY a PEM
# file, or a pkcs11: URI with SIGN_PKCS11_MODULE (and SIGN_PIN_FILE); with
# SIGN_TIMESTAMP, an RFC 3161 server's URL, timestamped too.
SIGN_CERT :=
SIGN_KEY :=
SIGN_PKCS11_MODULE :=
SIGN_PIN_FILE :=
SIGN_TIMESTAMP :=
windows: build
	$(call install_missing,$(WINDOWS_PACKAGES))
	cmake -S . -B $(WINDOWS_BUILD) -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/mingw-w64.cmake \
	  -DCMAKE_BUILD_TYPE=Release -DTAMATSUKI_ICON_TOOL=$(CURDIR)/$(BUILD)/app/tamatsuki-icon \
	  -DTAMATSUKI_SIGN_CERT="$(SIGN_CERT)" -DTAMATSUKI_SIGN_KEY="$(SIGN_KEY)" \
	  -DTAMATSUKI_SIGN_PKCS11_MODULE="$(SIGN_PKCS11_MODULE)" -DTAMATSUKI_SIGN_PIN_FILE="$(SIGN_PIN_FILE)" \
	  -DTAMATSUKI_SIGN_TIMESTAMP="$(SIGN_TIMESTAMP)"
	cmake --build $(WINDOWS_BUILD) -j $(JOBS)
	cmake -S . -B $(WINDOWS_TESTS_BUILD) -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/mingw-w64.cmake \
	  -DCMAKE_BUILD_TYPE=Release -DTAMATSUKI_MINGW_THREADS=posix
	cmake --build $(WINDOWS_TESTS_BUILD) -j $(JOBS)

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
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(EMSCRIPTEN_BUILD) $(WEB_SITE) $(WEB_BENCH) $(WINDOWS_BUILD) $(WINDOWS_TESTS_BUILD)
