# Sourced by windows.sh and windows-test.sh, after setup.sh: installs the cross
# tools, then builds Qt for Windows from Debian's own qtbase sources once into a
# cache outside the clone, with what the notices of the Qt it holds are written
# from. Sets QT_WIN (the cross Qt's prefix), QT_WIN_VERSION and WIN_BUILD.

WIN_BUILD="$ROOT/build-win"
QT_WIN_SOURCE_PACKAGE=qt6-base

# Qt's own libraries stand in for the system ones a Windows machine lacks; the
# rest is left out because the program does not use it. Debian's sources drop
# the tablet header, hence tabletevent.
QT_WIN_OPTIONS=(
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
    -DFEATURE_testlib=ON
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=OFF -DFEATURE_dbus=OFF
    -DINPUT_opengl=no -DFEATURE_vulkan=OFF
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_freetype=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
    -DFEATURE_freetype=ON -DFEATURE_zstd=OFF
    -DFEATURE_tabletevent=OFF
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
)

win_cache_root() {
    if [ -n "${TASVORIN_WIN_CACHE:-}" ]; then
        echo "$TASVORIN_WIN_CACHE"
    elif [ "$(id -u)" -eq 0 ]; then
        echo /var/cache/tasvorin-win
    else
        echo "${XDG_CACHE_HOME:-$HOME/.cache}/tasvorin-win"
    fi
}

enable_deb_src() {
    apt-get indextargets --format '$(CREATED_BY)' 2>/dev/null | grep -q '^Sources$' && return 0
    echo "Adding deb-src to the apt sources to fetch $QT_WIN_SOURCE_PACKAGE's sources"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        "${sudo[@]}" sed -i 's/^Types: deb$/Types: deb deb-src/' /etc/apt/sources.list.d/debian.sources
    else
        grep '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' |
            "${sudo[@]}" tee /etc/apt/sources.list.d/tasvorin-deb-src.list >/dev/null
    fi
    "${sudo[@]}" apt-get update
}

# The key covers everything that shapes the result: the source package's
# exact version, the options, the toolchain file and the compiler.
qt_win_prefix() {
    local version=$1
    local key
    key=$({
        echo "$QT_WIN_SOURCE_PACKAGE $version"
        printf '%s\n' "${QT_WIN_OPTIONS[@]}"
        cat "$ROOT/cmake/mingw-w64-x86_64.cmake"
        x86_64-w64-mingw32-g++-posix --version | head -n1
    } | sha256sum | cut -c1-12)
    echo "$(win_cache_root)/qt-${version%%+*}-$key"
}

# Debian's qtbase sources of that version into work/qtbase.
unpack_qt_source() {
    local work=$1 version=$2
    (
        cd "$work"
        apt-get source --download-only "$QT_WIN_SOURCE_PACKAGE=$version"
        dpkg-source -x ./*.dsc qtbase >/dev/null
    )
}

# The licence files and attributions the notices are written from, kept in
# the prefix's notice-sources/ once the sources are gone. Whoever comes second
# to a prefix that two fill at once drops its copy.
keep_qt_notice_sources() {
    local qtbase=$1 prefix=$2
    local kept
    kept=$(mktemp -d "$prefix/notice-sources.XXXXXX")
    python3 "$ROOT/packaging/third_party_notices.py" keep "$qtbase" "$kept/qtbase"
    mv -T "$kept/qtbase" "$prefix/notice-sources" 2>/dev/null || true
    rm -rf "$kept"
}

# A prefix built before the notices were kept gets them from the same sources.
fetch_qt_notice_sources() {
    local prefix=$1 version=$2
    local work
    work=$(mktemp -d "$(win_cache_root)/notices.XXXXXX")
    echo "Unpacking Qt $version's sources for the notices of what it holds"
    unpack_qt_source "$work" "$version"
    keep_qt_notice_sources "$work/qtbase" "$prefix"
    rm -rf "$work"
}

build_qt_win() {
    local prefix=$1 version=$2
    local work
    rm -rf "$prefix"
    work=$(mktemp -d "$(win_cache_root)/build.XXXXXX")
    echo "Building Qt $version for Windows into $prefix (once; later runs reuse it)"
    unpack_qt_source "$work" "$version"
    # Qt records the toolchain file's path, so the copy lives beside the result.
    mkdir -p "$prefix"
    cp "$ROOT/cmake/mingw-w64-x86_64.cmake" "$prefix/"
    cmake -S "$work/qtbase" -B "$work/build" -G Ninja -Wno-dev \
        -DCMAKE_TOOLCHAIN_FILE="$prefix/mingw-w64-x86_64.cmake" \
        -DCMAKE_INSTALL_PREFIX="$prefix" "${QT_WIN_OPTIONS[@]}" >"$work/configure.log" ||
        { tail -n 50 "$work/configure.log"; return 1; }
    cmake --build "$work/build" --parallel
    cmake --install "$work/build" >/dev/null
    keep_qt_notice_sources "$work/qtbase" "$prefix"
    touch "$prefix/.complete"
    rm -rf "$work"
}

enable_deb_src
install_missing "${WINDOWS_PACKAGES[@]}"
mkdir -p "$(win_cache_root)"
# Qt's host tools come from the host Qt, so the sources are of its exact version.
QT_WIN_VERSION=$(dpkg-query -W -f='${Version}' qt6-base-dev)
QT_WIN=$(qt_win_prefix "$QT_WIN_VERSION")
[ -f "$QT_WIN/.complete" ] || build_qt_win "$QT_WIN" "$QT_WIN_VERSION"
[ -d "$QT_WIN/notice-sources" ] || fetch_qt_notice_sources "$QT_WIN" "$QT_WIN_VERSION"
