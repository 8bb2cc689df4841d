# The whole set-up on a fresh machine: `make run` to play, `make test` to test.
JOBS ?= $(shell nproc)
# `make install PREFIX=~/.local` for one player, `sudo make install` for all.
PREFIX ?= /usr/local

.PHONY: all deps configure build run test bench release install clean

all: build

deps:
	@./scripts/install-deps

configure: deps
	@cmake --preset dev >/dev/null

build: configure
	@cmake --build --preset dev -j $(JOBS)

run: build
	@./build/citybound $(ARGS)

test: build
	@ctest --preset dev

bench: build
	@./build/citybound-bench

release: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)

# The optimised build, never the sanitizer one: a player's copy runs at full speed.
install: release
	@cmake --install build-release --prefix $(PREFIX)

clean:
	@rm -rf build build-release
