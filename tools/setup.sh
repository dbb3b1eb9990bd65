#!/usr/bin/env bash
# Installs what the project needs into .venv/ of the checkout; reruns reuse it.
# A checkout that was moved or copied keeps its environment: the scripts in
# .venv/bin/ name their interpreter by its old path, and are repaired here.
set -euo pipefail
cd "$(dirname "$0")/.."
here=$(pwd -P)

ROOT_VERSION=0.1a12      # ROOT 6.40 from the Python registry (pre-release wheel)
PYTEST_VERSION=8.3.4
XDIST_VERSION=3.6.1       # runs the suite on two processes
EXECNET_VERSION=2.1.1

if [[ $here == *[[:space:]]* ]]; then
  echo "setup: the checkout's path has a blank in it ($here): ROOT's compiler step (ACLiC) splits" \
       "its command at blanks and cannot build there; move or clone the checkout to a path without blanks" >&2
  exit 1
fi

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

# The folder that the environment's scripts name as theirs: from the
# interpreter line of one of them.
venv_home() {
  local line
  line=$(head -n 1 .venv/bin/pip 2>/dev/null || true)
  line=${line#\#!}
  echo "${line%/.venv/bin/python*}"
}

# Points the environment's scripts, made in folder $1, at folder $2: their
# interpreter lines and the activation scripts.
relocate() {
  local old=$1 new=$2 f
  for f in .venv/bin/*; do
    [[ -f $f && ! -L $f ]] || continue
    if head -n 1 "$f" | grep -q "^#!$old/.venv/bin/"; then
      sed -i "1s|^#!$old/.venv/|#!$new/.venv/|" "$f"
    fi
  done
  sed -i "s|$old/.venv|$new/.venv|g" .venv/bin/activate* .venv/pyvenv.cfg 2>/dev/null || true
}

# True when the environment runs from here: its interpreter starts and
# imports ROOT, and its root command starts.
works() {
  .venv/bin/python -c 'import ROOT' >/dev/null 2>&1 && [[ -x .venv/bin/root ]] &&
    PYTHONWARNINGS=ignore .venv/bin/root --version >/dev/null 2>&1 </dev/null
}

stamp=.venv/.installed-root-$ROOT_VERSION-pytest-$PYTEST_VERSION-xdist-$XDIST_VERSION
if [[ -d .venv ]]; then
  # Where the environment is (.venv may be a link to one elsewhere), and where its scripts say it was made.
  home=$(dirname "$(cd .venv && pwd -P)")
  old=$(venv_home)
  if [[ -n $old && $old != "$home" ]]; then
    relocate "$old" "$home"
    if [[ -f $stamp ]] && works; then
      echo "setup: .venv/ was made in $old; its scripts now point at $home"
      exit 0
    fi
    echo "setup: .venv/ was made in $old and does not run here: making it anew" >&2
    rm -rf .venv
  elif [[ -f $stamp ]] && ! [[ -x .venv/bin/python && -x .venv/bin/root ]]; then
    echo "setup: .venv/ is incomplete: making it anew" >&2
    rm -rf .venv
  fi
fi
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
