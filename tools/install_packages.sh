#!/usr/bin/env bash
# Installs those of the project's packages that are missing. With --checks, also the tools that .ci/run needs;
# with --tidy, also the one that tools/tidy.sh needs.
set -euo pipefail

packages=(
    # Building
    g++ cmake ninja-build ccache pkg-config
    # The window, drawing and the debug panel
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev fonts-league-spartan
    libgles-dev libegl-dev libx11-dev libgl1-mesa-dri libimgui-dev libstb-dev
    # The engine and the program
    libglm-dev librecast-dev libbullet-dev nlohmann-json3-dev libfmt-dev libcli11-dev
    # Tests and benchmarks
    libgtest-dev libgmock-dev libbenchmark-dev
)
check_packages=(git clang-format xvfb xdotool jq openbox x11-utils)

case "$*" in
    "") ;;
    --checks) packages+=("${check_packages[@]}") ;;
    --tidy) packages+=(clang-tidy-19) ;;
    *) echo "usage: $0 [--checks | --tidy]" >&2 && exit 2 ;;
esac

if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian or Ubuntu. If the build fails, install your system's equivalents of: ${packages[*]}" >&2
    exit 0
fi

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null || true)
    grep -qx installed <<<"$status" || missing+=("$package")
done
((${#missing[@]} > 0)) || exit 0

as_root=()
if (($(id -u) != 0)); then
    if ! command -v sudo >/dev/null; then
        echo "Packages are missing. As root, run: apt-get install ${missing[*]}" >&2
        exit 1
    fi
    as_root=(sudo)
fi

echo "Installing ${missing[*]}" >&2
# One unreachable source fails the update, though the others may well have all that is needed.
"${as_root[@]}" apt-get update || true
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
