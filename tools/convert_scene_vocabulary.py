#!/usr/bin/env python3
# Moves scene files to the kit's one vocabulary, leaving every table's steps
# as they are: pictures typed as codes become cast-row pictures
# (FigureByCode, CastFace, PathByCode), plate aliases become Speaks<Row> or
# Row.plate, bare layer numbers become Layer::..., local variable ids become
# the catalogue's names (script/ScriptIds.h; new ones are added there).
#
#   python3 tools/convert_scene_vocabulary.py . scenario/<group>/*.cpp scenario/<group>/*.h
#   clang-format -i <the files>; build; the compiler names plates of group
#   headers still used in other contexts: python3 tools/convert_scene_vocabulary.py
#   --fix <build log> (and --headers scenario/<group> ...) repairs them.
#   Then prove it: test_script --gtest_filter=SceneDumpTest.* must pass with the
#   recorded digests unchanged, and tests/style/scene_vocabulary.sh lowers the
#   ratchet with TAV_SCENE_VOCABULARY_UPDATE=1.
import re, sys, os, glob

MODE = sys.argv[1] if sys.argv[1].startswith('--') else None
root = '.' if MODE else sys.argv[1]
files = [] if MODE else sys.argv[2:]
os.chdir(root)

rows = {}  # name -> dict
bycode = {}
for path in sorted(glob.glob('scenario/cast/*Cast.h')):
    for m in re.finditer(r'inline constexpr CastMember (k\w+)\s*\{\s*(\d+),\s*u"(\w+)",\s*u"((?:[^"\\]|\\.)*)",[^;]*?,\s*(u"(\w+)"|nullptr),\s*(u"(\w+)"|nullptr)\s*\};', open(path).read()):
        name, unit, key, plate, _, code, _, voice = m.groups()
        rows[name] = dict(unit=int(unit), key=key, code=code, voice=voice, path=path)
        if code:
            bycode.setdefault(code, []).append(name)

PREFER = set()

def primary(code):
    names = bycode.get(code)
    if not names:
        return None
    for n in names:
        if rows[n]['key'].startswith('unit') and rows[n]['key'][4:].isdigit():
            return n
    for n in names:
        if n in PREFER:
            return n
    return names[0]

# Plate aliases across scenario: alias -> set of rows.
alias_re = re.compile(r'^(?:inline\s+)?constexpr\s+const\s+char16_t\*\s+(k\w+)\s*=\s*(?:[\w:]*::)?(k\w+)(\.plate)?\s*;[^\n]*\n', re.M)
raw = {}
for path in glob.glob('scenario/**/*.h', recursive=True) + glob.glob('scenario/**/*.cpp', recursive=True):
    if path.startswith('scenario/cast/'):
        continue
    for m in alias_re.finditer(open(path).read()):
        raw.setdefault(m.group(1), set()).add((m.group(2), bool(m.group(3))))

def resolve(name, seen=()):
    if name in seen:
        return set()
    out = set()
    for target, plate in raw.get(name, ()):
        if plate:
            if target in rows:
                out.add(target)
        else:
            out |= resolve(target, seen + (name,))
    return out

global_alias = {}
for name in raw:
    r = resolve(name)
    if len(r) == 1:
        global_alias[name] = next(iter(r))

LAYERS = {0: 'Backdrop', 1: 'Figure1', 2: 'Figure2', 9: 'Effect', 10: 'TextWindow', 11: 'Face', 12: 'Effect12', 13: 'Effect13'}
WRAP = {'Figure1': 'Figure1', 'Figure2': 'Figure2', 'Overlay': 'Effect'}
CHA = r'(?:kCha<"([a-z]{2}\d\d)(\d)(\d\d)(\d)">|u"tav/spr/cha/([a-z]{2}\d\d)(\d)(\d\d)(\d)\.spr")'

def picture(m):
    g = m.groups()
    return (g[0], g[1], g[2], g[3]) if g[0] else (g[4], g[5], g[6], g[7])

def code_int(f, pp, s):
    return int(f + pp + s)

CATALOGUE = {}
CAT_NAMES = set()
for m in re.finditer(r'inline constexpr int (\w+) = (-?\d+);', open('script/ScriptIds.h').read()):
    CAT_NAMES.add(m.group(1))
    if m.group(1).startswith('Var'):
        CATALOGUE.setdefault(m.group(2), m.group(1))
NEW_VARS = []

def variables(text):
    for m in list(re.finditer(r'^constexpr int (k\w+) = (\d+);[^\n]*\n', text, re.M)):
        name, val = m.group(1), m.group(2)
        uses = re.findall(r'\b(SetVar|AddVar|IfVar|GetVariable|SetVariable)\(\s*' + name + r'\b', text)
        others = len(re.findall(r'\b' + name + r'\b', text)) - 1 - len(uses)
        if not uses or others:
            continue
        target = CATALOGUE.get(val)
        if not target:
            cand = 'Var' + name[1:]
            if cand in CAT_NAMES:
                continue
            target = cand
            CATALOGUE[val] = cand
            CAT_NAMES.add(cand)
            NEW_VARS.append((cand, val, m.group(0)))
        text = text.replace(m.group(0), '', 1)
        text = re.sub(r'\b' + name + r'\b', target, text)
    return text

def convert(text):
    notes = []
    text = variables(text)
    PREFER.clear()
    for m in re.finditer(r'Cast::(k\w+)', text):
        PREFER.add(m.group(1))
    # file-local plate aliases
    local = {}
    for m in list(alias_re.finditer(text)):
        r = resolve(m.group(1)) if m.group(1) in raw else set()
        target, plate = m.group(2), bool(m.group(3))
        row = target if plate and target in rows else global_alias.get(target)
        if row:
            local[m.group(1)] = row
            text = text.replace(m.group(0), '', 1)
    aliases = dict(global_alias)
    aliases.update(local)
    PREFER.update(local.values())

    # pictures in wrappers first
    def wrap(m):
        fn, inner = m.group(1), m.group(2)
        pm = re.fullmatch(CHA, inner)
        code, f, pp, s = picture(pm)
        row = primary(code)
        if not row:
            return m.group(0)
        if fn == 'Face':
            if f == '0':
                return f'CastFace<Cast::{row}, {int(pp)}, {s}>()'
            return f'Face(PathByCode<Cast::{row}, {code_int(f, pp, s)}>())'
        return f'FigureByCode<Cast::{row}, {code_int(f, pp, s)}>(Layer::{WRAP[fn]})'
    text = re.sub(r'\b(Figure1|Figure2|Overlay|Face)\((' + CHA + r')\)', wrap, text)

    def sprite(m):
        layer, inner = m.group(1), m.group(2)
        pm = re.fullmatch(CHA, inner)
        code, f, pp, s = picture(pm)
        row = primary(code)
        if not row:
            return m.group(0)
        return f'FigureByCode<Cast::{row}, {code_int(f, pp, s)}>({layer})'
    text = re.sub(r'\bSprite\((Layer::\w+),\s*(' + CHA + r')\)', sprite, text)

    def bare(m):
        code, f, pp, s = picture(m)
        row = primary(code)
        if not row:
            return m.group(0)
        return f'PathByCode<Cast::{row}, {code_int(f, pp, s)}>()'
    text = re.sub(CHA, bare, text)

    # plates
    def voice_of(row, v):
        vm = re.fullmatch(r'kVce<"(\w+)",\s*(\d+),\s*(\d+),\s*(\d+)>', v.strip())
        if vm and rows[row]['voice'] == vm.group(1):
            return f'Voice<Cast::{row}, {vm.group(2)}, {vm.group(3)}, {vm.group(4)}>()'
        if v.strip() == 'nullptr':
            return None
        return f'VoiceLine {{ {v.strip()} }}'

    def page(m):
        name = m.group(2)
        row = aliases.get(name)
        if not row:
            return m.group(0)
        return f'Speaks<Cast::{row}>('
    text = re.sub(r'\b(Page)\((k\w+),\s*', page, text)

    def vpage(m):
        name, v = m.group(1), m.group(2)
        row = aliases.get(name)
        if not row:
            return m.group(0)
        vv = voice_of(row, v)
        return f'Speaks<Cast::{row}>(' + (vv + ', ' if vv else '')
    text = re.sub(r'\bVoicePage\((k\w+),\s*((?:kVce<[^>]*>|nullptr|[\w:<>, ]+?)),\s*(?=u"|lines|line)', vpage, text)

    for name, row in local.items():
        text = re.sub(r'(?<![\w:])' + name + r'\b', f'Cast::{row}.plate', text)

    # bare layers
    def lay(n):
        return 'Layer::' + LAYERS[int(n)] if int(n) in LAYERS else n
    text = re.sub(r'\b(Sprite|ClearLayer)\(\s*(\d+)\b', lambda m: f'{m.group(1)}({lay(m.group(2))}', text)
    def layers(m):
        args = [a.strip() for a in m.group(1).split(',')]
        return 'Layers(' + ', '.join(lay(a) if a.isdigit() else a for a in args) + ')'
    text = re.sub(r'\bLayers\(([\d\s,A-Za-z:]*)\)', layers, text)
    text = re.sub(r'\b((?:KnightFigure|Figure|Speaking|Silent|FigureByCode|FigureInForm)<[^;()]*>)\(\s*(\d+)\b',
                  lambda m: f'{m.group(1)}({lay(m.group(2))}', text)
    return text

for path in files:
    text = open(path).read()
    new = convert(text)
    if new != text:
        if 'Cast::' in new and '#include "scenario/cast/Cast.h"' not in new and not path.endswith('Cast.h'):
            new = re.sub(r'(#include "[^"]+"\n)', r'\1#include "scenario/cast/Cast.h"\n', new, count=1)
        open(path, 'w').write(new)
        print('converted', path)

if NEW_VARS:
    ids = open('script/ScriptIds.h').read()
    block = '\n// Variables the scenes of the knights read and write.\n' + ''.join(
        f'inline constexpr int {n} = {v};\n' for n, v, line in sorted(NEW_VARS, key=lambda x: int(x[1])))
    anchor = '\n// Variables of the summons.'
    ids = ids.replace(anchor, block + anchor)
    open('script/ScriptIds.h', 'w').write(ids)
    for n, v, line in NEW_VARS:
        print('new variable', n, v, line.strip())

def fix_undeclared(log):
    import collections
    need = collections.defaultdict(set)
    for m in re.finditer(r'^(scenario/\S+?):\d+:\d+: error: ‘(k\w+)’ was not declared', open(log).read(), re.M):
        need[m.group(1)].add(m.group(2))
    for path, names in need.items():
        text = open(path).read()
        for name in names:
            row = global_alias.get(name)
            if name == 'kLifeAlive':
                if 'script/ScriptIds.h' not in text:
                    text = re.sub(r'(#include "[^"]+"\n)', r'\1#include "script/ScriptIds.h"\n', text, count=1)
                continue
            if not row:
                print('no row for', path, name)
                continue
            text = re.sub(r'\bSay\(' + name + r',\s*', f'Say(Cast::{row}.plate, ', text)
            text = re.sub(r'(?<![\w:.])' + name + r'\b', f'Cast::{row}.plate', text)
        open(path, 'w').write(text)
        print('fixed', path, sorted(names))


def fix_header_aliases(groups):
    diff=subprocess.check_output(['git','diff','-U0','--','*.h']).decode()
    hmap={}
    for m in re.finditer(r'^-(?:inline\s+)?constexpr\s+const\s+char16_t\*\s+(k\w+)\s*=\s*(?:[\w:]*::)?(k\w+)(\.plate)?\s*;', diff, re.M):
        a,t,p=m.groups()
        row = t if p and t in rows else global_alias.get(t)
        if row: hmap[a]=row
    files=subprocess.check_output(['git','ls-files']+groups).decode().split()
    for f in files:
        if not re.search(r'\.(cpp|h)$',f): continue
        text=open(f).read(); orig=text
        for a,row in hmap.items():
            if re.search(r'\b'+a+r'\s*(=|\[|\{)', text): continue
            text=re.sub(r'(?<![\w:.])'+a+r'\b', f'Cast::{row}.plate', text)
        text=re.sub(r'\bPage\(Cast::(k\w+)\.plate,\s*', r'Speaks<Cast::\1>(', text)
        if text!=orig:
            open(f,'w').write(text); print('fixed',f)


if MODE == '--fix':
    fix_undeclared(sys.argv[2])
elif MODE == '--headers':
    fix_header_aliases(sys.argv[2:])
