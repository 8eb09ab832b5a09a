# Shorthands for the scripts the README gives. A plain `make` builds the
# optimised editor and says where it is.
.PHONY: all run test bench fuzz install deb format clean windows

BUILD ?= build/release
CMAKE_RELEASE = cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DZORV_TESTS=OFF

# The tools a build needs, each a clear error when missing.
define need
@for tool in $(1); do command -v $$tool >/dev/null || { \
  echo "make: '$$tool' is missing (as root: bash scripts/install-deps.sh $(2))" >&2; exit 1; }; done
endef

all:
	$(call need,cmake ninja c++,run)
	$(CMAKE_RELEASE)
	cmake --build $(BUILD) --target zorvcfg
	@echo "Built $(BUILD)/zorvcfg"

run:
	bash scripts/run.sh

test:
	bash scripts/test.sh

bench:
	bash scripts/install-deps.sh bench
	$(CMAKE_RELEASE) -DZORV_BENCH=ON
	cmake --build $(BUILD) -j $$(nproc)
	bash bench/run_all.sh $(BUILD)

# make fuzz SECONDS=60 fuzzes each target for a minute.
SECONDS ?= 30
fuzz:
	bash scripts/fuzz.sh $(SECONDS)

# make install PREFIX=/usr/local DESTDIR=/tmp/stage builds and installs the
# editor and its manual page; it installs no packages.
PREFIX ?= /usr/local
install: all
	DESTDIR=$(DESTDIR) cmake --install $(BUILD) --prefix $(PREFIX)

# The Debian package, built from a copy of the tree in build/deb.
deb:
	$(call need,dpkg-buildpackage dh lintian,deb)
	bash scripts/build-deb.sh

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf build

# make windows builds zorvcfg.exe for 64-bit Windows with mingw-w64.
windows:
	$(call need,cmake ninja x86_64-w64-mingw32-g++-posix,test)
	cmake -S . -B build/windows-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DZORV_WERROR=ON -DZORV_TESTS=OFF \
	  -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/x86_64-w64-mingw32.cmake
	cmake --build build/windows-release -j $$(nproc) --target zorvcfg
