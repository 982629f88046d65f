# The two set-up commands: `make run` and `make test`. Both install what is
MAKEFLAGS += --no-print-directory
# missing, configure and build in build/, then run.

BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
PLAYER_ARGS ?= --frames 60 --packaged content/packaged --resources content/builtin

.PHONY: all deps configure build run test sanitize bench clean

all: build

deps:
	@./tools/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) --parallel $(JOBS)

run: build
	./$(BUILD_DIR)/src/player/dravik $(PLAYER_ARGS)

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure --parallel $(JOBS) --timeout 300

# Address + undefined-behaviour sanitizer build and test run, in its own folder.
sanitize:
	$(MAKE) test BUILD_DIR=build-asan CMAKE_FLAGS="-DDRAVIK_SANITIZE=ON -DDRAVIK_BENCH=OFF"

clean:
	rm -rf $(BUILD_DIR) build-asan
