#!/usr/bin/env bash
# Installs everything vix needs to build, run and test on Debian 12 (as root).
set -euo pipefail
packages=(cmake g++ make qt6-base-dev qt6-base-dev-tools libgl-dev qt6-qpa-plugins
          qt6-translations-l10n fonts-dejavu-core libgtest-dev libgmock-dev libbenchmark-dev libutfcpp-dev xvfb xauth xdotool libxcb1-dev
          xdg-utils
          # the package and its checks: cpack's dpkg-shlibdeps, the desktop entry and AppStream validators
          dpkg-dev desktop-file-utils appstream)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
