"""The event class: record layout, binding, the default chain, entry access,
copies and the capacity refusal."""
import re

import numpy as np
import pytest

from conftest import (GROUPS, MEMBERS, REPO, ROOT, Writer, chain_of, event, loop, member_array, open_tree,
                      pattern, pattern_string, run_root, stored, write_file)

MEMBER_INDEX = {m.name: i for i, m in enumerate(MEMBERS)}


def pattern_counts(entry):
    """Objects per group in pattern fixtures: 1 to 3, held to the capacity."""
    return [min(g.capacity, 1 + (gi + entry) % 3) for gi, g in enumerate(GROUPS)]


def write_pattern_file(path, first_entry, n_entries):
    w = Writer(path)
    for e in range(first_entry, first_entry + n_entries):
        counts = np.array(pattern_counts(e), dtype=np.int32)
        w.w.FillPattern(e, counts)
        w.entry()
    return w.close()


def expected_value(m, entry, counts):
    """What member m holds after reading pattern entry `entry` (its used part only)."""
    if m.kind == "count":
        return np.int32(counts[GROUPS.index(m.group)])
    if m.kind == "plain":
        if m.ctype == "Char_t":
            return pattern_string(m.name, m.dims[0], pattern(m.name, 0, 0, entry))
        return stored(pattern(m.name, 0, 0, entry), m.ctype)
    n = counts[GROUPS.index(m.group)]
    inner = int(np.prod(m.dims)) if m.dims else 1
    obj, flat = np.meshgrid(np.arange(n), np.arange(inner), indexing="ij")
    values = pattern(m.name, obj, flat, entry)
    if m.leaf == "fBits":
        return ((values & 0x3FF) << 14).astype(np.uint32).reshape((n,) + m.dims)
    return stored(values, m.ctype).reshape((n,) + m.dims)


# Members whose stored value is the pattern value in their type.
NUMERIC = [m for m in MEMBERS if m.kind != "count" and m.leaf != "fBits" and not (m.kind == "plain" and m.ctype == "Char_t")]
NEIGHBOURS = {  # pairs of stored elements side by side: (member, object, inner index) of each
    "members": [((a, 0, 0), (b, 0, 0)) for a, b in zip(NUMERIC, NUMERIC[1:])],
    "objects": [((m, 0, 0), (m, 1, 0)) for m in NUMERIC if m.kind == "leaf"],
    "inner elements": [((m, 0, 0), (m, 0, 1)) for m in NUMERIC if m.dims],
}


@pytest.mark.parametrize("axis", NEIGHBOURS)
def test_pattern_values_differ_between_neighbours(axis):
    # A member bound to its neighbour's branch or element would otherwise read as right.
    for entry in range(6):
        for (a, obj_a, inner_a), (b, obj_b, inner_b) in NEIGHBOURS[axis]:
            for ctype in {a.ctype, b.ctype}:
                assert (stored(pattern(a.name, obj_a, inner_a, entry), ctype)
                        != stored(pattern(b.name, obj_b, inner_b, entry), ctype)), (a.name, b.name, entry)


def check_entry(ev, entry):
    counts = pattern_counts(entry)
    for m in MEMBERS:
        got = member_array(ev, m.name)
        want = expected_value(m, entry, counts)
        if m.kind == "plain" and m.ctype == "Char_t":
            got = bytes(got.astype(np.uint8)).split(b"\0")[0].decode()
        elif m.kind == "leaf":
            got = got[: counts[GROUPS.index(m.group)]]
        assert np.array_equal(got, want), f"{m.name} in entry {entry}"


@pytest.fixture(scope="module")
def pattern_files(tmp_path_factory):
    d = tmp_path_factory.mktemp("pattern")
    return [write_pattern_file(d / f"p{i}.root", 2 * i, 2) for i in range(3)]


def test_every_member_holds_its_branch_value_on_a_tree(pattern_files):
    ev = event(open_tree(pattern_files[0]))
    for entry in (0, 1):
        assert ev.GetEntry(entry) > 0
        check_entry(ev, entry)


def test_every_member_holds_its_branch_value_across_a_chain(pattern_files):
    ev = event(chain_of(pattern_files))
    for entry in (5, 0, 3, 2):  # across files, and back
        assert ev.LoadTree(entry) >= 0
        assert ev.fChain.GetEntry(entry, 0) > 0
        check_entry(ev, entry)


def test_binding_covers_every_branch_of_the_input(pattern_files):
    tree = open_tree(pattern_files[1])
    ev = event(tree)
    branches = [m.branch for m in MEMBERS]
    assert len(branches) == 1195 and branches[0] == "evt" and branches[-1] == "numObspObjs"
    in_tree = [b.GetName() for b in _all_branches(tree)]
    assert sorted(in_tree) == sorted(branches)
    base = ROOT.addressof(ev)
    cls = ROOT.TClass.GetClass("Mevlark")
    for m in MEMBERS:
        b = tree.GetBranch(m.branch)
        assert ROOT.addressof(getattr(ev, "b_" + m.name)) == ROOT.addressof(b), m.name
        assert _branch_address(b) == base + cls.GetDataMember(m.name).GetOffset(), m.branch


def _branch_address(branch):
    return ROOT.gInterpreter.ProcessLine(f"(long)((TBranch*){ROOT.addressof(branch)})->GetAddress();")


def _all_branches(tree):
    out = []

    def walk(bs):
        for b in bs:
            out.append(b)
            walk(b.GetListOfBranches())
    walk(tree.GetListOfBranches())
    return out


def test_class_layout_follows_the_record():
    cls = ROOT.TClass.GetClass("Mevlark")
    names = [d.GetName() for d in cls.GetListOfDataMembers()]
    assert names == ["fChain", "fCurrent"] + [m.name for m in MEMBERS] + ["b_" + m.name for m in MEMBERS]
    titles = {d.GetName(): d.GetTitle() for d in cls.GetListOfDataMembers()}
    assert titles["fChain"] == "!pointer to the analyzed TTree or TChain"
    assert titles["fCurrent"] == "!current Tree number in a TChain"
    for m in MEMBERS:
        assert titles[m.name] == (f"[{m.group.name}_]" if m.kind == "leaf" else ""), m.name
        assert titles["b_" + m.name] == "!"
    for g in GROUPS:
        assert getattr(ROOT, "kMax" + g.name) == g.capacity


def test_class_matches_what_makeclass_generates(tmp_path, monkeypatch):
    # A file in which every group is full and every string at its length makes
    # MakeClass size everything as the class does.
    w = Writer(tmp_path / "full.root")
    w.w.FillPatternAll(0, 100000)
    path = w.entry().close()
    monkeypatch.chdir(tmp_path)
    open_tree(path).MakeClass("Reference")
    reference = (tmp_path / "Reference.h").read_text()
    ours = (REPO / "Mevlark.h").read_text()

    assert _declarations(ours) == _declarations(reference)
    assert _capacities(ours) == _capacities(reference)
    bound = re.findall(r'SetBranchAddress\("([^"]+)"', (tmp_path / "Reference.h").read_text())
    assert bound == [m.branch for m in MEMBERS]


def _declarations(header):
    """(type, name, dimensions, comment) of every data member, in order."""
    body = header[header.index("class "):header.index("(TTree *tree")]
    rows = re.findall(r"^[ \t]+([A-Za-z_]\w*)[ \t]+(\*?)(\w+)((?:\[\w+\])*);[ \t]*(?://+<?(.*))?$", body, re.M)
    return [(t + p, n, d, (c or "").strip()) for t, p, n, d, c in rows]


def _capacities(header):
    return dict(re.findall(r"Int_t\s+(kMax\w+)\s*=\s*(\d+);", header))


def test_default_chain_names_and_order(tmp_path):
    ROOT.gEnv.SetValue("Mevlark.InputDir", str(tmp_path))
    ROOT.gEnv.SetValue("Mevlark.FileStem", "stem")
    numbers = [1, *range(10, 20), 2, *range(20, 30), 3, *range(30, 40), 4, 40, 5, 6, 7, 8, 9]
    for n in numbers:
        write_file(tmp_path / f"stem_{n}-Inclusive.root", [None] * (n % 3))
    try:
        ev = event(ROOT.nullptr)
    finally:
        ROOT.gEnv.SetValue("Mevlark.InputDir", "data")
        ROOT.gEnv.SetValue("Mevlark.FileStem", "mevlark_ttbar")
    chain = ev.fChain
    assert chain.IsA() == ROOT.TChain.Class() and chain.GetName() == "Mevlark" and chain.GetTitle() == ""
    files = list(chain.GetListOfFiles())
    assert [f.GetTitle() for f in files] == [f"{tmp_path}/stem_{n}-Inclusive.root" for n in numbers]
    assert all(f.GetName() == "Mevlark" for f in files)
    # Added with the count "not yet known"; Init's Notify has opened the first file only.
    assert all(f.GetEntries() == ROOT.TTree.kMaxEntries for f in files[1:])
    assert ev.fCurrent == -1
    assert chain.GetEntries() == sum(n % 3 for n in numbers)


def notified(ev, action):
    """Runs action and tells whether Notify fetched the handles meanwhile."""
    ev.b_numObspObjs = ROOT.nullptr
    result = action()
    return result, bool(ev.b_numObspObjs)


def test_notify_follows_the_chain_from_file_to_file(pattern_files):
    ev = event(chain_of(pattern_files))  # 2 entries per file
    steps = [  # entry, local entry, Notify ran, fCurrent after
        (0, 0, True, 0), (1, 1, False, 0), (2, 0, True, 1), (3, 1, False, 1),
        (0, 0, True, 0), (5, 1, True, 2), (4, 0, False, 2), (6, None, False, 2),
    ]
    for entry, local, ran, current in steps:
        got, did = notified(ev, lambda: ev.LoadTree(entry))
        assert (got if local is not None else got < 0) == (local if local is not None else True), entry
        assert (did, ev.fCurrent) == (ran, current), entry
    # GetEntry alone reads another file but leaves fCurrent and the handles alone.
    got, did = notified(ev, lambda: ev.GetEntry(1))
    assert got > 0 and not did and ev.fCurrent == 2 and ev.evt_runNumber[0] == expected_value(
        MEMBERS[MEMBER_INDEX["evt_runNumber"]], 1, pattern_counts(1))[0]
    assert ev.Notify() is True and ev.b_numObspObjs


def test_single_tree_keeps_fcurrent_and_handles(pattern_files):
    ev = event(open_tree(pattern_files[0]))
    for entry in (0, 1, 0, 5):
        _, did = notified(ev, lambda: ev.LoadTree(entry))
        assert not did and ev.fCurrent == -1


def test_init_without_a_tree_and_with_a_second_tree(pattern_files):
    first, second = open_tree(pattern_files[0]), open_tree(pattern_files[1])
    ev = event(chain_of(pattern_files))
    ev.LoadTree(2)
    ev.Init(ROOT.nullptr)
    assert ev.fCurrent == 1 and ev.fChain.GetName() == "Mevlark"
    ev.Init(first)
    ev.Init(second)
    assert ROOT.addressof(ev.fChain) == ROOT.addressof(second) and ev.fCurrent == -1
    for m in MEMBERS:
        assert ROOT.addressof(getattr(ev, "b_" + m.name)) == ROOT.addressof(second.GetBranch(m.branch))
    assert ev.GetEntry(0) > 0
    check_entry(ev, 2)


def test_members_are_zero_before_the_first_read(pattern_files):
    ev = event(open_tree(pattern_files[0]))
    assert all(not np.any(member_array(ev, m.name)) for m in MEMBERS)


def test_without_a_tree_nothing_happens(capfd, flush, pattern_files):
    ev = event(open_tree(pattern_files[0]))
    ev.fChain = ROOT.nullptr
    assert (ev.LoadTree(0), ev.GetEntry(0), ev.Notify()) == (-5, 0, True)
    ev.Show(0)
    ev.Show()
    loop(ev)
    ev.Init(ROOT.nullptr)
    assert not ev.fChain
    flush()
    assert capfd.readouterr() == ("", "")


@pytest.mark.parametrize("entry", [-7, 0, 3, 10**6])
def test_cut_accepts_every_entry(pattern_files, entry):
    assert event(open_tree(pattern_files[0])).Cut(entry) == 1


def _show_values(text, leaf):
    block = re.search(rf"^ {re.escape(leaf)}\s+= (.*?)(?=^ \S+\s+= |\Z)", text, re.M | re.S).group(1)
    return [v for v in block.replace("\n", " ").split(",") if v.strip()]


# With 30 objects ROOT prints its own cut of a collection's leaf (10 values).
@pytest.mark.parametrize("particles, shown", [(3, range(3, 4)), (30, range(10, 21))])
def test_show_prints_at_most_20_values_per_leaf(tmp_path, particles, shown):
    def build(w):
        for i in range(particles):
            w.At("hepg", i).Px = i + 0.5
        w.At("trigName", 0)
    path = write_file(tmp_path / "show.root", [build])
    out, _ = run_root(".L Mevlark.C+", f'TFile f("{path}")', 'Mevlark t((TTree*)f.Get("Mevlark"))',
                      "t.GetEntry(0)", "t.Show()", "t.Show(0)")
    assert out.count("======> EVENT:0") == 2
    assert len(_show_values(out, "hepg.Px")) in shown
    assert 0 < len(_show_values(out, "trigName.L3Name[256][64]")) <= 20


def test_interpreter_sees_the_class_and_its_capacities(pattern_files):
    out, err = run_root(".L Mevlark.C+", f'TFile f("{pattern_files[0]}")', 'Mevlark t((TTree*)f.Get("Mevlark"))',
                        'std::cout << "capacities " << kMaxhepg << " " << kMaxjet << " " << kMaxobsp << std::endl',
                        'std::cout << "read " << (t.GetEntry(1) > 0) << " " << t.hepg_ << std::endl',
                        'std::cout << "globals " << myentries << " " << Eventpdfwt[45][49999] << std::endl')
    assert "capacities 1200 156 321" in out
    assert f"read 1 {pattern_counts(1)[GROUPS.index(next(g for g in GROUPS if g.name == 'hepg'))]}" in out
    assert "globals 0 0" in out


COPY_SCRIPT = [
    ".L Mevlark.C+",
    "TChain *c = new TChain(\"Mevlark\", \"\")",
    "for (auto p : {{{files}}}) c->Add(p)",
    "Mevlark *a = new Mevlark(c)",
    "a->LoadTree(2); a->fChain->GetEntry(2, 0)",
    "Mevlark *b = new Mevlark(*a)",
    "Mevlark *d = new Mevlark(c); *d = *a",
    'std::cout << "same " << (b->fChain == c) << (b->fCurrent == a->fCurrent) << (b->b_hepg_Px == a->b_hepg_Px)'
    " << (d->b_numObspObjs == a->b_numObspObjs) << std::endl",
    "Int_t before = b->evt_runNumber[0]",
    "b->fChain->GetEntry(0, 0)",
    'std::cout << "copy kept " << (b->evt_runNumber[0] == before) << std::endl',
    "delete b; delete a; delete d",
    'std::cout << "chain again " << c->GetEntries() << " " << (c->GetEntry(3) > 0) << std::endl',
    "Mevlark e(c)",
    'std::cout << "reread " << (e.LoadTree(5) >= 0) << " " << (c->GetEntry(5, 0) > 0) << std::endl',
]


def test_copies_share_the_chain_and_destroy_safely(pattern_files):
    files = ", ".join(f'"{p}"' for p in pattern_files)
    out, err = run_root(*[line.format(files=files) for line in COPY_SCRIPT])
    assert "same 1111" in out and "copy kept 1" in out, out + err
    assert "chain again 6 1" in out and "reread 1 1" in out, out + err


def test_copies_of_a_single_tree_object_destroy_safely(pattern_files):
    out, err = run_root(".L Mevlark.C+", f'TFile *f = new TFile("{pattern_files[0]}")',
                        'Mevlark *a = new Mevlark((TTree*)f->Get("Mevlark"))', "Mevlark *b = new Mevlark(*a)",
                        "delete a; delete b", 'std::cout << "survived" << std::endl')
    assert "survived" in out, out + err


def over_capacity(group, extra=1):
    """A build function whose entry holds one object more than group's capacity."""
    def build(w):
        w.At(group.name, group.capacity - 1 + extra)
    return build


@pytest.mark.parametrize("group", GROUPS, ids=[g.name for g in GROUPS])
def test_a_file_over_a_group_capacity_is_refused(tmp_path, capfd, flush, group):
    bad = write_file(tmp_path / "bad.root", [None, over_capacity(group)])
    ev = event(open_tree(bad))
    assert ev.LoadTree(0) == ROOT.kMevlarkCapacityExceeded
    assert ev.GetEntry(0) == 0 and ev.GetEntry(1) == 0
    assert not np.any(member_array(ev, group.name + "_"))
    flush()
    err = capfd.readouterr().err
    assert f'group "{group.name}" holds up to {group.capacity + 1}' in err
    assert f"capacity {group.capacity}" in err and "bad.root" in err


def test_a_chain_refuses_only_the_file_over_capacity(tmp_path, capfd):
    zvtxs = next(g for g in GROUPS if g.name == "zvtxs")
    good = write_file(tmp_path / "good.root", [None, None])
    bad = write_file(tmp_path / "bad.root", [None, over_capacity(zvtxs)])
    ev = event(chain_of([good, bad, good]))
    results = [ev.LoadTree(e) for e in (0, 2, 3, 4, 1)]
    assert results == [0, ROOT.kMevlarkCapacityExceeded, ROOT.kMevlarkCapacityExceeded, 0, 1]
    assert ev.GetEntry(3) == 0 and ev.GetEntry(4) > 0


def test_a_string_longer_than_its_member_is_refused(tmp_path, capfd, flush):
    path = str(tmp_path / "long.root")
    ROOT.gInterpreter.ProcessLine(f"""{{
        TFile f("{path}", "RECREATE"); TTree *t = new TTree("Mevlark", "");
        char text[64] = "a description that is longer than forty characters";
        t->Branch("muoViewDescr1", text, "muoViewDescr1/C"); t->Fill(); t->Write(); f.Close(); }}""")
    ev = event(open_tree(path))
    assert ev.LoadTree(0) == ROOT.kMevlarkCapacityExceeded and ev.GetEntry(0) == 0
    assert bytes(member_array(ev, "muoViewDescr1").astype(np.uint8)) == bytes(40)
    flush()
    assert 'string "muoViewDescr1"' in capfd.readouterr().err
