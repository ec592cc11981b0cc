#!/usr/bin/env python3
# Rewrites scene registrations so their tables are packed at compile time:
#
#   Scene(u"Name", kTable)              ->  Scene<kTable>(u"Name")
#   Member(u"Family", unit, kTable)     ->  Member<kTable>(u"Family", unit)
#   AsScene / AsMember                  ->  the same (the calls group's helpers)
#   KnightFamily(u"Family", kP, kA, ..) ->  KnightFamily<kP, kA, ..>(u"Family")
#   Cut / Victory / Support(unit, kT)   ->  Cut<kT>(unit) ... in the files that
#                                           define those helpers
#   RunSteps(s, kTable, name)           ->  RunSteps<kTable>(s, name)
#
# A table moves into the template arguments only when it is a plain name
# (`kTable` or `Ns::kTable`) that is not defined inside a function of the same
# file; every other call is left as it is and listed on stderr, to be fixed
# by hand. Running it again over converted files changes nothing.
#
#   python3 tools/pack_scene_registrations.py $(git ls-files 'scenario/*.cpp' 'scenario/*.h' 'script/*.cpp' 'script/*.h')
#   then build; the step dump test (test_script --gtest_filter=SceneDumpTest.*)
#   must pass with the recorded digests unchanged.
import re
import sys

TABLE = re.compile(r'^(?:[A-Za-z_]\w*::)*k[A-Z0-9_]\w*$')


# The argument positions that are tables, for a call with `count` arguments
# (None: the call is not one this tool converts).
def scene_tables(count):
    return [1] if count == 2 else None


def member_tables(count):
    return [2] if count == 3 else None


def family_tables(count):
    return list(range(1, count)) if count >= 2 else None


def run_tables(count):
    return [1] if count == 3 else None


CONVERSIONS = {
    'Scene': scene_tables,
    'Member': member_tables,
    'AsScene': scene_tables,
    'AsMember': member_tables,
    'KnightFamily': family_tables,
    'RunSteps': run_tables,
}

# Helpers of single files, converted only where the file defines them.
LOCAL_HELPERS = {'Cut': scene_tables, 'Victory': scene_tables, 'Support': scene_tables}

CALL = re.compile(r'(?<![\w.>:])(?:Kit::)?(\w+)\(')


def split_arguments(text, start):
    """The arguments of the call whose '(' is at text[start - 1], and the
    index just past its ')'; None when the parentheses do not close."""
    args, depth, at, begin = [], 0, start, start
    while at < len(text):
        c = text[at]
        if c == '"' or c == "'":
            at += 1
            while at < len(text) and text[at] != c:
                at += 2 if text[at] == '\\' else 1
        elif c in '([{':
            depth += 1
        elif c in ')]}':
            if depth == 0:
                args.append(text[begin:at])
                return [a.strip() for a in args], at + 1
            depth -= 1
        elif c == ',' and depth == 0:
            args.append(text[begin:at])
            begin = at + 1
        at += 1
    return None


def local_names(text):
    """Names defined inside a function: an indented constexpr definition."""
    return set(re.findall(r'^[ \t]+(?:static )?constexpr [^=;(]*?\b(k\w*)\s*(?:\[\])?\s*=', text, re.M))


def convert(text, path, leftovers):
    conversions = dict(CONVERSIONS)
    for name, rule in LOCAL_HELPERS.items():
        if re.search(r'\bSceneDef ' + name + r'\(', text):
            conversions[name] = rule
    locals_ = local_names(text)
    out, at = [], 0
    for match in CALL.finditer(text):
        name = match.group(1)
        if name not in conversions or match.start() < at:
            continue
        line_start = text.rfind('\n', 0, match.start()) + 1
        line = text[line_start:match.start()]
        if line.lstrip().startswith('//') or re.search(r'\b(?:SceneDef|int|auto)\s*$', line):
            continue  # a comment or the helper's own definition
        parsed = split_arguments(text, match.end())
        if not parsed:
            continue
        args, end = parsed
        tables = conversions[name](len(args))
        if tables is None:
            continue
        if not all(TABLE.match(args[i]) and args[i].split('::')[-1] not in locals_ for i in tables):
            lineno = text.count('\n', 0, match.start()) + 1
            leftovers.append(f'{path}:{lineno}: {text[match.start():end]}')
            continue
        kept = [a for i, a in enumerate(args) if i not in tables]
        head = text[match.start():match.end() - 1]
        out.append(text[at:match.start()])
        out.append(f'{head}<{", ".join(args[i] for i in tables)}>({", ".join(kept)})')
        at = end
    out.append(text[at:])
    return ''.join(out)


def main(paths):
    leftovers = []
    changed = 0
    for path in paths:
        with open(path, encoding='utf-8') as f:
            text = f.read()
        new = convert(text, path, leftovers)
        if new != text:
            with open(path, 'w', encoding='utf-8') as f:
                f.write(new)
            changed += 1
    for line in leftovers:
        print('not converted: ' + line, file=sys.stderr)
    print(f'{changed} files changed, {len(leftovers)} calls left to convert by hand', file=sys.stderr)


if __name__ == '__main__':
    main(sys.argv[1:])
