# Shorthands for the scripts the README gives.
.PHONY: run test bench fuzz install format clean windows

run:
	bash scripts/run.sh

test:
	bash scripts/test.sh

bench:
	bash scripts/install-deps.sh
	cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DZORV_TESTS=OFF -DZORV_BENCH=ON
	cmake --build build/release -j $$(nproc)
	bash bench/run_all.sh build/release

# make fuzz SECONDS=60 fuzzes each target for a minute.
SECONDS ?= 30
fuzz:
	bash scripts/fuzz.sh $(SECONDS)

# make install PREFIX=/usr/local DESTDIR=/tmp/stage installs the editor and
# its manual page.
PREFIX ?= /usr/local
install:
	bash scripts/install-deps.sh
	cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DZORV_TESTS=OFF
	cmake --build build/release -j $$(nproc) --target zorvcfg
	DESTDIR=$(DESTDIR) cmake --install build/release --prefix $(PREFIX)

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf build

# make windows builds zorvcfg.exe for 64-bit Windows with mingw-w64.
windows:
	bash scripts/install-deps.sh
	cmake -S . -B build/windows-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DZORV_WERROR=ON -DZORV_TESTS=OFF \
	  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
	cmake --build build/windows-release -j $$(nproc) --target zorvcfg
