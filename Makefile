# Shorthands for the scripts the README gives.
.PHONY: run test bench format clean

run:
	bash scripts/run.sh

test:
	bash scripts/test.sh

bench:
	bash scripts/install-deps.sh
	cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DZORV_TESTS=OFF -DZORV_BENCH=ON
	cmake --build build/release -j $$(nproc)
	bash bench/run_all.sh build/release

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf build
