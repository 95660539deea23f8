#!/usr/bin/env python3
"""Checks that every LOAD segment of the given native libraries is aligned to at least 16 KB,
as Google Play requires of the libraries in a package. Takes .so files, or .apk/.aab packages
(every lib/*/*.so inside is checked). Reads the program headers with readelf (binutils; for
libraries of another architecture the NDK's llvm-readelf does as well: READELF=...).

    tools/android/check_page_align.py build/clang/libkl_page_probe.so
    READELF=$NDK/toolchains/llvm/prebuilt/linux-x86_64/bin/llvm-readelf \\
        tools/android/check_page_align.py app/build/outputs/apk/release/app-release.apk
"""
import os
import pathlib
import re
import subprocess
import sys
import tempfile
import zipfile

PAGE = 16 * 1024


def load_alignments(library, readelf):
    """The alignment of each LOAD segment of `library`, from `readelf -lW`."""
    out = subprocess.run([readelf, "-lW", str(library)], check=True, capture_output=True,
                         text=True).stdout
    # LOAD  Offset VirtAddr PhysAddr FileSiz MemSiz Flg Align; the flags may hold spaces.
    return [int(line.split()[-1], 16) for line in out.splitlines()
            if re.match(r"\s*LOAD\s", line)]


def problems(library, readelf, shown=None):
    aligns = load_alignments(library, readelf)
    name = shown or str(library)
    if not aligns:
        return [f"{name}: no LOAD segment (not a shared library?)"]
    return [f"{name}: a LOAD segment is aligned to {a} bytes, not {PAGE}"
            for a in aligns if a < PAGE]


def main(argv):
    if len(argv) < 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    readelf = os.environ.get("READELF", "readelf")
    found, checked = [], 0
    for arg in argv[1:]:
        path = pathlib.Path(arg)
        if path.suffix in (".apk", ".aab"):
            with zipfile.ZipFile(path) as package, tempfile.TemporaryDirectory() as tmp:
                libs = [n for n in package.namelist() if re.search(r"(^|/)lib/[^/]+/[^/]+\.so$", n)]
                if not libs:
                    found.append(f"{path}: no native library inside")
                for name in libs:
                    found += problems(package.extract(name, tmp), readelf, f"{path}!{name}")
                    checked += 1
        else:
            found += problems(path, readelf)
            checked += 1
    for line in found:
        print(f"check_page_align: {line}", file=sys.stderr)
    if not found:
        print(f"check_page_align: {checked} libraries, every LOAD segment aligned to {PAGE} bytes")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
