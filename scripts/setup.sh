# Sourced by run.sh and test.sh: installs what is missing, then configures and
# builds into build/.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD="$ROOT/build"

PACKAGES=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-svg-dev qt6-qpa-plugins fonts-dejavu-core
    # fontconfig then takes Noto Sans Mono as monospace, which Qt calls
    # proportional: the code pane's test must hold there too.
    fonts-noto-mono
    qt6-translations-l10n qt6-l10n-tools qt6-tools-dev locales
    # Japanese and Chinese, for the translations' tests to measure.
    fonts-wqy-microhei
    libbenchmark-dev clang-format
    xvfb xauth xdotool xclip
    # README's editor recipes are tried in the editors themselves.
    vim neovim emacs-nox python3-xlib
    dbus-daemon dbus-bin at-spi2-core python3-pyatspi
    desktop-file-utils appstream dpkg-dev file
    # The language server's tests drive Neovim 0.7 headless and Emacs'
    # eglot (a package of its own before Emacs 29) in batch.
    neovim elpa-eglot
)
# Only the Windows build (windows-setup.sh) installs these.
WINDOWS_PACKAGES=(
    mingw-w64 g++-mingw-w64-x86-64-posix wine wine64 nsis zip unzip xz-utils python3
)

install_missing() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q '^install ok installed$'; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

configure_and_build() {
    local dir=$1
    shift
    cmake -S "$ROOT" -B "$dir" -G Ninja "$@"
    cmake --build "$dir" --parallel
}

# The preview's language tests run under these; Debian ships only C.
TEST_LOCALES=(de_DE fr_FR ja_JP he_IL)

generate_missing_locales() {
    local installed name
    installed=$(locale -a)
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    for name in "$@"; do
        grep -qx "$name.utf8" <<<"$installed" && continue
        echo "Generating locale $name.UTF-8"
        "${sudo[@]}" localedef -i "$name" -f UTF-8 "$name.UTF-8"
    done
}

install_missing "${PACKAGES[@]}"
generate_missing_locales "${TEST_LOCALES[@]}"
