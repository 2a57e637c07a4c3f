#!/usr/bin/env bash
# Installs the game into a temporary DESTDIR and plays it from an unrelated folder without
# --assets: it must read the installed assets, and nothing from the source or build tree.
# Usage: install_test.sh BUILD_DIR
set -euo pipefail
build="$1"
app_id=org.meltpaint.Meltpaint
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail() { echo "install_test: $*" >&2; exit 1; }

DESTDIR="$tmp/root" cmake --install "$build" --prefix /opt/meltpaint >/dev/null
prefix="$tmp/root/opt/meltpaint"
for file in bin/meltpaint share/meltpaint/settings/LevelSettings.json \
    "share/applications/$app_id.desktop" "share/metainfo/$app_id.metainfo.xml" \
    share/icons/hicolor/{48x48,64x64,128x128,256x256}/apps/$app_id.png; do
  [ -f "$prefix/$file" ] || fail "$file is not installed"
done
# The validators come with desktop-file-utils and appstream (scripts/deps).
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/$app_id.desktop"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml" >/dev/null
fi

mkdir "$tmp/elsewhere"
cd "$tmp/elsewhere"
play() {
  "$prefix/bin/meltpaint" --headless --autoplay --frames 300 --fixed-dt 0.02 --seed 1 \
    --data-dir "$tmp/data-$1" --report "$tmp/$1.jsonl" >/dev/null 2>&1 || fail "the $1 run failed"
  grep -q '"kind":"profile"' "$tmp/$1.jsonl" || fail "the $1 run stopped before its last frame"
  if grep '"level":"error"' "$tmp/$1.jsonl"; then fail "the $1 run logged errors"; fi
  grep -o 'Number of main targets: [0-9]*' "$tmp/$1.jsonl" | head -1
}

before="$(play before)"
[ "$before" = "Number of main targets: 847" ] || fail "first level: '$before', expected 847 targets"
# A player edits the installed first level to show the second level's picture.
level="$prefix/share/meltpaint/settings/levels/Level_01.json"
printf '{ "Texture": "levels/level_02" }\n' >"$level"
after="$(play after)"
[ "$after" = "Number of main targets: 696" ] || fail "edited first level: '$after', expected 696 targets"
echo "install_test: installed game ran 300 frames from $prefix; the edited level was read"
