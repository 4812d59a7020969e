# The two commands a newcomer needs: `make run` and `make test`.
BUILD ?= build
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSV_WARNINGS_AS_ERRORS=ON
XVFB := $(if $(DISPLAY),,xvfb-run -a -s "-screen 0 1280x1024x24")

.PHONY: all deps configure build run test screens bench compare clean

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

bench: build
	@for b in $(BUILD)/bench/*; do [ -f "$$b" ] && [ -x "$$b" ] && $(XVFB) "$$b"; done

# Beside an empty Godot 3 project, with the speed goals; installs godot3 when missing.
compare: build
	bench/compare $(BUILD)

clean:
	rm -rf $(BUILD)
