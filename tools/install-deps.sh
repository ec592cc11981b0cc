#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the window host need,
# only when some are missing. Runs as root on a fresh Debian 12 machine.
set -euo pipefail

packages=(
    g++ cmake ninja-build pkg-config
    libgtest-dev libgmock-dev libbenchmark-dev
    libfontconfig-dev clang clang-format libclang-rt-14-dev
    libpng-dev
    libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libsdl2-image-dev
    fonts-ipafont-gothic
    xvfb x11-utils xdotool openbox
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if ((${#missing[@]})); then
    sudo_cmd=()
    if [ "$(id -u)" -ne 0 ]; then
        sudo_cmd=(sudo)
    fi
    export DEBIAN_FRONTEND=noninteractive
    "${sudo_cmd[@]}" apt-get update -q
    "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
