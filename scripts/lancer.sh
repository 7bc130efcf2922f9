#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program from its folder build/bin.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/installer.sh
exec ./build/bin/tavrel
