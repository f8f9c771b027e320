#!/usr/bin/env python3
"""Writes the console's parameter-field descriptors from one table.

The table (tools/descriptors/tree.txt) is the only place where a node of the
parameter tree is defined; every "mms_<Root>.xml" under
resources/Descriptor is generated from it.

    gen_descriptors.py            write the files
    gen_descriptors.py --check    exit 1 when a committed file differs

Table syntax (two spaces of indent per level):

    == Root                     a root; its file is mms_Root.xml
    @macro NAME ... @end        a block of lines that "<< NAME" inserts
    Name*N                      a collection of N elements (N defaults to 1)
    Name*N: type attrs...       a parameter; type is one of u8 u16 u32 s8
                                s16 s32 str float bit
        lo..hi                  minimum and maximum (str: "max=N" is the
                                longest text)
        def=V step=V nom=V unit=U scale=N kind=N
    Text values are written in double quotes: def="ch 1".
"""
import os
import re
import shlex
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(HERE)
TABLE = os.path.join(HERE, 'descriptors', 'tree.txt')
OUT = os.path.join(REPO, 'resources', 'Descriptor')
VERSION = '01.00.00'

TYPES = {
    'u8': 'uint8_t', 'u16': 'uint16_t', 'u32': 'uint32_t',
    's8': 'int8_t', 's16': 'int16_t', 's32': 'int32_t',
    'str': 'string', 'float': 'float', 'bit': 'bit',
}
RANGES = {
    'u8': (0, 255), 'u16': (0, 65535), 'u32': (0, 0xFFFFFFFF), 'bit': (0, 1),
    's8': (-128, 127), 's16': (-32768, 32767), 's32': (-0x80000000, 0x7FFFFFFF),
}
NAME = re.compile(r'^[A-Za-z0-9][A-Za-z0-9_\-]{0,22}$')
# Collections open at depths 0 to 3 below the top collection.
MAX_COLLECTION_DEPTH = 4


class TableError(Exception):
    pass


class Node:
    def __init__(self, name, size, param=None, line=0):
        self.name = name
        self.size = size
        self.param = param  # None for a collection
        self.children = []
        self.line = line

    def child(self, name):
        for c in self.children:
            if c.name == name:
                return c
        return None


def expand_macros(lines):
    """Returns (lineno, indent, text) with every macro use expanded."""
    macros = {}
    body = []
    current = None
    for no, raw in enumerate(lines, 1):
        text = strip_comment(raw)
        if not text.strip():
            continue
        indent = len(text) - len(text.lstrip(' '))
        if indent % 2:
            raise TableError(f'line {no}: indent is not a multiple of two')
        stripped = text.strip()
        if stripped.startswith('@macro '):
            current = stripped.split()[1]
            macros[current] = []
            continue
        if stripped == '@end':
            current = None
            continue
        entry = (no, indent // 2, stripped)
        (macros[current] if current else body).append(entry)

    def expand(entries, shift, depth):
        if depth > 10:
            raise TableError('macros nest too deep')
        out = []
        for no, level, text in entries:
            if text.startswith('<< '):
                name = text[3:].strip()
                if name not in macros:
                    raise TableError(f'line {no}: unknown macro {name}')
                out.extend(expand(macros[name], shift + level, depth + 1))
            else:
                out.append((no, level + shift, text))
        return out

    return expand(body, 0, 0)


def strip_comment(raw):
    out = []
    quoted = False
    for ch in raw.rstrip('\n'):
        if ch == '"':
            quoted = not quoted
        if ch == '#' and not quoted:
            break
        out.append(ch)
    return ''.join(out).rstrip()


def parse_number(text, kind, no):
    try:
        if kind == 'float':
            return float(text)
        return int(text, 0)
    except ValueError:
        raise TableError(f'line {no}: bad number {text!r}')


def parse_param(no, name, size, definition):
    words = shlex.split(definition, posix=True)
    if not words or words[0] not in TYPES:
        raise TableError(f'line {no}: parameter {name} needs a type')
    kind = words[0]
    p = {'type': kind}
    for w in words[1:]:
        if '..' in w and '=' not in w:
            lo, hi = w.split('..', 1)
            p['min'] = parse_number(lo, kind, no)
            p['max'] = parse_number(hi, kind, no)
        elif '=' in w:
            key, value = w.split('=', 1)
            if key in ('def', 'nom'):
                p[key] = value if kind == 'str' else parse_number(value, kind, no)
            elif key == 'step':
                p[key] = parse_number(value, kind, no)
            elif key in ('max',) and kind == 'str':
                p['max'] = int(value, 0)
            elif key in ('scale', 'kind'):
                p[key] = int(value, 0)
            elif key == 'unit':
                p[key] = value
            else:
                raise TableError(f'line {no}: unknown attribute {key}')
        else:
            raise TableError(f'line {no}: cannot read {w!r}')
    check_param(no, name, p)
    return p


def check_param(no, name, p):
    kind = p['type']
    if kind == 'str':
        if 'max' not in p:
            raise TableError(f'line {no}: text parameter {name} needs max=N')
        for key in ('def', 'nom'):
            if key in p and len(p[key].encode()) > p['max']:
                raise TableError(f'line {no}: {key} of {name} is longer than its maximum')
        return
    if kind == 'float':
        lo, hi = p.get('min', 0.0), p.get('max', 0.0)
    else:
        lo, hi = RANGES[kind]
        lo, hi = p.get('min', lo), p.get('max', hi)
        for key in ('min', 'max', 'def', 'nom'):
            if key in p and not RANGES[kind][0] <= p[key] <= RANGES[kind][1]:
                raise TableError(f'line {no}: {key} of {name} does not fit {kind}')
    if lo > hi:
        raise TableError(f'line {no}: minimum of {name} is above its maximum')
    for key in ('def', 'nom'):
        if key in p and not lo <= p[key] <= hi:
            raise TableError(f'line {no}: {key} of {name} is outside its range')
    if 'step' in p and p['step'] < 0:
        raise TableError(f'line {no}: step of {name} is negative')
    # The attribute record keeps three characters of a unit.
    if 'unit' in p and len(p['unit']) > 3:
        raise TableError(f'line {no}: unit of {name} is longer than 3 characters')


ITEM = re.compile(r'^([A-Za-z0-9][A-Za-z0-9_\-]*)(?:\*(\d+))?\s*(?::\s*(.*))?$')


def parse_table(path=TABLE):
    with open(path, encoding='utf-8') as f:
        entries = expand_macros(f.readlines())
    roots = []
    stack = []  # (level, node)
    for no, level, text in entries:
        if text.startswith('== '):
            root = Node(text[3:].strip(), 1, line=no)
            roots.append(root)
            stack = [(-1, root)]
            continue
        if not stack:
            raise TableError(f'line {no}: node before the first root')
        m = ITEM.match(text)
        if not m:
            raise TableError(f'line {no}: cannot read {text!r}')
        name, size, definition = m.group(1), int(m.group(2) or 1), m.group(3)
        if not NAME.match(name):
            raise TableError(f'line {no}: invalid node name {name!r}')
        if size < 1:
            raise TableError(f'line {no}: array size of {name} is 0')
        while stack and stack[-1][0] >= level:
            stack.pop()
        if not stack or stack[-1][0] != level - 1:
            raise TableError(f'line {no}: {name} is indented too far')
        parent = stack[-1][1]
        if parent.param is not None:
            raise TableError(f'line {no}: {name} sits under a parameter')
        if parent.child(name) is not None:
            raise TableError(f'line {no}: {name} appears twice under {parent.name}')
        node = Node(name, size, parse_param(no, name, size, definition) if definition is not None else None, no)
        if node.param is None and level >= MAX_COLLECTION_DEPTH:
            raise TableError(f'line {no}: collection {name} is nested too deep')
        if node.param is not None and level > MAX_COLLECTION_DEPTH:
            raise TableError(f'line {no}: parameter {name} is nested too deep')
        parent.children.append(node)
        stack.append((level, node))
    for root in roots:
        for node in walk(root):
            if node.param is None and node is not root and not node.children:
                raise TableError(f'line {node.line}: collection {node.name} is empty')
    return roots


def walk(node):
    yield node
    for c in node.children:
        yield from walk(c)


def fmt(value, kind):
    if kind == 'float':
        text = repr(float(value))
        return text if ('.' in text or 'e' in text) else text + '.0'
    return str(value)


def xml_text(text):
    return text.replace('&', '&amp;').replace('<', '&lt;').replace('>', '&gt;')


def render(root):
    collections = sum(1 for n in walk(root) if n.param is None)
    parameters = sum(1 for n in walk(root) if n.param is not None)
    strings = 0
    for n in walk(root):
        p = n.param
        if p is None:
            continue
        if 'unit' in p:
            strings += len(p['unit']) + 1
        if p['type'] == 'str':
            strings += (p['max'] + 1) * (('def' in p) + ('nom' in p))
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<!-- Generated by tools/gen_descriptors.py from tools/descriptors/tree.txt; do not edit. -->',
           f'<function name="{root.name}" version="{VERSION}" collections="{collections}" '
           f'parameters="{parameters}" datasize="0" stringsize="{strings}">',
           '  <collections>']

    def emit(node, indent):
        pad = '  ' * indent
        size = f' arraysize="{node.size}"' if node.size != 1 else ''
        if node.param is None:
            out.append(f'{pad}<collection name="{node.name}"{size}>')
            for c in node.children:
                emit(c, indent + 1)
            out.append(f'{pad}</collection>')
            return
        p = node.param
        kind = p['type']
        attrs = []
        if kind != 'str' and 'min' in p:
            attrs.append(('minimum', fmt(p['min'], kind)))
        if 'max' in p:
            attrs.append(('maximum', str(p['max']) if kind == 'str' else fmt(p['max'], kind)))
        if 'def' in p:
            attrs.append(('default', xml_text(p['def']) if kind == 'str' else fmt(p['def'], kind)))
        if 'step' in p:
            attrs.append(('step', fmt(p['step'], kind)))
        if 'nom' in p:
            attrs.append(('nominal', xml_text(p['nom']) if kind == 'str' else fmt(p['nom'], kind)))
        if 'unit' in p:
            attrs.append(('unit', xml_text(p['unit'])))
        if 'scale' in p:
            attrs.append(('scaling', str(p['scale'])))
        if 'kind' in p:
            attrs.append(('kind', str(p['kind'])))
        inner = ''.join(f'<{k}>{v}</{k}>' for k, v in attrs)
        out.append(f'{pad}<parameter name="{node.name}" type="{TYPES[kind]}"{size}>{inner}</parameter>')

    for c in root.children:
        emit(c, 2)
    out.append('  </collections>')
    out.append('</function>')
    return '\n'.join(out) + '\n'


def outputs(roots):
    return {f'mms_{r.name}.xml': render(r) for r in roots}


def main(argv):
    check = '--check' in argv
    try:
        roots = parse_table()
    except TableError as e:
        print(f'{TABLE}: {e}', file=sys.stderr)
        return 2
    files = outputs(roots)
    stale = []
    for name, text in files.items():
        path = os.path.join(OUT, name)
        old = None
        if os.path.exists(path):
            with open(path, encoding='utf-8') as f:
                old = f.read()
        if old == text:
            continue
        stale.append(name)
        if not check:
            os.makedirs(OUT, exist_ok=True)
            with open(path, 'w', encoding='utf-8') as f:
                f.write(text)
    extra = sorted(n for n in os.listdir(OUT) if n.endswith('.xml') and n not in files) if os.path.isdir(OUT) else []
    if check:
        if stale or extra:
            for name in stale:
                print(f'{name} differs from the table: run tools/gen_descriptors.py', file=sys.stderr)
            for name in extra:
                print(f'{name} is not made from the table', file=sys.stderr)
            return 1
        print(f'{len(files)} descriptors match the table')
        return 0
    for name in stale:
        print(f'wrote {name}')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
