#!/usr/bin/env python3
"""The third-party notices of Tasvorin for Windows, from what its build used.

  third_party_notices.py keep QTBASE DEST
      copies qtbase's LICENSES/ and its qt_attribution.json files with the
      licence files they name into DEST, which is all that write needs of
      the sources.
  third_party_notices.py write --qt-sources KEPT --qt-prefix PREFIX
      --source-package NAME --source-version VERSION --runtime DLL...
      -- OPTION...
      prints the notices: which Debian source package, version and options
      Qt was built from, Qt's licence, the notices of the parts of Qt that
      its build compiled in (packaging/qt_attributions.txt says which), and
      the Debian copyright files of the packages the runtime DLLs came from.
"""

import argparse
import json
import os
import re
import shutil
import subprocess
import sys
import urllib.parse
from pathlib import Path

TABLE = Path(__file__).with_name("qt_attributions.txt")
QT_LICENCES = ["LGPL-3.0-only.txt", "GPL-3.0-only.txt"]
RULE = "=" * 78


def attributions(root):
    """Each qt_attribution.json entry under root, with its file's folder."""
    for path in sorted(Path(root).rglob("qt_attribution.json")):
        # Some of Qt's files break lines inside their strings.
        data = json.loads(path.read_text(encoding="utf-8"), strict=False)
        for entry in data if isinstance(data, list) else [data]:
            yield path.parent, entry


def licence_files(entry):
    files = entry.get("LicenseFiles") or [entry.get("LicenseFile")]
    return [name for name in files if name]


def keep(qtbase, dest):
    qtbase, dest = Path(qtbase), Path(dest)
    shutil.copytree(qtbase / "LICENSES", dest / "LICENSES")
    for folder, entry in attributions(qtbase):
        for name in ["qt_attribution.json"] + licence_files(entry):
            source = Path(os.path.normpath(folder / name))
            target = dest / source.relative_to(qtbase)
            target.parent.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(source, target)


def features(prefix):
    """The features the cross Qt was built with, as module:feature."""
    on = set()
    for pri in Path(prefix, "mkspecs", "modules").glob("qt_lib_*.pri"):
        for line in pri.read_text(encoding="utf-8").splitlines():
            match = re.match(r"QT\.(\w+)\.enabled_features\s*=(.*)", line)
            if match:
                on.update(f"{match[1]}:{name}" for name in match[2].split())
    return on


def shipped_ids(on):
    """Where each Id the shipped libraries hold is, and every Id the table knows."""
    shipped, known = {}, set()
    for line in TABLE.read_text(encoding="utf-8").splitlines():
        if not line.strip() or line.startswith("#"):
            continue
        match = re.match(
            r"(\S+)\s+((?:always|never|!?[\w-]+:[\w-]+)(?: !?[\w-]+:[\w-]+)*)\s+(.*)", line)
        if not match:
            sys.exit(f"{TABLE.name}: no Id, condition and place in: {line}")
        ident, condition, where = match[1], match[2], match[3]
        known.add(ident)
        if condition == "never":
            continue
        tests = [] if condition == "always" else condition.split()
        if all((test[1:] not in on) if test.startswith("!") else (test in on) for test in tests):
            shipped[ident] = where
    return shipped, known


def title(entry):
    return f"{entry['Name']} {entry['Version']}" if entry.get("Version") else entry["Name"]


def heading(title):
    return f"\n\n{RULE}\n{title}\n{RULE}\n\n"


def package_of(path):
    owner = subprocess.run(["dpkg-query", "-S", os.path.realpath(path)], check=True,
                           capture_output=True, text=True).stdout
    return owner.split(":", 1)[0]


def package_fields(package):
    return subprocess.run(
        ["dpkg-query", "-W", "-f=${Version}\t${source:Package}\t${source:Version}", package],
        check=True, capture_output=True, text=True).stdout.split("\t")


def write(args):
    sources = Path(args.qt_sources)
    on = features(args.qt_prefix)
    shipped, known = shipped_ids(on)
    entries = []
    for folder, entry in attributions(sources):
        if entry["Id"] not in known:
            sys.exit(f"{TABLE.name} does not say whether Qt's {entry['Id']} "
                     f"({folder.relative_to(sources)}) ships")
        if entry["Id"] in shipped:
            entries.append((folder, entry))
    qt_version = args.source_version.split(":")[-1].split("+")[0]
    snapshot = urllib.parse.quote(args.source_version, safe="")
    out = []
    out.append("Third-party notices of Tasvorin for Windows\n")
    out.append(RULE + "\n\n")
    out.append(
        f"Tasvorin for Windows carries Qt {qt_version} (the Qt6*.dll files and the\n"
        "plugins in platforms\\ and styles\\) and the MinGW-w64 runtime\n"
        f"({', '.join(Path(dll).name for dll in args.runtime)}). Their licences and\n"
        "notices follow. A Linux build uses the system's Qt and runtime instead,\n"
        "whose own packages carry their notices.\n")

    out.append(heading(f"Qt {qt_version}"))
    out.append(
        "Qt is licensed under the GNU Lesser General Public License version 3\n"
        "(LGPL-3.0-only), whose text, with the GNU General Public License version 3\n"
        "it builds on, is at the end of this file.\n\n"
        "The Qt libraries here were built, unmodified, from Debian's source package\n"
        f"{args.source_package}, version {args.source_version}:\n\n"
        f"    apt-get source {args.source_package}={args.source_version}\n"
        f"    https://snapshot.debian.org/package/{args.source_package}/{snapshot}/\n\n"
        "with the mingw-w64 cross compiler, the toolchain file\n"
        "cmake/mingw-w64-x86_64.cmake of Tasvorin's sources and these configure\n"
        "options:\n\n")
    out.extend(f"    {option}\n" for option in args.options)
    out.append(
        "\nYou may replace these libraries with your own build of Qt of the same\n"
        "version: the program loads them from its folder.\n")

    out.append(heading("Parts of Qt from third parties"))
    out.append("Qt's build compiled these into the Qt libraries above:\n\n")
    for _, entry in entries:
        out.append(f"- {title(entry)}, in {shipped[entry['Id']]}\n")
    for folder, entry in entries:
        out.append(heading(title(entry)))
        out.append(f"In: {shipped[entry['Id']]}\n")
        if entry.get("Homepage"):
            out.append(f"Home page: {entry['Homepage']}\n")
        out.append(f"Licence: {entry.get('License', '')}\n")
        if entry.get("Copyright"):
            copyright = "\n    ".join(entry["Copyright"].strip().splitlines())
            out.append(f"Copyright:\n    {copyright}\n")
        for name in licence_files(entry):
            text = Path(os.path.normpath(folder / name)).read_text(encoding="utf-8",
                                                                    errors="replace")
            out.append(f"\n--- {name} ---\n\n{text.rstrip()}\n")

    packages = {}
    for dll in args.runtime:
        packages.setdefault(package_of(dll), []).append(Path(dll).name)
    for package, dlls in packages.items():
        version, source, source_version = package_fields(package)
        out.append(heading(f"MinGW-w64 runtime: {', '.join(dlls)}"))
        out.append(
            f"From Debian's package {package}, version {version}, built from the\n"
            f"source package {source}, version {source_version}. Its Debian copyright\n"
            "file:\n\n")
        copyright = Path("/usr/share/doc", package, "copyright")
        out.append(copyright.read_text(encoding="utf-8", errors="replace").rstrip() + "\n")

    for name in QT_LICENCES:
        out.append(heading(f"Qt's licence: {name[:-4]}"))
        out.append((sources / "LICENSES" / name).read_text(encoding="utf-8").rstrip() + "\n")
    sys.stdout.write("".join(out))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    commands = parser.add_subparsers(dest="command", required=True)
    keep_command = commands.add_parser("keep")
    keep_command.add_argument("qtbase")
    keep_command.add_argument("dest")
    write_command = commands.add_parser("write")
    write_command.add_argument("--qt-sources", required=True)
    write_command.add_argument("--qt-prefix", required=True)
    write_command.add_argument("--source-package", required=True)
    write_command.add_argument("--source-version", required=True)
    write_command.add_argument("--runtime", nargs="+", required=True)
    # After "--", as each starts with a dash.
    write_command.add_argument("options", nargs="+")
    args = parser.parse_args()
    if args.command == "keep":
        keep(args.qtbase, args.dest)
    else:
        write(args)


if __name__ == "__main__":
    main()
