#!/usr/bin/env bash
# Builds Tasvorin for 64-bit Windows on this Debian machine and packages it:
# installs what is missing, builds Qt for Windows once into a cache (see
# windows-setup.sh), the build-time tools for this machine in build/, then the
# program and its tests with mingw-w64 in build-win/. Leaves in
# build-win/package/ the self-contained folder tasvorin-<version>-win64/, its
# .zip and the installer tasvorin-<version>-win64-setup.exe.
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
source "$ROOT/scripts/windows-setup.sh"

stage() {
    printf '\n==== %s ====\n\n' "$*"
}

stage "Build-time tools for this machine: build/"
cmake -S "$ROOT" -B "$BUILD" -G Ninja
cmake --build "$BUILD" --parallel --target tasvorin_host_tools

stage "Windows build: build-win/"
# Qt's translations are the same files on every platform; the cross Qt has
# none, so Debian's (qt6-translations-l10n, from setup.sh) go with it. The
# notices are written from what this Qt was built from.
cmake -S "$ROOT" -B "$WIN_BUILD" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$QT_WIN/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DCMAKE_BUILD_TYPE=Release \
    -DTASVORIN_HOST_TOOLS="$BUILD/tasvorin_host_tools.cmake" \
    -DTASVORIN_BUILD_BENCHMARKS=OFF \
    -DTASVORIN_QT_TRANSLATIONS_DIR=/usr/share/qt6/translations \
    -DTASVORIN_QT_NOTICE_SOURCES="$QT_WIN/notice-sources" \
    -DTASVORIN_QT_SOURCE_PACKAGE="$QT_WIN_SOURCE_PACKAGE" \
    -DTASVORIN_QT_SOURCE_VERSION="$QT_WIN_VERSION" \
    -DTASVORIN_QT_OPTIONS="$(IFS=';' && echo "${QT_WIN_OPTIONS[*]}")"
cmake --build "$WIN_BUILD" --parallel
# A Linux build shows the copy kept in the sources.
cmp -s "$WIN_BUILD/THIRD-PARTY-NOTICES.txt" "$ROOT/packaging/THIRD-PARTY-NOTICES.txt" ||
    echo "Note: packaging/THIRD-PARTY-NOTICES.txt differs from what this build ships;" \
        "copy $WIN_BUILD/THIRD-PARTY-NOTICES.txt over it"

stage "Windows packages: build-win/package/"
VERSION=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$WIN_BUILD/CMakeCache.txt")
NAME="tasvorin-$VERSION-win64"
PACKAGE="$WIN_BUILD/package"
rm -rf "$PACKAGE"
mkdir -p "$PACKAGE"
cmake --install "$WIN_BUILD" --prefix "$PACKAGE/$NAME" --strip >/dev/null
# --strip reaches only what this project builds; Qt and the runtime carry
# symbols too.
find "$PACKAGE/$NAME" -name '*.dll' -exec x86_64-w64-mingw32-strip --strip-unneeded {} +
(cd "$PACKAGE" && zip -q -r -9 -X "$NAME.zip" "$NAME")
# The uninstaller removes exactly what was installed, so a folder the user
# chose that held other files keeps them.
(
    cd "$PACKAGE/$NAME"
    find . -type f | sort | sed 's|^\./||; s|/|\\|g; s|.*|    Delete "$INSTDIR\\&"|'
    find . -mindepth 1 -type d | sort -r | sed 's|^\./||; s|/|\\|g; s|.*|    RMDir "$INSTDIR\\&"|'
) >"$PACKAGE/uninstall_files.nsh"
makensis -V2 -NOCD \
    -DVERSION="$VERSION" -DSOURCE_DIR="$PACKAGE/$NAME" \
    -DUNINSTALL_FILES="$PACKAGE/uninstall_files.nsh" \
    -DICON="$WIN_BUILD/packaging/icons/tasvorin.ico" \
    -DOUTFILE="$PACKAGE/$NAME-setup.exe" \
    "$ROOT/packaging/tasvorin.nsi"
ls -l "$PACKAGE/$NAME.zip" "$PACKAGE/$NAME-setup.exe"
