#!/usr/bin/env python3
"""Private names that meet in a unity batch.

A unity build compiles the sources of a target in batches, one file each, so
a name private to a source (anonymous namespace, `static` at namespace scope)
is seen by every later source of its batch. Two private functions of the same
name with different parameters then become overloads of each other and a call
may silently take the other file's one; a private name in an enclosing
namespace may hide another one. Which sources meet depends on the batch size,
so this looks at whole targets.

For every target of a non-unity build tree (its compile_commands.json) with
more than one project source, clang dumps the AST of one file including all
of them (the headers are read once; a target that does not parse so is read
source by source); the internal-linkage functions and variables each source
defines itself are collected and compared across the sources of the target.
Names in sibling namespaces (a test source's own namespace) never meet.
Reported:

  error    one name with another type in the same namespace of another
           source (an overload that only exists in a batch), or in an
           enclosing namespace of a source that also has code in the inner
           one (hidden there in a batch);
  error    a private function named like a function of namespace std that
           takes a std type: argument-dependent lookup finds the std one
           wherever its header is included first, and a template can win
           (std::bind took `bind(address, field, path + "/x")`);
  note     the same name with the same type in several sources: it does not
           compile once they meet in a batch (visible, but only at some batch
           sizes).

Exit status: 0 clean (notes allowed), 1 errors found, 2 sources clang could
not parse (the tree's generated headers, e.g. `<target>_autogen`, must exist).

  tools/unity_names.py BUILD_DIR [-j N] [--clang clang++] [--filter REGEX] [-v]
"""

import argparse
import collections
import json
import multiprocessing
import os
import re
import shlex
import subprocess
import sys
import tempfile
import time

# Tree lines of `clang -Xclang -ast-dump`: "| |-FunctionDecl 0x... <range> loc name 'type' attrs".
# File locations in the part of a line before its first quote; "line:N:C"
# keeps the file of the location printed before it.
LOC = re.compile(r"(/[^\s:<>,]+|<built-in>|<scratch space>|<command line>|line):(\d+):\d+")
NAME_TYPE = re.compile(r" ([^\s']+) '([^']*)'(?::'[^']*')?(.*)$")
NAMESPACE_SCOPES = ("TranslationUnitDecl", "NamespaceDecl", "LinkageSpecDecl")
SCOPE_KINDS = ("NamespaceDecl", "LinkageSpecDecl", "FunctionTemplateDecl")
DECL_KINDS = ("FunctionDecl", "VarDecl")
OUTPUT = re.compile(r"CMakeFiles/([^/]+)\.dir/")


def clang_command(entry, clang, source):
    """The entry's compile command as a clang AST dump of source."""
    args = shlex.split(entry["command"]) if "command" in entry else list(entry["arguments"])
    out = []
    skip = False
    for a in args[1:]:
        if skip:
            skip = False
            continue
        if a == "-o":
            skip = True
            continue
        if a == "-c" or a.startswith("-W") or a.startswith("-O") or a.startswith("-g"):
            continue
        if os.path.realpath(os.path.join(entry["directory"], a)) == os.path.realpath(
                os.path.join(entry["directory"], entry["file"])):
            a = source
        out.append(a)
    is_c = entry["file"].endswith(".c")
    compiler = clang[:-2] if is_c and clang.endswith("++") else clang
    return [compiler, "-fsyntax-only", "-w", "-fno-color-diagnostics", "-Xclang", "-ast-dump"] + out


def scan(job):
    """(key, {source: (decls, scopes)}, std_names, error) of one parse.

    A parse is of one source or of a file including every source of a target
    (the headers are read once, as in a unity batch). decls: (name, kind,
    scope, type, line, linkage) of the internal-linkage functions and
    variables written in the source itself; scopes: the named namespaces the
    source opens; std_names: {function name: most parameters, None for a
    pack} of the functions declared directly in namespace std."""
    key, directory, command, sources = job
    wanted = {os.path.realpath(src): src for src in sources}
    errors = tempfile.TemporaryFile(mode="w+")
    try:
        proc = subprocess.Popen(command, cwd=directory, stdout=subprocess.PIPE, stderr=errors,
                                universal_newlines=True, errors="replace")
    except OSError as e:
        return key, {}, {}, str(e)
    found = collections.defaultdict(lambda: (set(), set()))
    std_names = {}
    # The chain of namespaces (and function templates) above the current
    # line; a line whose parent is not in it (a body, a class) is skipped.
    kinds = ["TranslationUnitDecl"]
    names = [""]           # named namespace of each level ("" elsewhere)
    anonymous = [False]    # inside an anonymous namespace
    in_std = [False]       # directly in std (or an inline namespace of it)
    pattern_seen = [False]  # a function template's own function came (the rest are instances)
    current = ""
    numbered = ""
    source_of = {}

    def source():
        if current not in source_of:
            source_of[current] = wanted.get(os.path.realpath(current)) if current else None
        return source_of[current]

    for line in proc.stdout:
        # Only a line naming a file changes it; the line number is read
        # from the last line that has one when a declaration needs it.
        if "/" in line or "<built-in>" in line:
            for m in LOC.finditer(line, 0, quote_at(line)):
                if m.group(1) != "line":
                    current = m.group(1)
        if "line:" in line or "/" in line:
            numbered = line
        dash = line.find("-")
        if dash < 1 or line[0] not in "| `":
            continue
        depth = (dash + 1) // 2
        if depth > len(kinds):
            continue
        del kinds[depth:], names[depth:], anonymous[depth:], in_std[depth:], pattern_seen[depth:]
        kind = line[dash + 1:line.find(" ", dash)]
        if kind not in SCOPE_KINDS and kind not in DECL_KINDS:
            continue
        parent = kinds[-1]
        # A function template's function has the template's scope.
        up = -2 if parent == "FunctionTemplateDecl" else -1
        if kinds[up] not in NAMESPACE_SCOPES:
            continue
        head = line[:line.find("'") if "'" in line else len(line)]
        if kind == "NamespaceDecl":
            tokens = head.split()
            inline = bool(tokens) and tokens[-1] == "inline"
            if inline:
                tokens.pop()
            last = tokens[-1] if tokens else ""
            name = ""
            if not re.search(r":\d+$|>$", last):
                name = last
                src = source()
                if src is not None:
                    found[src][1].add("::".join(n for n in names + [name] if n))
            kinds.append(kind)
            names.append(name)
            anonymous.append(anonymous[-1] or not name)
            in_std.append(bool(name) and ((depth == 1 and name == "std") or (in_std[-1] and inline)))
            pattern_seen.append(False)
            continue
        if kind in SCOPE_KINDS:  # an extern "C" block or a function template
            kinds.append(kind)
            names.append("")
            anonymous.append(anonymous[-1])
            in_std.append(in_std[-1])
            pattern_seen.append(False)
            continue
        if parent == "FunctionTemplateDecl" and kind == "FunctionDecl":
            if pattern_seen[-1]:
                continue
            pattern_seen[-1] = True
        if " parent 0x" in head:
            continue  # a member defined outside its class
        nt = NAME_TYPE.search(line)
        if nt is None:
            continue
        decl_name, decl_type, tail = nt.groups()
        if in_std[up] and kind == "FunctionDecl":
            params = parameters(decl_type)
            count = None if params is None else len(params)
            known = std_names.get(decl_name, 0)
            std_names[decl_name] = None if count is None or known is None else max(count, known)
        static = "static" in tail.split()
        if static or anonymous[-1]:
            src = source()
            if src is not None:
                numbers = LOC.findall(numbered, 0, quote_at(numbered))
                found[src][0].add((decl_name, kind, "::".join(n for n in names if n), decl_type,
                                   int(numbers[-1][1]) if numbers else 0, "static" if static else "anonymous"))
    rc = proc.wait()
    errors.seek(0)
    err = errors.read()
    errors.close()
    error = None
    if rc != 0:
        error = "\n".join(l for l in err.splitlines() if "error" in l)[:2000] or "clang exit status %d" % rc
    return key, {src: (sorted(d), s) for src, (d, s) in found.items()}, std_names, error


def quote_at(line):
    """Where the quoted part of a dump line (types, names) starts."""
    quote = len(line)
    for q in ("'", '"'):
        i = line.find(q)
        if 0 <= i < quote:
            quote = i
    return quote


def parameters(function_type):
    """The parameter types of a function type such as "int (const A<B, C> &,
    int)"; None when it takes a pack or a C ellipsis."""
    depth = 0
    start = -1
    for i, c in enumerate(function_type):
        if c in "<[":
            depth += 1
        elif c in ">]":
            depth -= 1
        elif c == "(" and depth == 0:
            start = i
            break
    if start < 0:
        return []
    params = []
    depth = 0
    piece = ""
    for c in function_type[start + 1:]:
        if c in "(<[":
            depth += 1
        elif c in ")>]":
            if depth == 0:
                break
            depth -= 1
        elif c == "," and depth == 0:
            params.append(piece.strip())
            piece = ""
            continue
        piece += c
    if piece.strip() and piece.strip() != "void":
        params.append(piece.strip())
    if any("..." in p for p in params):
        return None
    return params


def encloses(outer, inner):
    return outer == "" or inner == outer or inner.startswith(outer + "::")


def meeting(a, b):
    """How two private declarations of one name, (source, decl, scopes) each,
    meet in a batch: "error", "note" or None."""
    (src_a, da, scopes_a), (src_b, db, scopes_b) = a, b
    if da[2] == db[2]:
        return "note" if (da[1], da[3]) == (db[1], db[3]) else "error"
    if encloses(db[2], da[2]):
        (src_a, da, scopes_a), (src_b, db, scopes_b) = b, a
    elif not encloses(da[2], db[2]):
        return None  # sibling namespaces never see each other's names
    # da's scope encloses db's: db hides da for code of da's source that
    # stands in db's namespace.
    return "error" if any(encloses(db[2], s) for s in scopes_a) else None


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("build_dir", help="a build tree configured with -DZQ_UNITY=OFF")
    ap.add_argument("-j", "--jobs", type=int, default=os.cpu_count() or 1)
    ap.add_argument("--clang", default="clang++")
    ap.add_argument("--filter", default="", help="only targets matching this regular expression")
    ap.add_argument("-v", "--verbose", action="store_true", help="also list the names of the notes")
    a = ap.parse_args()

    root = os.path.realpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    build = os.path.realpath(a.build_dir)
    with open(os.path.join(build, "compile_commands.json")) as f:
        entries = json.load(f)
    if any("/Unity/unity_" in e["file"] for e in entries):
        sys.exit("%s is a unity tree: configure one with -DZQ_UNITY=OFF" % a.build_dir)

    # (target, language) -> [(source, entry)]
    targets = collections.defaultdict(list)
    for e in entries:
        src = os.path.realpath(os.path.join(e["directory"], e["file"]))
        if not src.startswith(root + os.sep) or src.startswith(build + os.sep) or \
                src.startswith(os.path.join(root, "build") + os.sep):
            continue
        m = OUTPUT.search(e.get("output", "") or e.get("command") or " ".join(e["arguments"]))
        if m is None or (a.filter and not re.search(a.filter, m.group(1))):
            continue
        targets[(m.group(1), "c" if src.endswith(".c") else "cxx")].append((src, e))
    # A target of one source has no batch to share.
    targets = {key: members for key, members in targets.items() if len(members) > 1}

    t0 = time.time()
    found = {}
    std_names = collections.defaultdict(dict)
    failed = {}

    def merge(key, names):
        for name, count in names.items():
            known = std_names[key].get(name, 0)
            std_names[key][name] = None if count is None or known is None else max(count, known)

    with tempfile.TemporaryDirectory(prefix="unity_names.") as tmp:
        # First every target in one parse, as one batch would be; a target
        # whose batch does not parse goes again source by source.
        jobs = []
        for (target, lang), members in targets.items():
            entry = members[0][1]
            batch = os.path.join(tmp, "%s.%s" % (target, "c" if lang == "c" else "cpp"))
            with open(batch, "w") as f:
                f.writelines('#include "%s"\n' % src for src, _ in members)
            jobs.append(((target, lang), entry["directory"], clang_command(entry, a.clang, batch),
                         [src for src, _ in members]))
        jobs.sort(key=lambda j: -len(j[3]))
        retry = []
        with multiprocessing.Pool(max(1, a.jobs)) as pool:
            for key, result, names, error in pool.imap_unordered(scan, jobs, chunksize=1):
                if error:
                    print("note: %s: its sources do not parse as one batch, so one by one:\n    %s" %
                          (key[0], error.splitlines()[0]))
                    retry.extend((key, src, entry) for src, entry in targets[key])
                    continue
                found.update(result)
                merge(key, names)
            single = [((key, src), entry["directory"], clang_command(entry, a.clang, src), [src])
                      for key, src, entry in retry]
            for (key, src), result, names, error in pool.imap_unordered(scan, single, chunksize=1):
                found.update(result)
                merge(key, names)
                if error:
                    failed[src] = error

    def rel(path):
        return os.path.relpath(path, root)

    errors = 0
    notes = 0
    for key in sorted(targets):
        target = key[0]
        stds = std_names[key]
        by_name = collections.defaultdict(list)
        for src, _ in targets[key]:
            decls, scopes = found.get(src, ([], set()))
            for d in decls:
                by_name[d[0]].append((src, d, scopes))
        for name in sorted(by_name):
            uses = by_name[name]
            # A std function that can take as many arguments as the helper,
            # one of them of a std type.
            clash = []
            for src, d, _ in uses:
                params = parameters(d[3]) if d[1] == "FunctionDecl" else None
                if params and not name.startswith("operator") and name in stds and \
                        any("std::" in p for p in params) and (stds[name] is None or len(params) <= stds[name]):
                    clash.append((src, d))
            if clash:
                errors += 1
                print("error: %s: %s shares its name with std::%s and takes a std type "
                      "(argument-dependent lookup)" % (target, name, name))
                for src, d in clash:
                    print("    %s:%d: %s" % (rel(src), d[4], d[3]))
            worst = None
            involved = set()
            for i in range(len(uses)):
                for j in range(i + 1, len(uses)):
                    if uses[i][0] == uses[j][0]:
                        continue
                    how = meeting(uses[i], uses[j])
                    if how is not None:
                        involved.update((i, j))
                        worst = "error" if "error" in (how, worst) else how
            if worst is None:
                continue
            if worst == "error":
                errors += 1
                print("error: %s: %s differs between sources that can meet" % (target, name))
            else:
                notes += 1
                if not a.verbose:
                    continue
                print("note: %s: %s in %d sources" % (target, name, len({uses[i][0] for i in involved})))
            for src, d, _ in sorted((uses[i] for i in involved), key=lambda u: (rel(u[0]), u[1][4])):
                print("    %s:%d: %s::%s %s (%s)" % (rel(src), d[4], d[2], name, d[3], d[5]))
    for source, error in sorted(failed.items()):
        print("unparsed: %s\n    %s" % (rel(source), error.replace("\n", "\n    ")))
    print("%d sources, %d targets: %d errors, %d names with one type in several sources%s, "
          "%d unparsed, %.1f s" % (sum(len(m) for m in targets.values()), len(targets), errors, notes,
                                   "" if a.verbose else " (-v lists them)", len(failed), time.time() - t0))
    if failed:
        return 2
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
