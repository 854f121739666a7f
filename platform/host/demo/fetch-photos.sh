#!/usr/bin/env bash
# Fetches the demo photographs: downloads the Debian packages that hold them
# (apt-get download: no install, no root needed), unpacks them and shrinks
# each photograph for the web.
#
#   fetch-photos.sh CONVERT WORKDIR OUTDIR PACKAGES SOURCE...
#
# PACKAGES is a comma-separated list; each SOURCE is a path inside the
# unpacked packages. Every photograph lands in OUTDIR under its own name.
#
# A failure never breaks the build: it says so and leaves OUTDIR without
# photographs, so the next build tries again and "swhost demo" reports them
# missing.
set -uo pipefail

convert=$1 workdir=$2 outdir=$3 packages=$4
shift 4

fail() {
  echo "*** Demo photographs not available: $1" >&2
  echo "*** The build goes on; 'swhost demo' fails until a build can fetch them." >&2
  exit 0
}

mkdir -p "$workdir/debs" "$workdir/unpacked" "$outdir" || fail "cannot create $workdir"
cd "$workdir/debs" || fail "cannot enter $workdir/debs"

IFS=, read -r -a names <<<"$packages"
for name in "${names[@]}"; do
  if ! compgen -G "${name}_*.deb" >/dev/null; then
    apt-get download "$name" >/dev/null 2>download.log ||
      fail "apt-get download $name failed ($(tail -n 1 download.log))"
  fi
done
for deb in *.deb; do
  dpkg-deb -x "$deb" "$workdir/unpacked" || fail "cannot unpack $deb"
done

pids=()
for source in "$@"; do
  file="$workdir/unpacked/$source"
  [ -f "$file" ] || fail "$source is not in the packages"
  target="$outdir/$(basename "$source")"
  # Written beside the target and renamed: a cut run leaves no half picture.
  ( "$convert" "$file" -auto-orient -resize '1200x1200>' -strip -quality 82 "$target.part.jpg" &&
      mv "$target.part.jpg" "$target" ) &
  pids+=($!)
done
for pid in "${pids[@]}"; do
  wait "$pid" || fail "ImageMagick could not shrink every photograph"
done
echo "Demo photographs: $# in $outdir"
