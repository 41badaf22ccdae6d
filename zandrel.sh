#!/usr/bin/env bash
# Sets up a Debian 12 machine for TovrelZandrel, builds it, and then either
# starts the program (run) or runs every test (test).
set -euo pipefail
cd "$(dirname "$0")"

# Recommended packages are not installed, so what a converter only recommends is listed here: wmf2svg cannot
# draw without fonts-urw-base35, and xdg-open finds a file's program outside a desktop with libfile-mimeinfo-perl.
# The windows are laid out for DejaVu Sans, left out otherwise: fonts-urw-base35 gives fontconfig a font already.
packages=(
    build-essential cmake pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-translations-l10n libgl1-mesa-dev
    libzip-dev libfreexl-dev libxcb1-dev
    qt6-svg-dev libwmf-bin fonts-urw-base35 emf2svg
    libreoffice-writer-nogui libreoffice-calc-nogui
    fonts-dejavu-core fonts-wqy-microhei xdg-utils libfile-mimeinfo-perl poppler-utils
)

install_missing() {
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    echo "Installing: ${missing[*]}"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET]: everything, or only the target and what it needs.
build() {
    local preset=$1
    cmake --preset "$preset"
    cmake --build --preset "$preset" ${2:+--target "$2"}
}

case "${1:-}" in
run)
    install_missing
    build default Zandrel
    exec build/Zandrel/Zandrel
    ;;
test)
    install_missing
    build default
    ctest --preset default
    build asan
    ctest --preset asan
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
