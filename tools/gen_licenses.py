#!/usr/bin/env python3
"""Writes the licence texts of the about page as a C++ source.

Every text is read from the copy that Debian installs: its common licence
texts, or the licence paragraph of the package's machine-readable copyright
file. A licence of which Debian installs no copy keeps its heading and says
that its text is not shipped. A missing source file fails the build rather
than leaving a licence out unseen.

  gen_licenses.py OUTPUT.cpp [--root DIR]   (DIR is prefixed to every path)
"""
import argparse
import sys
import textwrap

MAX_LINE = 86
HEADING = "##* "
SEPARATOR = "##--"
NOT_SHIPPED = "The text of this licence is not shipped with this build."

# Heading, then where the text comes from: ("file", path), ("copyright",
# path, licence name) or None when Debian installs no copy.
LICENSES = [
    ("GNU General Public License version 2", ("file", "/usr/share/common-licenses/GPL-2")),
    ("GNU Lesser General Public License version 2.1", ("file", "/usr/share/common-licenses/LGPL-2.1")),
    ("RealNetworks Public Source License version 1.0", None),
    ("MIT License (Expat)", ("copyright", "/usr/share/doc/libexpat1/copyright", "MIT")),
    ("BSD License", ("file", "/usr/share/common-licenses/BSD")),
    ("libpng", ("copyright", "/usr/share/doc/libpng16-16/copyright", "libpng")),
    ("zlib", ("copyright", "/usr/share/doc/zlib1g/copyright", "Zlib")),
]


def paragraphs(text):
    block = []
    for line in text.splitlines():
        if line.strip() == "":
            if block:
                yield block
            block = []
        else:
            block.append(line)
    if block:
        yield block


def field(block, name):
    """The value of a field of a copyright-file paragraph, continuation lines
    included (a lone "." is an empty line)."""
    lines = None
    for line in block:
        if lines is None:
            if line.startswith(name + ":"):
                lines = [line[len(name) + 1:].strip()]
            continue
        if not line.startswith((" ", "\t")):
            break
        body = line[1:]
        lines.append("" if body.strip() == "." else body)
    return lines


def from_copyright(text, licence):
    """The copyright lines of the "Files: *" paragraph and the body of the
    stand-alone paragraph of the licence."""
    holders, body = [], None
    for block in paragraphs(text):
        files = field(block, "Files")
        if files is not None and files[0] == "*":
            copyright_lines = field(block, "Copyright") or []
            holders = ["Copyright " + line.strip() for line in copyright_lines if line.strip()]
        elif files is None:
            name = field(block, "License")
            if name is not None and name[0] == licence and len(name) > 1:
                body = name[1:]
    if body is None:
        raise SystemExit("gen_licenses: no paragraph of licence %s" % licence)
    return holders + ([""] if holders else []) + body


def wrap(lines):
    out = []
    for line in lines:
        line = line.rstrip().replace("\t", "    ").replace("\f", "")
        if len(line) <= MAX_LINE:
            out.append(line)
            continue
        indent = len(line) - len(line.lstrip(" "))
        out.extend(textwrap.wrap(line, MAX_LINE, subsequent_indent=" " * indent, break_long_words=True))
    return out


def read(root, path):
    try:
        with open(root + path, encoding="utf-8") as f:
            return f.read()
    except OSError as e:
        raise SystemExit("gen_licenses: cannot read %s: %s" % (path, e))


def entry(root, heading, source):
    if source is None:
        body = [NOT_SHIPPED]
    elif source[0] == "file":
        body = read(root, source[1]).splitlines()
    else:
        body = from_copyright(read(root, source[1]), source[2])
    while body and body[0].strip() == "":
        body.pop(0)
    while body and body[-1].strip() == "":
        body.pop()
    lines = [HEADING + heading] + wrap(body) + [SEPARATOR, ""]
    for line in lines:
        assert len(line) <= MAX_LINE, line
    return "\n".join(lines) + "\n"


def literal(text):
    out = ['    "']
    for ch in text.encode("utf-8"):
        c = chr(ch)
        if c == "\n":
            out.append('\\n"\n    "')
        elif c in '"\\':
            out.append("\\" + c)
        elif 32 <= ch < 127:
            out.append(c)
        else:
            out.append('\\%03o""' % ch)
    out.append('"')
    return "".join(out)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("output")
    parser.add_argument("--root", default="")
    args = parser.parse_args()
    texts = [entry(args.root, heading, source) for heading, source in LICENSES]
    with open(args.output, "w", encoding="ascii") as f:
        f.write("// Written by tools/gen_licenses.py from the licence copies of the build\n")
        f.write("// system; do not edit.\n")
        f.write('#include "TavrinGUI/Setup/LicenseTexts.h"\n\n')
        f.write("namespace TAVRIN {\n\n")
        for i, text in enumerate(texts):
            f.write("static const char kLicense%d[] =\n%s;\n\n" % (i, literal(text)))
        f.write("const char* const kLicenseTexts[] = {%s, nullptr};\n\n" %
                ", ".join("kLicense%d" % i for i in range(len(texts))))
        f.write("}  // namespace TAVRIN\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
