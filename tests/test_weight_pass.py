"""The weight pass Mevlark::get_pdf: set selection, kinematic and scale fallbacks,
parton types, weight lines, the weight table and the pass's limits."""
import math
import re

import numpy as np
import pytest

from conftest import ROOT, chain_of, event, open_tree, run_root, select_dorvane, structm, weight_table, write_file

PROTON, ANTIPROTON = 2212, -2212
ZERO = (0.0, 0.0, 0.0, 0.0)
SENTINEL = -7.25  # fills the weight table before a pass: cells the pass leaves keep it
SELECTION = {
    0: " ISet 4046 ngroup 4 nset 46 ngroup, nset:   4  46",
    1: " ISet 3072 ngroup 3 nset 72 ngroup, nset:   3  72",
    2: " ISet 3075 ngroup 3 nset 75 ngroup, nset:   3  75",
}


def f32(v):
    return float(np.float32(v))


def set_entries(n):
    ROOT.gInterpreter.ProcessLine(f"myentries = {n};")
    assert ROOT.myentries == n


# ---- fixture entries: particles 4, 5 are partons (id, parent, (px, py, pz, E)), 6, 7 the pair


def beam(x, sign=1):
    """A massless parton along the beam with momentum fraction close to x."""
    e = f32(x * 980.0)
    return (0.0, 0.0, sign * e, e)


def partx(p):
    return (f32(p[3]) + abs(f32(p[2]))) / 1960.0


def mass2(p):
    """E^2 - p^2 of a stored four-vector, kept as Float_t like the pass's P1 and P2."""
    px, py, pz, e = map(f32, p)
    return f32(e ** 2.0 - px ** 2.0 - py ** 2.0 - pz ** 2.0)


def collision(p4, p5, p6, p7):
    def build(w):
        for i, (pid, parent, p) in ((4, p4), (5, p5)):
            o = w.At("hepg", i)
            o.ID, o.IDparent = pid, parent
            o.Px, o.Py, o.Pz, o.E = p
        for i, p in ((6, p6), (7, p7)):
            o = w.At("hepg", i)
            o.Px, o.Py, o.Pz, o.E = p
    return build


def head_on(p4, p5):
    """Pair (parton 4, nothing): that = 0, so costheta = 1, pthat = 0 and the
    scale is head_on_scale(p4, p5)."""
    return collision(p4, p5, p4[2], ZERO)


def head_on_scale(p4, p5):
    return (mass2(p4[2]) + mass2(p5[2]) + 61250.0) / 2.0


def scale_with_b34_fallback(shat, that):
    """The scale of massless partons once b34 is replaced by 0.5."""
    c = (shat / 2.0 + that) * 2.0 / shat
    pthat = math.sqrt(shat) * 0.5 * math.sqrt(1.0 - c * c) / 2.0
    return pthat * pthat + 61250.0 / 2.0


# ---- expected weights, from the layer directly


def density(index, ptype, x, q2):
    """The density of parton type ptype that set index contributes to the weight."""
    if index <= 2:
        dorvane = ROOT.Dorvane.Instance()
        select_dorvane(dorvane, (4046, 3072, 3075)[index])
        uval, dval, usea, dsea, strange, charm, _, _, glu = structm(dorvane, x, q2)
        xf = {1: uval + usea, -1: usea, 2: dval + dsea, -2: dsea, 3: strange, -3: strange, 4: charm, -4: charm,
              0: glu}[ptype]
        with np.errstate(all="ignore"):
            return float(np.float64(xf) / x)
    kestrin = ROOT.Kestrin.Instance()
    kestrin.Setctq6(index if index <= 4 else index + 95)
    return kestrin.Ctq6pdf(ptype, x, q2)


def expected(index, typed_partons, q2):
    """(weight, printed lines) for [(ptype, parton 4), (ptype, parton 5)] at scale q2."""
    tot, lines = 1.0, []
    for np_, (ptype, (pid, _, p)) in zip((4, 5), typed_partons):
        if abs(pid) == 5:
            lines.append(f" Found a b quark in proton: particle {np_}")
        tot *= density(index, ptype, partx(p), q2)
        if tot > 50.0:
            lines.append(f"Index {index} Total pdf wt {tot:g} parton type {ptype} part x {partx(p):g}")
    return tot, lines


def assert_weight(cell, weight):
    np.testing.assert_array_equal(np.float32(cell), np.float32(weight))


@pytest.fixture
def pass_output(capfd, flush):
    """pass_output(ev, index, n): (stdout, stderr) of ev.get_pdf(index) over n
    entries, the table filled with SENTINEL before."""
    def do(ev, index, n):
        weight_table()[:] = SENTINEL
        set_entries(n)
        flush()
        capfd.readouterr()
        ev.get_pdf(index)
        flush()
        return capfd.readouterr()
    return do


@pytest.fixture
def run(tmp_path, pass_output):
    """run(source, index, n): a pass over n entries of source (a list of build
    functions, or a tree); returns (lines printed after the pass's header,
    stderr, the event)."""
    files = iter(range(1000))

    def do(source, index, n):
        if isinstance(source, list):
            source = open_tree(write_file(tmp_path / f"f{next(files)}.root", source))
        ev = event(source)
        out, err = pass_output(ev, index, n)
        lines = out.splitlines()
        header = [f" Getting PDF weights for index {index}"] + ([SELECTION[index]] if index in SELECTION else [])
        assert lines[: len(header)] == header
        return lines[len(header):], err, ev
    return do


U_P = (2, PROTON)
UBAR_PBAR = (-2, ANTIPROTON)
GLUON_PBAR = (21, ANTIPROTON)


@pytest.mark.parametrize("index", [0, 1, 2, 3, 4, 5, 6, 25, 45])
def test_set_selection_and_density_convention(run, index):
    # sets 0-2 divide Structm's x*f by x, sets 3-45 take Ctq6pdf of set 3, 4 or index+95 as it is
    p4, p5 = (*U_P, beam(0.1)), (*GLUON_PBAR, beam(0.05, -1))
    body, err, _ = run([head_on(p4, p5)], index, 1)
    weight, lines = expected(index, [(1, p4), (0, p5)], head_on_scale(p4, p5))
    assert body == lines and len(lines) == 1
    assert err == ""
    assert_weight(weight_table()[index][0], weight)


def test_console_transcript_through_root(tmp_path):
    b4, b5 = (5, PROTON, (0.0, 0.0, 5.0, 5.0)), (-5, ANTIPROTON, (0.0, 0.0, -5.0, 5.0))
    b4_heavy, u5 = (5, PROTON, (0.0, 0.0, 400.0, 288.0)), (2, ANTIPROTON, (0.0, 0.0, -400.0, 288.0))
    path = write_file(tmp_path / "t.root", [
        collision(b4, b5, (0.0, 0.0, 0.0, 5.0), (0.0, 0.0, 0.0, 5.0)),  # b34 = 0
        collision(b4_heavy, u5, (0.0, 0.0, 0.0, 288.0), (0.0, 0.0, 0.0, 288.0)),  # b34 = 0, scale < 0
    ])
    _, lines0 = expected(0, [(1, b4), (1, b5)], scale_with_b34_fallback(100.0, -25.0))
    c = (331776.0 / 2.0 - 160000.0) * 2.0 / 331776.0
    pthat = math.sqrt(331776.0) * 0.5 * math.sqrt(1.0 - c * c) / 2.0
    _, lines1 = expected(0, [(1, b4_heavy), (-1, u5)], 30625.0)
    assert len(lines0) == 4 and len(lines1) == 1
    out, _ = run_root(".L Mevlark.C+", f'TFile *f = TFile::Open("{path}");',
                      'Mevlark *t = new Mevlark((TTree*)f->Get("Mevlark"));', "myentries = 2;", "t->get_pdf(0);")
    assert out.splitlines() == [
        " Getting PDF weights for index 0",
        " ISet 4046 ngroup 4 nset 46 ngroup, nset:   4  46",
        "shat 100 that -25 b34 0 costheta 0.5",
        *lines0,
        "shat 331776 that -160000 b34 0 costheta 0.0354938",
        f" pthat {pthat:g} Q2 30625",
        *lines1,
    ]


def u(p):
    return (*U_P, p)


def ubar(p):
    return (*UBAR_PBAR, p)


# Each case: partons 4 and 5 (both of type 1), the pair, the lines printed, the scale used.
# b34 = 0: pair masses summing to sqrt(shat); b34 = 10: pair masses -24.75 shat each.
# scale 4e6 (and its half-sized in-range copy): c = 0, b34 = 1, pthat = E, pthat^2 + P + 30625 = 4e6.
KINEMATICS = [
    pytest.param(u(beam(0.25)), ubar(beam(0.25, -1)), (0, 0, 0, 245.0), (0, 0, 0, 245.0),
                 ["shat 240100 that -60025 b34 0 costheta 0.5"], scale_with_b34_fallback(240100.0, -60025.0),
                 id="b34-zero-pair-masses-sum-to-sqrt-shat"),
    pytest.param(u((0, 0, 10.0, 10.0)), ubar((0, 0, -10.0, 10.0)), (10.0, 0, 255.0, -235.0), (10.0, 0, 255.0, -235.0),
                 ["shat 400 that -100 b34 10 costheta 0.5"], scale_with_b34_fallback(400.0, -100.0),
                 id="b34-ten"),
    pytest.param(u(beam(0.25)), ubar(beam(0.25, -1)), (0, 0, 0, 250.0), (0, 0, 0, 250.0),
                 ["shat 240100 that -60000 b34 nan costheta 0.500208"], scale_with_b34_fallback(240100.0, -60000.0),
                 id="b34-nan-negative-root"),
    pytest.param(u((0, 0, 10.0, 10.0)), ubar((0, 0, 10.0, 10.0)), (0, 0, 0, 10.0), (0, 0, 0, 10.0),
                 ["shat 0 that -100 b34 nan costheta -inf", " pthat nan Q2 30625"], 30625.0,
                 id="b34-nan-shat-zero"),
    pytest.param(u((0, 0, 337.0, 288.0)), ubar((0, 0, -337.0, 288.0)), (0, 0, 337.0, 288.0), (0, 0, -337.0, 288.0),
                 [" pthat 0 Q2 30625"], 30625.0, id="scale-zero"),
    pytest.param(u((20.0, 0, 485.0, 1450.0)), ubar((-20.0, 0, -485.0, 1450.0)),
                 (-1701.171875, 1243.1640625, 1439.453125, 2551.7578125), ZERO,
                 [" pthat 1450 Q2 30625"], 30625.0, id="scale-4e6"),
    pytest.param(u(beam(0.25)), ubar(beam(0.25, -1)), (0, 0, 0, -245.0), ZERO,
                 [" pthat nan Q2 30625"], 30625.0, id="scale-nan"),
    pytest.param(u((10.0, 0, 242.5, 725.0)), ubar((-10.0, 0, -242.5, 725.0)),
                 (-850.5859375, 621.58203125, 719.7265625, 1275.87890625), ZERO,
                 [], 725.0 ** 2 + (2 * mass2((10.0, 0, 242.5, 725.0)) + 61250.0) / 2, id="in-range-pthat-725"),
    pytest.param(u((0, 0, 1000.0, 1500.0)), ubar(beam(0.25, -1)), (0, 0, 1000.0, 1500.0), ZERO,
                 [], (1250000.0 + 61250.0) / 2, id="partx-above-1"),
    pytest.param(u(ZERO), ubar((0, 0, -200.0, 245.0)), ZERO, ZERO,
                 [], (20025.0 + 61250.0) / 2, id="partx-zero"),
]


@pytest.mark.parametrize("index", [0, 5])
@pytest.mark.parametrize("p4, p5, p6, p7, kinematic_lines, q2", KINEMATICS)
def test_kinematic_and_scale_fallbacks(run, index, p4, p5, p6, p7, kinematic_lines, q2):
    body, _, _ = run([collision(p4, p5, p6, p7)], index, 1)
    weight, weight_lines = expected(index, [(1, p4), (1, p5)], q2)
    assert [line.replace("-nan", "nan") for line in body] == kinematic_lines + weight_lines
    assert_weight(weight_table()[index][0], weight)


TYPES = [
    (2, PROTON, 1), (2, ANTIPROTON, -1), (2, 0, 1), (-2, ANTIPROTON, 1), (-2, PROTON, -1),
    (1, PROTON, 2), (1, ANTIPROTON, -2), (1, 0, 1), (-1, ANTIPROTON, 2), (-1, PROTON, -2),
    (3, PROTON, 3), (3, ANTIPROTON, -3), (3, 0, 1), (-3, PROTON, -3),
    (4, PROTON, 4), (4, ANTIPROTON, -4), (4, 0, 1), (-4, ANTIPROTON, 4),
    (21, PROTON, 0), (21, ANTIPROTON, 0), (21, 0, 0), (-21, PROTON, 0),
    (5, PROTON, 1), (5, ANTIPROTON, 1), (-5, PROTON, 1), (5, 0, 1),
    (0, PROTON, 1), (6, PROTON, 1), (-6, ANTIPROTON, 1), (22, PROTON, 1), (11, ANTIPROTON, 1),
    (2, 1 << 30, 1), (3, -(1 << 30), -3),  # the product of the identifiers exceeds 32 bits
]
# One of each type under a Dorvane set, which combines Structm's outputs per type.
STRUCTM_TYPES = [(2, PROTON, 1), (2, ANTIPROTON, -1), (1, PROTON, 2), (1, ANTIPROTON, -2), (3, PROTON, 3),
                 (3, ANTIPROTON, -3), (4, PROTON, 4), (4, ANTIPROTON, -4), (21, PROTON, 0)]


@pytest.mark.parametrize("index, pid, parent, ptype", [(5, *t) for t in TYPES] + [(0, *t) for t in STRUCTM_TYPES])
def test_parton_type(run, index, pid, parent, ptype):
    # at x = 0.001 every type's density exceeds 50, so particle 4's weight line shows its type
    p4, p5 = (pid, parent, beam(0.001)), (*GLUON_PBAR, beam(0.3, -1))
    body, _, _ = run([head_on(p4, p5)], index, 1)
    weight, lines = expected(index, [(ptype, p4), (0, p5)], head_on_scale(p4, p5))
    assert body == lines
    assert f" parton type {ptype} " in lines[1 if abs(pid) == 5 else 0]
    assert_weight(weight_table()[index][0], weight)


@pytest.mark.parametrize("p4, p5, types, n_lines", [
    pytest.param((*U_P, beam(0.25)), (*UBAR_PBAR, beam(0.25, -1)), (1, 1), 0, id="none"),
    pytest.param((21, PROTON, beam(0.01)), (2, ANTIPROTON, beam(0.9, -1)), (0, -1), 1, id="first-only"),
    pytest.param((21, PROTON, beam(0.05)), (*GLUON_PBAR, beam(0.05, -1)), (0, 0), 1, id="second-only"),
    pytest.param((21, PROTON, beam(0.01)), (*GLUON_PBAR, beam(0.3, -1)), (0, 0), 2, id="both"),
])
def test_weight_lines(run, p4, p5, types, n_lines):
    body, _, _ = run([head_on(p4, p5)], 5, 1)
    weight, lines = expected(5, list(zip(types, (p4, p5))), head_on_scale(p4, p5))
    assert len(lines) == n_lines and body == lines
    assert_weight(weight_table()[5][0], weight)


@pytest.fixture(scope="module")
def weight_exactly_50():
    """Partons (u quark E4 = A, pz4 = d tiny; massless gluon E5 = e) whose weight
    under set 5 is 50.0 exactly in double: the tiny pz4 steps x4 by single
    units in the last place, so a scan near the crossing finds the exact product."""
    def partons(a, d, e):
        return (*U_P, (0.0, 0.0, d, a)), (*GLUON_PBAR, (0.0, 0.0, -e, e))

    def product(a, d, e):
        p4, p5 = partons(a, d, e)
        return expected(5, [(1, p4), (0, p5)], head_on_scale(p4, p5))[0]

    def f32_bits(b):
        return float(np.array([b], dtype=np.uint32).view(np.float32)[0])

    top = int(np.array([2.0 ** -18], dtype=np.float32).view(np.uint32)[0])  # pz4 below one unit of A
    for j in range(400):
        a = 39.0 + j / 64.0
        lo, hi = 50.0, 400.0  # the product falls as E5 rises
        for _ in range(60):
            lo, hi = ((lo + hi) / 2, hi) if product(a, 0.0, (lo + hi) / 2) > 50.0 else (lo, (lo + hi) / 2)
        for e in map(float, (np.nextafter(np.float32(lo), np.float32(0)), np.float32(lo),
                             np.nextafter(np.float32(lo), np.float32(1e9)))):
            if not product(a, f32_bits(top), e) <= 50.0 <= product(a, 0.0, e):
                continue
            b0, b1 = 0, top
            while b1 - b0 > 1:
                b0, b1 = ((b0 + b1) // 2, b1) if product(a, f32_bits((b0 + b1) // 2), e) >= 50.0 else (b0, (b0 + b1) // 2)
            for bits in range(max(0, b0 - 64), min(top, b1 + 64)):
                if product(a, f32_bits(bits), e) == 50.0:
                    return partons(a, f32_bits(bits), e)
    pytest.fail("no parton pair with a weight of exactly 50.0 found")


def test_weight_of_exactly_50_prints_no_line(run, weight_exactly_50):
    p4, p5 = weight_exactly_50
    body, _, _ = run([head_on(p4, p5)], 5, 1)
    assert expected(5, [(1, p4), (0, p5)], head_on_scale(p4, p5)) == (50.0, [])
    assert body == []
    assert weight_table()[5][0] == 50.0


def test_weight_rounded_once_to_float(run):
    # a gluon pair whose product rounds differently when its factors are Float_t first
    gluons = [beam(x) for x in np.linspace(0.02, 0.6, 30)]
    f = {g: density(5, 0, partx(g), 30625.0) for g in gluons}
    g4, g5 = next((g4, g5) for g4 in gluons for g5 in gluons if f32(f32(f[g4]) * f32(f[g5])) != f32(f[g4] * f[g5]))
    run([head_on((21, PROTON, g4), (*GLUON_PBAR, (0.0, 0.0, -g5[2], g5[3])))], 5, 1)
    assert weight_table()[5][0] == np.float32(f[g4] * f[g5])


def test_only_row_index_and_first_myentries_cells_written(run):
    entries = [((*U_P, beam(x4)), (*GLUON_PBAR, beam(x5, -1))) for x4, x5 in ((0.1, 0.2), (0.3, 0.05), (0.2, 0.2))]
    run([head_on(p4, p5) for p4, p5 in entries], 7, 2)
    table = weight_table()
    for jentry, (p4, p5) in enumerate(entries[:2]):
        assert_weight(table[7][jentry], expected(7, [(1, p4), (0, p5)], head_on_scale(p4, p5))[0])
    assert (table[7][2:] == SENTINEL).all()
    assert (np.delete(table, 7, axis=0) == SENTINEL).all()


def one_entry():
    return [head_on((*U_P, beam(0.1)), (*GLUON_PBAR, beam(0.05, -1)))]


@pytest.mark.parametrize("index, n, detach, message", [
    (-1, 1, False, r"index -1\b"),
    (46, 1, False, r"index 46\b"),
    (0, -1, False, r"-1\b.*\b50000\b"),
    (0, 50001, False, r"50001\b.*\b50000\b"),
    (0, 2, True, r"tree"),
])
def test_rejected_pass(tmp_path, pass_output, index, n, detach, message):
    ev = event(open_tree(write_file(tmp_path / "one.root", one_entry())))
    if detach:
        ev.fChain = ROOT.nullptr
    kestrin = ROOT.Kestrin.Instance()
    kestrin.Setctq6(3)
    before = kestrin.Ctq6pdf(1, 0.1, 30625.0)
    out, err = pass_output(ev, index, n)
    assert re.search(r"^Error in <Mevlark::get_pdf>: .*" + message, err, re.M)
    assert (weight_table() == SENTINEL).all()
    if not 0 <= index <= 45:
        assert out == ""
        assert kestrin.Ctq6pdf(1, 0.1, 30625.0) == before  # no set selected
        assert ev.hepg_ == 0  # no entry read


@pytest.mark.parametrize("capacity_exceeded", [True, False], ids=["zvtxs-above-capacity", "myentries-50000"])
def test_pass_stops_at_unreadable_entry(run, tmp_path, capacity_exceeded):
    entries = [((*U_P, beam(x)), (*GLUON_PBAR, beam(0.1, -1))) for x in (0.1, 0.2, 0.3)]
    first = write_file(tmp_path / "a.root", [head_on(*e) for e in entries[:2]])
    if capacity_exceeded:
        def four_vertices(w):
            head_on(*entries[2])(w)
            w.At("zvtxs", 3)
        second = write_file(tmp_path / "b.root", [head_on(*entries[2]), four_vertices])
        third = write_file(tmp_path / "c.root", [head_on(*entries[2])])  # readable again: the pass has stopped
        source, n = chain_of([first, second, third]), 5
    else:
        source, n = open_tree(first), 50000  # the table's size is accepted; entry 2 is past the tree
    _, err, _ = run(source, 3, n)
    messages = re.findall(r"^Error in <Mevlark::get_pdf>: .*$", err, re.M)
    assert len(messages) == 1 and re.search(r"\bentry 2\b", messages[0])
    table = weight_table()
    for jentry, (p4, p5) in enumerate(entries[:2]):
        assert_weight(table[3][jentry], expected(3, [(1, p4), (0, p5)], head_on_scale(p4, p5))[0])
    assert (table[3][2:] == SENTINEL).all()
