#!/usr/bin/env bash
# Installs puppeteer-core from package-lock.json into <folder> (exact versions, integrity
# hashes checked by npm, no install scripts: it never downloads a browser) and reuses it while
# the lock is unchanged. Tests running at once take turns through a lock file.
# install.sh <folder>
set -euo pipefail
prefix=$1
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$prefix"
exec 9>"$prefix/.install-lock"
flock 9
if cmp -s "$here/package-lock.json" "$prefix/installed-lock.json" \
    && [[ -f "$prefix/node_modules/puppeteer-core/package.json" ]]; then
  exit 0
fi
command -v npm >/dev/null || { echo "FAILED: npm is not installed, cannot get puppeteer-core"; exit 1; }
rm -f "$prefix/installed-lock.json"
cp "$here/package.json" "$here/package-lock.json" "$prefix/"
if ! npm ci --prefix "$prefix" --ignore-scripts --no-audit --no-fund >"$prefix/npm.log" 2>&1; then
  echo "FAILED: cannot install puppeteer-core from package-lock.json:"
  cat "$prefix/npm.log"
  exit 1
fi
cp "$here/package-lock.json" "$prefix/installed-lock.json"
