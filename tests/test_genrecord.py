"""The record generator: rows it refuses, and how far one more member reaches
into the generated code."""
import difflib

import pytest

from conftest import REPO, genrecord

SMALL_TABLE = """# a small record
group\ta\t2
leaf\ta.fUniqueID\tUInt_t
leaf\ta.fBits\tUInt_t
leaf\ta.x\tFloat_t\t2
plain\tn\tInt_t
group\tb\t1
leaf\tb.fUniqueID\tUInt_t
leaf\tb.fBits\tUInt_t
"""

BAD_ROWS = [
    # row, the row it follows, what the message says
    ("leaf\tc.y\tInt_t", "leaf\ta.x\tFloat_t\t2", "unknown group c"),
    ("leaf\ty\tInt_t", "leaf\ta.x\tFloat_t\t2", "leaf y: the name must be GROUP.LEAF"),
    ("leaf\tb.y\tInt_t", "leaf\ta.x\tFloat_t\t2", "leaf b.y stands in the block of group a"),
    ("leaf\ta.y\tInt_t", "plain\tn\tInt_t", "leaf a.y stands outside any group's block"),
    ("leaf\ta.x\tFloat_t\t3", "leaf\ta.x\tFloat_t\t2", "repeated member name a_x (first at"),
    ("plain\ta_x\tInt_t", "plain\tn\tInt_t", "repeated member name a_x"),
    ("plain\ta\tInt_t", "plain\tn\tInt_t", "repeated branch name a (first at"),
    ("group\ta\t2", "leaf\tb.fBits\tUInt_t", "repeated member name a_"),
    ("group\tc\t0", "leaf\tb.fBits\tUInt_t", "group c: a capacity must be at least 1, not 0"),
    ("plain\ts\tChar_t\t0", "plain\tn\tInt_t", "s: a dimension must be at least 1, not 0"),
    ("leaf\ta.y\tFloat_t\t2 0", "leaf\ta.x\tFloat_t\t2", "a.y: a dimension must be at least 1, not 0"),
]


def table_with(tmp_path, text, row, after):
    lines = text.splitlines()
    at = lines.index(after) + 1
    path = tmp_path / "record.tsv"
    path.write_text("\n".join(lines[:at] + [row] + lines[at:]) + "\n")
    return path, at + 1


@pytest.mark.parametrize("row, after, message", BAD_ROWS, ids=[m for _, _, m in BAD_ROWS])
def test_a_bad_row_is_refused_naming_file_and_line(tmp_path, row, after, message):
    path, lineno = table_with(tmp_path, SMALL_TABLE, row, after)
    with pytest.raises(SystemExit) as refused:
        genrecord.read_table(path)
    assert str(refused.value).startswith(f"{path}:{lineno}: ")
    assert message in str(refused.value)


def test_the_small_table_is_read_with_dotted_leaf_names(tmp_path):
    path = tmp_path / "record.tsv"
    path.write_text(SMALL_TABLE)
    members, groups = genrecord.read_table(path)
    assert [(m.name, m.branch) for m in members] == [
        ("a_", "a"), ("a_fUniqueID", "a.fUniqueID"), ("a_fBits", "a.fBits"), ("a_x", "a.x[2]"), ("n", "n"),
        ("b_", "b"), ("b_fUniqueID", "b.fUniqueID"), ("b_fBits", "b.fBits")]
    assert [len(g.leaves) for g in groups] == [3, 2]


def generated(table):
    members, groups = genrecord.read_table(table)
    class_text = "\n".join(genrecord.class_regions(members, groups).values())
    return class_text.splitlines(), genrecord.writer_header(members, groups).splitlines()


def changed_lines(old, new):
    """(removed, added) lines from old to new."""
    diff = [d for d in difflib.unified_diff(old, new, n=0, lineterm="") if not d.startswith(("---", "+++", "@@"))]
    return [d[1:] for d in diff if d[0] == "-"], [d[1:] for d in diff if d[0] == "+"]


PLAIN_LEAVES = [
    # row, the arguments of the writer's booking of its branch: name, address, leaf list
    ("plain\tv\tInt_t", '"v", &p.v, "v/I"'),
    ("plain\tv\tUInt_t", '"v", &p.v, "v/i"'),
    ("plain\tv\tShort_t", '"v", &p.v, "v/S"'),
    ("plain\tv\tUChar_t", '"v", &p.v, "v/b"'),
    ("plain\tv\tFloat_t", '"v", &p.v, "v/F"'),
    ("plain\tv\tDouble_t", '"v", &p.v, "v/D"'),
    ("plain\tv\tChar_t\t40", '"v", p.v, "v/C"'),
    ("plain\tv\tDouble_t\t2 3", '"v", p.v, "v[2][3]/D"'),
]


@pytest.mark.parametrize("row, booking", PLAIN_LEAVES, ids=[" ".join(r.split("\t")[2:]) for r, _ in PLAIN_LEAVES])
def test_a_plain_leaf_of_each_type_is_booked_with_its_leaf_list(tmp_path, row, booking):
    path, _ = table_with(tmp_path, SMALL_TABLE, row, "plain\tn\tInt_t")
    _, writer = generated(path)
    assert f"   t->Branch({booking});" in writer, [line for line in writer if '"v"' in line]


ONE_MORE_MEMBER = [
    # row, the row it follows, lines of Mevlark.h's regions removed and added, lines of the writer header added
    ("leaf\tmuon.PtNew\tFloat_t", "leaf\tmuon.Pt\tFloat_t", 0, 3, 2),
    # the last member: the list before it gains a continuation, the zeroing its new end
    ("plain\tnumNew\tInt_t", "plain\tnumObspObjs\tInt_t", 2, 5, 3),
]


@pytest.mark.parametrize("row, after, class_removed, class_added, writer_added", ONE_MORE_MEMBER,
                         ids=["leaf", "last plain"])
def test_one_more_member_changes_only_its_own_lines(tmp_path, row, after, class_removed, class_added,
                                                    writer_added):
    table = REPO / "record" / "event_record.tsv"
    wider, _ = table_with(tmp_path, table.read_text(), row, after)
    (class_old, writer_old), (class_new, writer_new) = generated(table), generated(wider)
    removed, added = changed_lines(class_old, class_new)
    assert (len(removed), len(added)) == (class_removed, class_added), added
    name = row.split("\t")[1]
    member = name.replace(".", "_")
    if row.startswith("plain"):
        assert f"#define MEVLARK_LAST_HANDLE b_{member}" in added
    removed, added = changed_lines(writer_old, writer_new)
    assert removed == [] and len(added) == writer_added
    assert all(name.split(".")[-1] in line for line in added), added
