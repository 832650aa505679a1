#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the demo need, and only
# those that are missing. Runs "apt-get update" at most once per call.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config git
  g++ clang lld
  libgtest-dev libgmock-dev libbenchmark-dev
  libcairo2-dev libpango1.0-dev libfontconfig-dev
  fonts-dejavu-core fonts-liberation fontconfig
  libsqlite3-dev libpugixml-dev libxlsxwriter-dev
  antlr libantlr-dev default-jre-headless
  libsdl2-dev xvfb xauth
  python3 python3-stdnum
  locales
  python3-openpyxl libreoffice-calc-nogui
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
