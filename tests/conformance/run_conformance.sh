#!/usr/bin/env bash
# Runs hub_conformance.js against a fresh sandbox with the official SignalR JavaScript client.
# The client is installed once into the build folder from package-lock.json (exact versions,
# integrity hashes checked by npm, no install scripts) and reused while the lock is unchanged.
# run_conformance.sh <rummy-sandbox> <install folder> <hub_conformance.js>
set -euo pipefail
sandbox=$1
prefix=$2
script=$3
here=$(cd "$(dirname "$0")" && pwd)

command -v node >/dev/null || { echo "FAILED: node is not installed"; exit 1; }
if ! cmp -s "$here/package-lock.json" "$prefix/installed-lock.json" \
    || [[ ! -f "$prefix/node_modules/@microsoft/signalr/package.json" ]]; then
  command -v npm >/dev/null || { echo "FAILED: npm is not installed, cannot get @microsoft/signalr"; exit 1; }
  mkdir -p "$prefix"
  rm -f "$prefix/installed-lock.json"
  cp "$here/package.json" "$here/package-lock.json" "$prefix/"
  if ! npm ci --prefix "$prefix" --ignore-scripts --no-audit --no-fund >"$prefix/npm.log" 2>&1; then
    echo "FAILED: cannot install @microsoft/signalr from package-lock.json:"
    cat "$prefix/npm.log"
    exit 1
  fi
  cp "$here/package-lock.json" "$prefix/installed-lock.json"
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
node "$script" "$sandbox" "$prefix" "$scratch"
