# The two set-up commands: `make run` and `make test`. Both install what is
# missing, configure and build in build/, then run.
MAKEFLAGS += --no-print-directory

BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
# `make run`: the main road (content tool, nginx on loopback, the plain player); RUN_ARGS go to the player.
RUN_ARGS ?= --frames 90
# `make run-scripts`: the script mode for script authors (scripts read from content/lua, no update).
PLAYER_ARGS ?= --frames 60 --packaged content/packaged --resources content/builtin --lua-dir content/lua --main GameStart

.PHONY: all deps configure build run run-scripts test sanitize bench fuzz filler api-doc clean

all: build

deps:
	@./tools/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) --parallel $(JOBS)

run: build
	./tools/run-main-road.sh $(BUILD_DIR) $(RUN_ARGS)

run-scripts: build
	./$(BUILD_DIR)/src/player/dravik $(PLAYER_ARGS)

test: build
	./tools/check-includes.sh
	cd $(BUILD_DIR) && ctest --output-on-failure --parallel $(JOBS) --timeout 300

# Address + undefined-behaviour sanitizer build and test run, in its own folder.
sanitize:
	$(MAKE) test BUILD_DIR=build-asan CMAKE_FLAGS="-DDRAVIK_SANITIZE=ON -DDRAVIK_BENCH=OFF"

# libFuzzer targets, built with clang in their own folder and run for a bounded time each.
FUZZ_TIME ?= 60
fuzz: deps
	@CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDRAVIK_FUZZ=ON \
	  -DDRAVIK_TESTS=OFF -DDRAVIK_BENCH=OFF >/dev/null
	@cmake --build build-fuzz --target socket_frame_fuzz pb_decode_fuzz web_receive_fuzz \
	  bundle_header_fuzz link_tag_fuzz --parallel $(JOBS)
	@mkdir -p build-fuzz/corpus/socket_frame build-fuzz/corpus/pb_decode build-fuzz/corpus/web_receive \
	  build-fuzz/corpus/bundle_header build-fuzz/corpus/link_tag
	./build-fuzz/fuzz/socket_frame_fuzz -max_total_time=$(FUZZ_TIME) -print_final_stats=1 \
	  build-fuzz/corpus/socket_frame fuzz/seeds/socket_frame
	./build-fuzz/fuzz/pb_decode_fuzz -max_total_time=$(FUZZ_TIME) -print_final_stats=1 \
	  build-fuzz/corpus/pb_decode fuzz/seeds/pb_decode
	./build-fuzz/fuzz/web_receive_fuzz -max_total_time=$(FUZZ_TIME) -print_final_stats=1 \
	  build-fuzz/corpus/web_receive fuzz/seeds/web_receive
	./build-fuzz/fuzz/bundle_header_fuzz -max_total_time=$(FUZZ_TIME) -print_final_stats=1 \
	  build-fuzz/corpus/bundle_header fuzz/seeds/bundle_header
	./build-fuzz/fuzz/link_tag_fuzz -max_total_time=$(FUZZ_TIME) -print_final_stats=1 \
	  build-fuzz/corpus/link_tag fuzz/seeds/link_tag

# Rewrites docs/LuaAPI.md from the bindings (commit the result; a test compares the two).
api-doc: configure
	@cmake --build $(BUILD_DIR) --target dravik_api_doc --parallel $(JOBS)
	./$(BUILD_DIR)/src/player/dravik-api-doc docs/LuaAPI.md --summaries docs/api-summaries.txt

# Regenerates the filler classes into src/filler/generated (commit the result).
filler: configure
	@cmake --build $(BUILD_DIR) --target dravik_filler_gen --parallel $(JOBS)
	rm -rf src/filler/generated
	./$(BUILD_DIR)/tools/filler-gen/dravik-filler-gen src/filler/generated

clean:
	rm -rf $(BUILD_DIR) build-asan build-fuzz
