"""Tests of the parton-density layer in pdf/ (Dorvane and Kestrin interfaces)."""

import math
import subprocess
import sys
import textwrap

import numpy as np
import pytest

from conftest import REPO, ROOT, select_dorvane, structm

DORVANE_SETS = {4046: (4, 46), 3072: (3, 72), 3075: (3, 75)}
KESTRIN_NAMED = [3, 4, 100]
KESTRIN_EIGEN = list(range(101, 141))
# ("D", code) selects a Dorvane set, ("K", n) a Kestrin set
ALL_SETS = [("D", c) for c in DORVANE_SETS] + [("K", n) for n in KESTRIN_NAMED + KESTRIN_EIGEN]
NAMED_SETS = ALL_SETS[:6]
FLAVOURS = ["uv", "dv", "ubar", "dbar", "str", "chm", "bot", "glu"]

# Gauss-Legendre nodes mapped by x = u^4, which tames the integrable
# small-x behaviour of the densities.
_u, _w = np.polynomial.legendre.leggauss(300)
_u, _w = 0.5 * (_u + 1.0), 0.5 * _w
XS = _u**4
WX = _w * 4.0 * _u**3


@pytest.fixture(scope="module")
def pdf():
    return ROOT.Dorvane.Instance(), ROOT.Kestrin.Instance()


def xdens(pdf, which, x, q2):
    """x*f of the eight model flavours of a set, through its own interface."""
    dorvane, kestrin = pdf
    kind, code = which
    if kind == "D":
        select_dorvane(dorvane, code)
        v = structm(dorvane, x, q2)
        assert v[7] == 0.0  # top
        return v[:7] + [v[8]]
    kestrin.Setctq6(code)
    f = {t: kestrin.Ctq6pdf(t, x, q2) for t in range(-5, 6)}
    for t in (3, 4, 5):
        assert f[t] == f[-t]
    return [x * v for v in (f[1] - f[-1], f[2] - f[-2], f[-1], f[-2], f[3], f[4], f[5], f[0])]


def xdens_grid(pdf, which, xs, q2):
    return np.array([xdens(pdf, which, x, q2) for x in xs])


@pytest.mark.parametrize("which", ALL_SETS, ids=lambda s: f"{s[0]}{s[1]}")
def test_positive_inside_zero_outside(pdf, which):
    for q2 in (2.0, 30625.0, 1e5):
        for x in (1e-5, 1e-3, 0.05, 0.18, 0.5, 0.9, 0.999):
            v = xdens(pdf, which, x, q2)
            assert all(d > 0.0 and math.isfinite(d) for d in v), (q2, x, v)
        for x in (1.0, 1.2, 0.0, -0.3):
            assert xdens(pdf, which, x, q2) == [0.0] * 8, (q2, x)


@pytest.mark.parametrize("which", NAMED_SETS + [("K", 101), ("K", 118), ("K", 140)],
                         ids=lambda s: f"{s[0]}{s[1]}")
@pytest.mark.parametrize("q2", [5.0, 30625.0, 1e5])
def test_sum_rules(pdf, which, q2):
    # Structm gives x*f, Ctq6pdf f: the number sums integrate f, the momentum
    # sum x*f, so both conventions are checked here.
    xf = xdens_grid(pdf, which, XS, q2)
    uv, dv, ubar, dbar, st, ch, bo, gl = xf.T
    assert np.sum(WX * uv / XS) == pytest.approx(2.0, abs=2e-3)
    assert np.sum(WX * dv / XS) == pytest.approx(1.0, abs=2e-3)
    momentum = np.sum(WX * (uv + dv + 2.0 * (ubar + dbar + st + ch + bo) + gl))
    assert momentum == pytest.approx(1.0, abs=2e-3)


@pytest.mark.parametrize("which", [("D", 4046), ("K", 100)], ids=lambda s: f"{s[0]}{s[1]}")
def test_mild_scale_dependence(pdf, which):
    low = dict(zip(FLAVOURS, xdens(pdf, which, 1e-3, 30625.0)))
    high = dict(zip(FLAVOURS, xdens(pdf, which, 1e-3, 1e5)))
    for f in ("glu", "ubar", "dbar"):
        assert 1.0 < high[f] / low[f] < 1.2, f
    low = dict(zip(FLAVOURS, xdens(pdf, which, 0.5, 30625.0)))
    high = dict(zip(FLAVOURS, xdens(pdf, which, 0.5, 1e5)))
    for f in ("uv", "dv"):
        assert 0.9 < high[f] / low[f] < 1.0, f
    # heavy flavours are suppressed below their thresholds
    near = dict(zip(FLAVOURS, xdens(pdf, which, 0.01, 2.0)))
    assert near["bot"] < 0.05 * near["ubar"] and near["chm"] < 0.2 * near["ubar"]


def test_selection_persists(pdf):
    dorvane, kestrin = pdf
    select_dorvane(dorvane, 3072)
    kestrin.Setctq6(3)
    d_first = structm(dorvane, 0.3, 30625.0)
    k_first = kestrin.Ctq6pdf(1, 0.3, 30625.0)

    # other points and the other interface's selections leave each set in force
    structm(dorvane, 0.01, 1e5)
    kestrin.Ctq6pdf(0, 0.01, 1e5)
    assert kestrin.Ctq6pdf(1, 0.3, 30625.0) == k_first
    kestrin.Setctq6(100)
    assert structm(dorvane, 0.3, 30625.0) == d_first
    k100 = kestrin.Ctq6pdf(1, 0.3, 30625.0)
    assert k100 != k_first
    select_dorvane(dorvane, 4046)
    assert kestrin.Ctq6pdf(1, 0.3, 30625.0) == k100

    # NPTYPE and NSET alone only store; NGROUP completes the selection
    d4046 = structm(dorvane, 0.3, 30625.0)
    assert d4046 != d_first
    dorvane.Pdfset("NPTYPE", 1.0)
    dorvane.Pdfset("NSET", 72.0)
    assert structm(dorvane, 0.3, 30625.0) == d4046
    dorvane.Pdfset("NGROUP", 3.0)
    assert structm(dorvane, 0.3, 30625.0) == d_first


def test_named_sets_differ_modestly(pdf):
    xs = (0.1, 0.3, 0.5)
    # total up, total down and gluon at moderate x
    udg = {}
    for s in NAMED_SETS:
        xf = xdens_grid(pdf, s, xs, 30625.0)
        udg[s] = np.array([xf[:, 0] + xf[:, 2], xf[:, 1] + xf[:, 3], xf[:, 7]])
    for i, a in enumerate(NAMED_SETS):
        for b in NAMED_SETS[i + 1:]:
            rel = np.max(np.abs(udg[a] / udg[b] - 1.0))
            assert 0.005 < rel < 0.1, (a, b, rel)


EIGEN_XS = (1e-3, 0.02, 0.1, 0.18, 0.3, 0.5, 0.7)


@pytest.fixture(scope="module")
def eigen_grids(pdf):
    """x*f of sets 100..140 on EIGEN_XS at a low and a high scale."""
    return {s: np.concatenate([xdens_grid(pdf, ("K", s), EIGEN_XS, q2).ravel() for q2 in (10.0, 30625.0)])
            for s in range(100, 141)}


@pytest.mark.parametrize("k", range(1, 21))
def test_eigenvector_pair_opposite(eigen_grids, k):
    base = eigen_grids[100]
    up = eigen_grids[99 + 2 * k] / base - 1.0
    down = eigen_grids[100 + 2 * k] / base - 1.0
    big = np.abs(up) > 0.1 * np.max(np.abs(up))
    assert np.max(np.abs(up)) > 1e-3
    assert np.all(up[big] * down[big] < 0.0)
    assert np.all((0.5 < -down[big] / up[big]) & (-down[big] / up[big] < 2.0))


def test_eigenvector_directions_independent(eigen_grids):
    shifts = np.array([(eigen_grids[99 + 2 * k] - eigen_grids[100 + 2 * k]) / eigen_grids[100]
                       for k in range(1, 21)])
    sv = np.linalg.svd(shifts, compute_uv=False)
    assert sv[-1] > 1e-6 * sv[0]


def _dorvane_triple(nptype, nset, ngroup):
    def select(dorvane, kestrin):
        dorvane.Pdfset("NPTYPE", nptype)
        dorvane.Pdfset("NSET", nset)
        dorvane.Pdfset("NGROUP", ngroup)
    return select


def _dorvane_values(pdf):
    return structm(pdf[0], 0.2, 30625.0) + structm(pdf[0], 0.01, 1e5)


def _kestrin_values(pdf):
    return [pdf[1].Ctq6pdf(t, x, 30625.0) for t in (0, 1, -2) for x in (0.01, 0.2)]


BAD_SELECTIONS = [
    pytest.param(_dorvane_triple(1.0, 46.0, 3.0), _dorvane_values,
                 "Dorvane: unknown PDF set NPTYPE=1 NGROUP=3 NSET=46", id="dorvane-group"),
    pytest.param(_dorvane_triple(2.0, 72.0, 3.0), _dorvane_values,
                 "Dorvane: unknown PDF set NPTYPE=2 NGROUP=3 NSET=72", id="dorvane-nptype"),
    pytest.param(_dorvane_triple(1.0, 75.5, 3.0), _dorvane_values,
                 "Dorvane: unknown PDF set NPTYPE=1 NGROUP=3 NSET=75.5", id="dorvane-fractional"),
    pytest.param(lambda d, k: d.Pdfset("NFLAVOUR", 5.0), _dorvane_values,
                 'Dorvane: unknown Pdfset parameter "NFLAVOUR" (value 5)', id="dorvane-name"),
    pytest.param(lambda d, k: k.Setctq6(99), _kestrin_values,
                 "Kestrin: unknown CTEQ6 set 99", id="kestrin-99"),
    pytest.param(lambda d, k: k.Setctq6(141), _kestrin_values,
                 "Kestrin: unknown CTEQ6 set 141", id="kestrin-141"),
    pytest.param(lambda d, k: k.Setctq6(5), _kestrin_values,
                 "Kestrin: unknown CTEQ6 set 5", id="kestrin-5"),
]


@pytest.mark.parametrize("select, values, message", BAD_SELECTIONS)
def test_unknown_selection_gives_nan_until_known_set(pdf, capfd, select, values, message):
    dorvane, kestrin = pdf
    select_dorvane(dorvane, 4046)
    kestrin.Setctq6(100)
    good = values(pdf)
    capfd.readouterr()

    select(dorvane, kestrin)
    assert all(math.isnan(v) for v in values(pdf) + values(pdf))
    out, err = capfd.readouterr()
    assert out == ""
    lines = err.splitlines()
    assert len(lines) == 1 and lines[0].startswith(message) and "NaN" in lines[0]

    select_dorvane(dorvane, 4046)
    kestrin.Setctq6(100)
    assert values(pdf) == good
    assert capfd.readouterr() == ("", "")


def test_unknown_parton_type(pdf, capfd):
    _, kestrin = pdf
    kestrin.Setctq6(4)
    capfd.readouterr()
    assert all(math.isnan(kestrin.Ctq6pdf(t, 0.1, 30625.0)) for t in (6, 6, -7))
    assert math.isfinite(kestrin.Ctq6pdf(-5, 0.1, 30625.0))
    lines = capfd.readouterr().err.splitlines()
    assert [line.split(" (")[0] for line in lines] == ["Kestrin: unknown parton type 6",
                                                        "Kestrin: unknown parton type -7"]


def test_normal_use_is_silent(pdf, capfd):
    dorvane, kestrin = pdf
    capfd.readouterr()
    for code in DORVANE_SETS:
        select_dorvane(dorvane, code)
        for x in (1e-4, 0.3, 1.0, 0.0):
            structm(dorvane, x, 30625.0)
    for s in KESTRIN_NAMED + KESTRIN_EIGEN:
        kestrin.Setctq6(s)
        for t in range(-5, 6):
            kestrin.Ctq6pdf(t, 0.3, 1e5)
    assert capfd.readouterr() == ("", "")


def test_densities_before_any_selection_are_nan():
    # the singletons live for the whole process, hence a fresh interpreter
    script = textwrap.dedent(f"""
        import ctypes, math, os
        import ROOT
        os.chdir({str(REPO)!r})
        ROOT.gROOT.ProcessLine(".L pdf/MevlarkPdf.cxx+")
        d, k = ROOT.Dorvane.Instance(), ROOT.Kestrin.Instance()
        d.Pdfset("NPTYPE", 1.0)
        d.Pdfset("NSET", 46.0)  # stored only: still no set in force
        out = [ctypes.c_double() for _ in range(9)]
        nan = True
        for x in (0.1, 0.2):
            d.Structm(x, 30625.0, *out)
            nan = nan and all(math.isnan(v.value) for v in out)
            nan = nan and math.isnan(k.Ctq6pdf(0, x, 30625.0))
        d.Pdfset("NGROUP", 4.0)
        k.Setctq6(100)
        d.Structm(0.1, 30625.0, *out)
        finite = all(math.isfinite(v.value) for v in out) and math.isfinite(k.Ctq6pdf(0, 0.1, 30625.0))
        print(nan, finite)
    """)
    res = subprocess.run([sys.executable, "-c", script], capture_output=True, text=True, timeout=120)
    assert res.returncode == 0, res.stderr
    assert res.stdout.split() == ["True", "True"]
    ours = [line for line in res.stderr.splitlines() if line.startswith(("Dorvane:", "Kestrin:"))]
    assert ours == ["Dorvane: densities requested before a PDF set was chosen; returning NaN",
                    "Kestrin: densities requested before a CTEQ6 set was chosen; returning NaN"]
