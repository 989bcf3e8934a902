#!/usr/bin/env bash
# Renders the PNG sizes of the icon from vix.svg into hicolor/ (committed; run again after
# changing the drawing). Needs rsvg-convert (Debian: librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 22 24 32 48 64 128 256; do
  mkdir -p "hicolor/${size}x${size}/apps"
  rsvg-convert -w "$size" -h "$size" vix.svg -o "hicolor/${size}x${size}/apps/vix.png"
done
