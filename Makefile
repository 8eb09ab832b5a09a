# Two entry points: `make run` builds the optimised editor and runs it in the
# current directory; `make test` builds the sanitized tests and runs them all.
# Both install missing Debian packages first.

BUILD_DEBUG   := build/debug
BUILD_RELEASE := build/release
JOBS          ?= $(shell nproc)

.PHONY: run test build release deps bench format clean

run: release
	./$(BUILD_RELEASE)/zorvcfg

test: deps
	cmake -S . -B $(BUILD_DEBUG) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZORV_SANITIZE=ON
	cmake --build $(BUILD_DEBUG) -j $(JOBS)
	cd $(BUILD_DEBUG) && ctest --output-on-failure -j $(JOBS)

release: deps
	cmake -S . -B $(BUILD_RELEASE) -G Ninja -DCMAKE_BUILD_TYPE=Release -DZORV_TESTS=OFF
	cmake --build $(BUILD_RELEASE) -j $(JOBS) --target zorvcfg

bench: deps
	cmake -S . -B $(BUILD_RELEASE) -G Ninja -DCMAKE_BUILD_TYPE=Release -DZORV_TESTS=OFF -DZORV_BENCH=ON
	cmake --build $(BUILD_RELEASE) -j $(JOBS)
	bash bench/run_all.sh $(BUILD_RELEASE)

deps:
	@bash scripts/install-deps.sh

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf build
