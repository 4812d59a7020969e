# The two commands a newcomer needs: `make run` and `make test`.
BUILD ?= build
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSV_WARNINGS_AS_ERRORS=ON
XVFB := $(if $(DISPLAY),,xvfb-run -a -s "-screen 0 1280x1024x24")

# The test suite again under AddressSanitizer and UndefinedBehaviorSanitizer, in a tree of
# its own; and the fuzz harnesses (clang's libFuzzer), each run for FUZZ_SECONDS.
SANITIZE_BUILD ?= build-sanitize
SANITIZE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSV_WARNINGS_AS_ERRORS=ON -DSV_SANITIZE=ON -DSV_BENCHMARKS=OFF
FUZZ_BUILD ?= build-fuzz
FUZZ_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DSV_WARNINGS_AS_ERRORS=ON -DSV_FUZZ=ON -DSV_BENCHMARKS=OFF
FUZZ_SECONDS ?= 60
# Without a session bus named, libdbus (asked by SDL's video) forks to start one, and the child
# allocates before it execs; AddressSanitizer's allocator is not fork-safe, so a child forked
# while another thread holds its lock hangs for good, and the window with it. No bus then.
SANITIZER_OPTIONS = ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=0 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizer/lsan.supp:print_suppressions=0 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	DBUS_SESSION_BUS_ADDRESS=$(or $(DBUS_SESSION_BUS_ADDRESS),disabled:)

# The web page: `make web` builds it into $(WEB_OUT) (its libraries first, once, by
# scripts/build-web-deps); `make serve-web` serves it on localhost; `make web-test` plays it
# in Chromium.
WEB_OUT ?= build-web
WEB_BUILD ?= build-web-cmake
WEB_DEPS ?= $(CURDIR)/build-web-deps/prefix
WEB_PORT ?= 8080
WEB_ENV = NODE_PATH=/usr/share/nodejs$(if $(NODE_PATH),:$(NODE_PATH))

# Where `make install` puts the game.
PREFIX ?= /usr/local

.PHONY: all deps configure build run test screens gallery bench compare clean sanitize fuzz install package web serve-web web-test

all: build

deps:
	@scripts/install-deps

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

configure: $(BUILD)/build.ninja

build: deps configure
	cmake --build $(BUILD)

run: build
	$(BUILD)/sunnyvilla $(ARGS)

test: build
	cd $(BUILD) && $(XVFB) ctest --output-on-failure -j2 --timeout 600

screens: build
	scripts/make-screens $(BUILD)

# The README's contact sheets in docs/gallery/, from the screens just drawn.
gallery: screens
	scripts/contact-sheet $(BUILD)

bench: build
	@for b in $(BUILD)/bench/*; do [ -f "$$b" ] && [ -x "$$b" ] && $(XVFB) "$$b"; done

# Beside an empty Godot 3 project, with the speed goals; installs godot3 when missing.
compare: build
	@scripts/install-deps compare
	bench/compare $(BUILD)

sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -G Ninja $(SANITIZE_FLAGS)
	$(SANITIZER_OPTIONS) cmake --build $(SANITIZE_BUILD)
	cd $(SANITIZE_BUILD) && $(SANITIZER_OPTIONS) $(XVFB) ctest --output-on-failure -j2 --timeout 1200

fuzz:
	@scripts/install-deps fuzz
	cmake -S . -B $(FUZZ_BUILD) -G Ninja $(FUZZ_FLAGS)
	$(SANITIZER_OPTIONS) cmake --build $(FUZZ_BUILD) --target content_fuzzer save-file_fuzzer driver_fuzzer recording_fuzzer
	$(SANITIZER_OPTIONS) scripts/fuzz $(FUZZ_BUILD) $(FUZZ_SECONDS)

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# A Debian package of the installed game, in $(BUILD).
package: build
	cd $(BUILD) && cpack

web:
	@scripts/build-web-deps $(WEB_DEPS)
	$(WEB_ENV) emcmake cmake -S . -B $(WEB_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release \
		-DSV_WEB_DEPS=$(WEB_DEPS) -DSV_WEB_OUT=$(CURDIR)/$(WEB_OUT) >/dev/null
	$(WEB_ENV) cmake --build $(WEB_BUILD)

serve-web:
	@test -e $(WEB_OUT)/index.html || { echo "no $(WEB_OUT)/index.html: make web first" >&2; exit 1; }
	@echo "Sunnyvilla on http://localhost:$(WEB_PORT)/"
	python3 -m http.server --bind 127.0.0.1 --directory $(WEB_OUT) $(WEB_PORT)

web-test: web
	web/test/run $(WEB_OUT)

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD) $(WEB_BUILD) $(WEB_OUT)
