# Two set-up commands for a fresh Debian machine:
#   make run    installs what is missing, builds, starts the program
#   make test   installs what is missing, builds, runs every test
PACKAGES := build-essential cmake pkg-config libsdl2-dev libgtest-dev libgmock-dev libbenchmark-dev \
            libpng-dev unifont xvfb xauth procps
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
BUILD := build
SANITIZE_BUILD := build-sanitize
JOBS := $(shell nproc)
SANITIZER_ENV := ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
                 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0

.PHONY: deps build build-sanitize run test bench package install screenshot clean

deps:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update && $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $$missing; \
	fi

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/app/tamatsuki

# The whole suite runs twice: on the release build, and on a build with
# AddressSanitizer and UndefinedBehaviorSanitizer.
build-sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAMATSUKI_SANITIZE=ON -DTAMATSUKI_BENCHMARKS=OFF
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)

test: build build-sanitize
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	$(SANITIZER_ENV) ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j $(JOBS)

bench: build
	SDL_AUDIODRIVER=dummy xvfb-run -a ./$(BUILD)/bench/tamatsuki_bench
	SDL_AUDIODRIVER=dummy xvfb-run -a ./$(BUILD)/bench/tamatsuki_window_figures

package: build
	cd $(BUILD) && cpack -G DEB

install: build
	cmake --install $(BUILD)

screenshot: build
	./$(BUILD)/app/tamatsuki-screenshot docs/start-screen.png

clean:
	rm -rf $(BUILD) build-*
