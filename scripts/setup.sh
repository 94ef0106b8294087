#!/usr/bin/env bash
# Installs the Debian packages the project builds, runs and tests with.
# Quick when everything is present; uses sudo when not run as root.
set -euo pipefail

packages=(
    build-essential cmake ninja-build ccache pkg-config
    libwxgtk3.2-dev libgtk-3-dev wx-common wx3.2-i18n
    libcairo2-dev libcurl4-openssl-dev libsecret-1-dev
    fonts-liberation2
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth poppler-utils python3-pyftpdlib imagemagick
    cups printer-driver-cups-pdf ghostscript gnome-keyring libsecret-tools dbus-daemon
)

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
    [ "$status" = "installed" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
run_as_root=()
[ "$(id -u)" -eq 0 ] || run_as_root=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${run_as_root[@]}" apt-get update -q
"${run_as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
