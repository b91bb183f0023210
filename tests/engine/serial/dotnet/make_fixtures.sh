#!/usr/bin/env bash
# Rewrites tests/engine/serial/fixtures/*.bin with Mono's BinaryFormatter, from the
# values in NrbfCheck.cs. Needs mcs and mono (Debian: mono-mcs, mono-runtime).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mcs -nologo -out:"$work/Lumetta.SDK.exe" "$here/NrbfCheck.cs"
mono "$work/Lumetta.SDK.exe" write "$here/../fixtures"
ls -l "$here/../fixtures"
