#!/usr/bin/env bash
# One-stop set-up for a Debian 12 machine: installs the Debian packages that
# are missing (with sudo when not root), configures, builds, then either
# starts the program or runs every test.
#
#   ./build.sh run     build the release tree and start Sferandi
#   ./build.sh test    build the sanitized test tree and run every test, then
#                      build the Clang fuzz tree and fuzz the driver for 60 s
set -euo pipefail

cd "$(dirname "$0")"
jobs=$(nproc 2>/dev/null || echo 2)

packages=(
    build-essential cmake pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-translations-l10n
    libgl-dev libxcb1-dev libfontconfig-dev fonts-dejavu-core fonts-liberation2 fonts-noto-core fonts-wqy-microhei poppler-utils
    libgtest-dev libgmock-dev libbenchmark-dev
    libcadical-dev
    binutils xvfb xauth xdotool x11-utils openbox imagemagick
    clang-14 libclang-rt-14-dev
    python3 file dpkg-dev desktop-file-utils appstream
    libical-dev python3-icalendar
    libxlsxwriter-dev python3-openpyxl
    gzip man-db groff-base lintian
    libicu-dev chromium
)

install_missing_packages() {
    local missing=()
    for package in "${packages[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing missing packages: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

build_preset() {
    cmake --preset "$1"
    cmake --build --preset "$1" --parallel "$jobs"
}

case "${1:-}" in
    run)
        install_missing_packages
        build_preset release
        exec build/release/app/sferandi
        ;;
    test)
        install_missing_packages
        build_preset test
        ctest --preset test --parallel "$jobs"
        build_preset fuzz
        ctest --preset fuzz
        ;;
    *)
        echo "usage: $0 run|test" >&2
        exit 2
        ;;
esac
