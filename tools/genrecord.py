#!/usr/bin/env python3
"""Generate the event-record code from record/event_record.tsv.

The table is the one source of the record: every member name, type, inner
dimension, branch name and group capacity.  This script writes

  * the marked regions of Mevlark.h (capacities, members, handles and the
    X-macro lists that Init, Notify and the capacity check expand), and
  * sample/MevlarkRecord.h, the writer's classes, branch booking and pattern
    fill (its hand-written helpers are in sample/MevlarkPattern.h).

Run without arguments to rewrite the files, with --check to fail when they
are out of date.
"""
import argparse
import math
import pathlib
import re
import sys

ROOT_DIR = pathlib.Path(__file__).resolve().parent.parent
TABLE = ROOT_DIR / "record" / "event_record.tsv"
CLASS_HEADER = ROOT_DIR / "Mevlark.h"
WRITER_HEADER = ROOT_DIR / "sample" / "MevlarkRecord.h"

TYPES = {"Int_t", "UInt_t", "Short_t", "UChar_t", "Char_t", "Float_t", "Double_t"}
# ROOT's leaf-list type code of a plain leaf of each type; a plain Char_t leaf is a string.
LEAFLIST_CODE = {"Int_t": "I", "UInt_t": "i", "Short_t": "S", "UChar_t": "b", "Char_t": "C",
                 "Float_t": "F", "Double_t": "D"}
TOBJECT_LEAVES = ("fUniqueID", "fBits")


class Member:
    """One bound member of the event class."""

    def __init__(self, kind, name, ctype, dims=(), group=None, leaf=None):
        self.kind = kind          # "count", "leaf" or "plain"
        self.name = name          # member name
        self.ctype = ctype
        self.dims = tuple(dims)   # inner dimensions (plain strings: their length)
        self.group = group        # Group for count and leaf members
        self.leaf = leaf          # leaf name within the group

    @property
    def branch(self):
        if self.kind == "count":
            return self.group.name
        if self.kind == "leaf":
            return self.group.name + "." + self.leaf + "".join(f"[{d}]" for d in self.dims)
        return self.name

    @property
    def is_array(self):
        return self.kind == "leaf" or bool(self.dims)


class Group:
    def __init__(self, name, capacity, where):
        self.name = name
        self.capacity = capacity
        self.where = where        # "file:line" of its group row
        self.leaves = []

    @property
    def class_name(self):
        return "Obj_" + self.name


def fail(where, message):
    sys.exit(f"{where}: {message}")


def number(where, text, what):
    if not text.isdigit():
        fail(where, f"{what} must be a whole number, not {text!r}")
    return int(text)


def table_rows(path):
    """(where, columns) of every row of the table, where being "file:line"."""
    shown = path.relative_to(ROOT_DIR) if path.is_relative_to(ROOT_DIR) else path
    for lineno, raw in enumerate(path.read_text().splitlines(), 1):
        if raw.strip() and not raw.startswith("#"):
            yield f"{shown}:{lineno}", raw.split("\t")


def typed_row(where, cols):
    """Name, type and inner dimensions of a leaf or plain row."""
    if len(cols) < 3:
        fail(where, f"a {cols[0]} row needs a name and a type")
    if cols[2] not in TYPES:
        fail(where, f"unknown type {cols[2]}")
    dims = tuple(number(where, d, "a dimension") for d in cols[3].split()) if len(cols) > 3 else ()
    if any(d < 1 for d in dims):
        fail(where, f"{cols[1]}: a dimension must be at least 1, not {min(dims)}")
    return cols[1], cols[2], dims


def leaf_member(where, cols, block, group_names):
    """The member of a leaf row; block is the group whose leaves may stand here (None after a plain row)."""
    dotted, ctype, dims = typed_row(where, cols)
    group_name, _, leaf = dotted.partition(".")
    if not leaf:
        fail(where, f"leaf {dotted}: the name must be GROUP.LEAF")
    if group_name not in group_names:
        fail(where, f"leaf {dotted}: unknown group {group_name}")
    if block is None or block.name != group_name:
        here = f"in the block of group {block.name}" if block else "outside any group's block"
        fail(where, f"leaf {dotted} stands {here}; the leaves of {group_name} must follow "
                    "its group row without a break")
    return Member("leaf", f"{group_name}_{leaf}", ctype, dims, block, leaf)


def claim_names(m, where, first_seen):
    """Records where m's member and branch names first stand; exits on a repeated one."""
    for what, name in (("member", m.name), ("branch", m.branch)):
        if (what, name) in first_seen:
            fail(where, f"repeated {what} name {name} (first at {first_seen[what, name]})")
        first_seen[what, name] = where


def read_table(path=TABLE):
    """Members and groups of the table at path, in record order.  Exits naming
    the file and line of the first bad row."""
    rows = list(table_rows(path))
    group_names = {cols[1] for _, cols in rows if cols[0] == "group" and len(cols) > 1}
    members, groups = [], []
    block = None      # the group whose leaves may stand in the next row
    first_seen = {}   # ("member" or "branch", name) -> where
    for where, cols in rows:
        kind = cols[0]
        if kind == "group":
            if len(cols) < 3:
                fail(where, "a group row needs a name and a capacity")
            capacity = number(where, cols[2], "a capacity")
            if capacity < 1:
                fail(where, f"group {cols[1]}: a capacity must be at least 1, not {capacity}")
            block = Group(cols[1], capacity, where)
            groups.append(block)
            m = Member("count", block.name + "_", "Int_t", group=block)
        elif kind == "leaf":
            m = leaf_member(where, cols, block, group_names)
            block.leaves.append(m)
        elif kind == "plain":
            block = None
            name, ctype, dims = typed_row(where, cols)
            if ctype == "Char_t" and len(dims) != 1:
                fail(where, "a plain Char_t leaf needs its string length")
            m = Member("plain", name, ctype, dims)
        else:
            fail(where, f"unknown row kind {kind}")
        claim_names(m, where, first_seen)
        members.append(m)
    for g in groups:
        if tuple(l.leaf for l in g.leaves[:2]) != TOBJECT_LEAVES:
            fail(g.where, f"group {g.name}: the first two leaves must be fUniqueID and fBits")
    return members, groups


# ---------------------------------------------------------------- Mevlark.h

def declaration(m):
    if m.kind == "count":
        return f"   {m.ctype:<15} {m.name};"
    if m.kind == "leaf":
        shape = f"[kMax{m.group.name}]" + "".join(f"[{d}]" for d in m.dims)
        return f"   {m.ctype:<15} {m.name}{shape};   //[{m.group.name}_]"
    shape = "".join(f"[{d}]" for d in m.dims)
    return f"   {m.ctype:<15} {m.name}{shape};"


def macro(name, args_doc, rows):
    body = " \\\n".join(f"   X({r})" for r in rows)
    return f"// {name}(X): X({args_doc}) for each entry, in record order.\n#define {name}(X) \\\n{body}"


def class_regions(members, groups):
    capacities = "\n".join(f"const Int_t kMax{g.name} = {g.capacity};" for g in groups)
    decls = "\n".join(declaration(m) for m in members)
    handles = "\n".join(f"   TBranch        *b_{m.name};   //!" for m in members)
    branches = macro(
        "MEVLARK_BRANCHES", "address, handle, branch name",
        [f"{'' if m.is_array else '&'}{m.name}, b_{m.name}, \"{m.branch}\"" for m in members])
    group_list = macro(
        "MEVLARK_GROUPS", "group name, count handle, capacity",
        [f"\"{g.name}\", b_{g.name}_, kMax{g.name}" for g in groups])
    strings = macro(
        "MEVLARK_STRINGS", "branch name, handle, length",
        [f"\"{m.name}\", b_{m.name}, {m.dims[0]}" for m in members
         if m.kind == "plain" and m.ctype == "Char_t"])
    bounds = ("// The first bound member and the last handle: the constructor zeroes all from one to the other.\n"
              f"#define MEVLARK_FIRST_MEMBER {members[0].name}\n"
              f"#define MEVLARK_LAST_HANDLE b_{members[-1].name}")
    return {
        "capacities": capacities,
        "members": decls,
        "handles": handles,
        "lists": "\n\n".join([branches, group_list, strings, bounds]),
    }


REGION = re.compile(
    r"(?P<head>^[ \t]*// BEGIN GENERATED (?P<name>\w+)[^\n]*\n)(?P<body>.*?)"
    r"(?P<tail>^[ \t]*// END GENERATED (?P=name)[^\n]*$)",
    re.S | re.M)


def fill_regions(text, regions):
    seen = set()

    def repl(match):
        name = match.group("name")
        if name not in regions:
            sys.exit(f"Mevlark.h: unknown generated region {name}")
        seen.add(name)
        return match.group("head") + regions[name] + "\n" + match.group("tail")

    out = REGION.sub(repl, text)
    missing = set(regions) - seen
    if missing:
        sys.exit(f"Mevlark.h: missing generated regions {sorted(missing)}")
    return out


# ------------------------------------------------------ sample/MevlarkRecord.h

def writer_class(g):
    lines = [f"class {g.class_name} : public TObject {{", "public:"]
    for m in g.leaves[2:]:
        shape = "".join(f"[{d}]" for d in m.dims)
        init = "{}" if m.dims else "= 0"
        lines.append(f"   {m.ctype:<9} {m.leaf}{shape} {init};")
    lines += [f"   ClassDef({g.class_name}, 1)", "};"]
    return "\n".join(lines)


def fill_elements(indent, target, m, value):
    """Lines that set every element of m's array target to value, which may use the flat index k."""
    return [f"{indent}for (Int_t k = 0; k < {math.prod(m.dims)}; ++k)",
            f"{indent}   (&{target}{'[0]' * len(m.dims)})[k] = ({m.ctype}){value};"]


def pattern_fill(members, groups):
    """Code that gives every stored value of one entry a distinct pattern value.
    Each value derives from its member's name, not its position, so that adding
    a member adds its own lines only."""
    out = []
    for gi, g in enumerate(groups):
        out.append(f"   for (Int_t i = 0; i < counts[{gi}]; ++i) {{")
        out.append(f"      auto *o = static_cast<{g.class_name} *>(groups[{gi}]->ConstructedAt(i));")
        for m in g.leaves:
            value = f'MevlarkPattern("{m.name}", i, {"k" if m.dims else "0"}, entry)'
            if m.leaf == "fUniqueID":
                out.append(f"      o->SetUniqueID((UInt_t){value});")
            elif m.leaf == "fBits":
                out.append(f"      MevlarkSetUserBits(o, {value});")
            elif not m.dims:
                out.append(f"      o->{m.leaf} = ({m.ctype}){value};")
            else:
                out += fill_elements("      ", f"o->{m.leaf}", m, value)
        out.append("   }")
    for m in members:
        if m.kind != "plain":
            continue
        if m.ctype == "Char_t":
            out.append(f'   MevlarkPatternString(p.{m.name}, {m.dims[0]}, "{m.name}", entry);')
        elif m.dims:
            out += fill_elements("   ", f"p.{m.name}", m, f'MevlarkPattern("{m.name}", 0, k, entry)')
        else:
            out.append(f'   p.{m.name} = ({m.ctype})MevlarkPattern("{m.name}", 0, 0, entry);')
    return "\n".join(out)


def writer_header(members, groups):
    plain = [m for m in members if m.kind == "plain"]
    plain_decl = "\n".join(
        f"   {m.ctype:<7} {m.name}" + "".join(f"[{d}]" for d in m.dims) + (" {};" if m.dims else " = 0;")
        for m in plain)
    booking = []
    gi = 0
    for m in members:
        if m.kind == "count":
            booking.append(f"   t->Branch(\"{m.group.name}\", &groups[{gi}], bufsize, 99);")
            gi += 1
        elif m.kind == "plain":
            # A string leaf takes its length from the text it stores; a number array's dimensions go in its name.
            shape = "" if m.ctype == "Char_t" else "".join(f"[{d}]" for d in m.dims)
            addr = f"p.{m.name}" if m.dims else f"&p.{m.name}"
            booking.append(f"   t->Branch(\"{m.name}\", {addr}, \"{m.name}{shape}/{LEAFLIST_CODE[m.ctype]}\");")
    group_rows = ",\n".join(
        f"   {{\"{g.name}\", \"{g.class_name}\", {g.capacity}}}" for g in groups)
    pragmas = "\n".join(f"#pragma link C++ class {g.class_name}+;" for g in groups)
    classes = "\n\n".join(writer_class(g) for g in groups)
    return f"""// Generated by tools/genrecord.py from record/event_record.tsv; do not edit.
//
// The objects that the writer stores per entry, one class per object group.
// A split TClonesArray of them gives the branches "<group>", "<group>.fUniqueID",
// "<group>.fBits" and "<group>.<leaf>[dims]" that the event class reads.
// The helpers that do not depend on the record are in MevlarkPattern.h.
#ifndef MevlarkRecord_h
#define MevlarkRecord_h

#include "MevlarkPattern.h"

#include <TClonesArray.h>
#include <TObject.h>
#include <TTree.h>

{classes}

#ifdef __ROOTCLING__
{pragmas}
#endif

const Int_t kMevlarkGroups = {len(groups)};

const MevlarkGroupInfo kMevlarkGroupInfo[kMevlarkGroups] = {{
{group_rows}
}};

// The plain top-level leaves of one entry.
struct MevlarkPlainLeaves {{
{plain_decl}
}};

// Books every branch of the record on t, in record order.
inline void MevlarkBookBranches(TTree *t, TClonesArray **groups, MevlarkPlainLeaves &p, Int_t bufsize = 32000)
{{
{chr(10).join(booking)}
}}

// Fills counts[g] objects of every group g and all plain leaves with pattern values.
inline void MevlarkFillPattern(TClonesArray **groups, MevlarkPlainLeaves &p, Long64_t entry, const Int_t *counts)
{{
{pattern_fill(members, groups)}
}}

#endif
"""


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="fail if a generated file is out of date")
    args = parser.parse_args()
    members, groups = read_table()
    outputs = {
        CLASS_HEADER: fill_regions(CLASS_HEADER.read_text(), class_regions(members, groups)),
        WRITER_HEADER: writer_header(members, groups),
    }
    stale = []
    for path, text in outputs.items():
        old = path.read_text() if path.exists() else None
        if old == text:
            continue
        stale.append(path.relative_to(ROOT_DIR))
        if not args.check:
            path.write_text(text)
    if args.check and stale:
        sys.exit("out of date (run tools/genrecord.py): " + ", ".join(map(str, stale)))
    if not args.check:
        print(f"genrecord: {len(members)} bound members in {len(groups)} groups"
              + ("; rewrote " + ", ".join(map(str, stale)) if stale else "; up to date"))


if __name__ == "__main__":
    main()
