#!/usr/bin/env bash
# What ./play builds installs into a prefix as a desktop expects it, and the copy plays from anywhere.
source "$(dirname "$0")/common"
source "$(dirname "$0")/../../scripts/setup.sh"

id=net.fluffin.Fluffin
# The one version, as the project states it.
version=$(sed -n 's/^project(Fluffin VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
# A clean build in a folder of its own, always the same one so that the compiler cache knows it.
clean=$(realpath "$bin/..")/clean-install
rm -rf "$clean"
cmake -S "$root" -B "$clean" -G Ninja -DFLUFFIN_BAKED_FROM="$(realpath "$bin/../share/fluffin/baked")" >/dev/null
ninja -C "$clean" -j "${FLUFFIN_JOBS:-3}" "${play_targets[@]}" >/dev/null
cmake --install "$clean" --prefix "$scratch/first" >/dev/null
rm -rf "$clean"
mv "$scratch/first" "$scratch/moved"
prefix=$scratch/moved
[[ -x $prefix/bin/fluffin && -x $prefix/bin/fluffin-server && -z $(find "$prefix" -type l) ]] || fail "the copy is not whole"

desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "the menu entry is not valid"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >"$scratch/said" ||
    fail "the metainfo is not valid: $(cat "$scratch/said")"
grep -q "<release version=\"$version\"" "$prefix/share/metainfo/$id.metainfo.xml" || fail "the metainfo lacks the release"
for side in 16 24 32 48 64 128 256 512; do
    icon=$prefix/share/icons/hicolor/${side}x$side/apps/$id.png
    # A PNG's width and height are the big-endian words at bytes 16 and 20.
    [[ $(od -An -tx1 -j16 -N8 "$icon" | tr -d ' ') == $(printf '%08x%08x' "$side" "$side") ]] || fail "no $side px icon"
done
grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/$id.svg" || fail "no scalable icon"
for page in fluffin fluffin-server; do
    said=$(MANWIDTH=80 man --warnings -l "$prefix/share/man/man6/$page.6" 2>&1 >/dev/null) || fail "no manual for $page"
    [[ -z $said ]] || fail "the manual for $page has faults: $said"
done
[[ -s $prefix/share/doc/fluffin/LICENSE ]] || fail "no licence"

cd /
[[ $("$prefix/bin/fluffin" --version) == "fluffin $version" ]] || fail "fluffin --version"
[[ $("$prefix/bin/fluffin-server" --version) == "fluffin-server $version" ]] || fail "fluffin-server --version"
# A player's help leaves the flags of servers, ad networks and scripts to --help-all.
"$prefix/bin/fluffin" --help >"$scratch/help"
! grep -qE -- '--(user-password|fail-ads|ad-banner-unit|no-error-box)' "$scratch/help" || fail "--help lists internal flags"
grep -q -- '--help-all' "$scratch/help" || fail "--help does not name --help-all"
"$prefix/bin/fluffin" --help-all | grep -q -- '--user-password' || fail "--help-all lacks the internal flags"
cp "$bin/fluffin-drive" "$prefix/bin/"
"$prefix/bin/fluffin-drive" --data "$scratch/data" --lang en <<<'until object TouchStart'
