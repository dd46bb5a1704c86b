#!/usr/bin/env bash
# Cross-compiles static libpng and libjpeg for both targets from Debian's
# source packages into $MVX_DEPS (default ~/.cache/mapvex-deps), and unpacks
# the reference clipper (libpolyclipping) that only the boolean benchmark
# compiles. Idempotent.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
deps="${MVX_DEPS:-$HOME/.cache/mapvex-deps}"
mkdir -p "$deps/src"

fetch() {  # fetch PKG -> unpacked source dir in $deps/src/PKG-src
  local pkg=$1 dir="$deps/src/$1-src"
  [ -d "$dir" ] && return 0
  ( cd "$deps/src"
    chmod 777 .
    local v got=""
    for v in $(apt-cache showsrc "$pkg" | awk '/^Version:/{print $2}' | sort -rV | uniq); do
      if apt-get source --download-only -q "$pkg=$v" >/dev/null 2>&1; then got=$v; break; fi
    done
    [ -n "$got" ] || { echo "build-deps: no source of $pkg could be fetched" >&2; exit 1; }
    dpkg-source --no-check -x "${pkg}_${got#*:}.dsc" "$dir" >/dev/null )
}

build() {  # build TARGET-TRIPLE TOOLCHAIN-FILE
  local triple=$1 tc=$2 p="$deps/$1"
  [ -f "$p/lib/libpng16.a" ] && [ -f "$p/lib/libjpeg.a" ] && return 0
  cmake -G Ninja -S "$deps/src/libpng1.6-src" -B "$deps/build-png-$triple" -Wno-dev \
    -DCMAKE_TOOLCHAIN_FILE="$tc" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$p" \
    -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
    -DZLIB_USE_STATIC_LIBS=ON >/dev/null
  ninja -C "$deps/build-png-$triple" install >/dev/null
  cmake -G Ninja -S "$deps/src/libjpeg-turbo-src" -B "$deps/build-jpeg-$triple" -Wno-dev \
    -DCMAKE_TOOLCHAIN_FILE="$tc" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$p" \
    -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF >/dev/null
  ninja -C "$deps/build-jpeg-$triple" install >/dev/null
}

fetch libpng1.6
fetch libjpeg-turbo
fetch libpolyclipping
build x86_64-w64-mingw32 "$root/cmake/mingw64.cmake"
build i686-w64-mingw32 "$root/cmake/mingw32.cmake"
echo "build-deps: $deps"
