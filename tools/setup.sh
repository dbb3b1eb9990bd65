#!/usr/bin/env bash
# Installs what the project needs into .venv/ of the checkout; reruns reuse it.
set -euo pipefail
cd "$(dirname "$0")/.."

ROOT_VERSION=0.1a12      # ROOT 6.40 from the Python registry (pre-release wheel)
PYTEST_VERSION=8.3.4
XDIST_VERSION=3.6.1       # runs the suite on two processes
EXECNET_VERSION=2.1.1

missing=()
if ! command -v python3 >/dev/null; then
  missing+=("python3 >= 3.10 (apt-get install python3)")
elif ! python3 -c 'import sys; sys.exit(sys.version_info < (3, 10))'; then
  missing+=("python3 >= 3.10 (found $(python3 --version 2>&1))")
elif ! python3 -c 'import venv, ensurepip' 2>/dev/null; then
  missing+=("python3 venv support (apt-get install python3-venv)")
fi
command -v g++ >/dev/null || missing+=("g++ (apt-get install g++)")
command -v make >/dev/null || missing+=("make (apt-get install make)")
if ((${#missing[@]})); then
  echo "setup: missing prerequisites:" >&2
  printf '  - %s\n' "${missing[@]}" >&2
  exit 1
fi

stamp=.venv/.installed-root-$ROOT_VERSION-pytest-$PYTEST_VERSION-xdist-$XDIST_VERSION
if [[ -f $stamp ]]; then
  exit 0
fi
[[ -x .venv/bin/python ]] || python3 -m venv .venv
.venv/bin/python -m pip install --quiet --disable-pip-version-check \
  "ROOT==$ROOT_VERSION" "pytest==$PYTEST_VERSION" "pytest-xdist==$XDIST_VERSION" "execnet==$EXECNET_VERSION"
.venv/bin/python - <<'PY'
import warnings
warnings.filterwarnings("ignore", category=UserWarning, module="ROOT")  # the pre-release notice
import ROOT
print("setup: ROOT", ROOT.gROOT.GetVersion(), "ready in .venv/")
PY
touch "$stamp"
