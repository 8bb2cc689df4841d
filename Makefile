# The whole set-up on a fresh machine: `make run` to play, `make test` to test.
JOBS ?= $(shell nproc)

.PHONY: all deps configure build run test bench release clean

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

clean:
	@rm -rf build build-release
