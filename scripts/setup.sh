#!/usr/bin/env bash
# Installs the Debian packages the project builds, runs and tests with.
# Quick when everything is present; uses sudo when not run as root.
set -euo pipefail

packages=(
    build-essential cmake ninja-build ccache pkg-config clang libclang-rt-14-dev
    libwxgtk3.2-dev libgtk-3-dev libgtk-3-common wx-common wx3.2-i18n
    libcairo2-dev libcurl4-openssl-dev libsecret-1-dev libgif-dev
    fonts-liberation2 fonts-material-design-icons-iconfont
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    libxtst-dev xvfb xauth poppler-utils python3 python3-pyftpdlib imagemagick
    cups printer-driver-cups-pdf ghostscript gnome-keyring libsecret-tools dbus-daemon
    locales
)

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
    [ "$status" = "installed" ] || missing+=("$p")
done

run_as_root=()
[ "$(id -u)" -eq 0 ] || run_as_root=(sudo)

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    "${run_as_root[@]}" apt-get update -q
    "${run_as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The number tests run under a German locale, the tests of the German GTK
# texts under German and English desktops: these locales must really exist.
for wanted in de_DE en_US; do
    locale -a | grep -qix "$wanted\.utf-\?8" && continue
    echo "Generating the locale $wanted.UTF-8"
    "${run_as_root[@]}" sed -i "s/^# *\($wanted\.UTF-8 UTF-8\)/\1/" /etc/locale.gen
    grep -q "^$wanted\.UTF-8 UTF-8" /etc/locale.gen ||
        echo "$wanted.UTF-8 UTF-8" | "${run_as_root[@]}" tee -a /etc/locale.gen >/dev/null
    "${run_as_root[@]}" locale-gen
done
