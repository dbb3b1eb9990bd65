"""Tests of the study driver Mevlark::Loop: its summary, histograms, cut
selection, eigenvector error, console order and its refusals."""
import ctypes
import math
import os
import re
import tempfile

import numpy as np
import pytest

from conftest import (ROOT, Writer, chain_of, entry, event, flush_streams, hepg_event, loop, open_tree,
                      run_root, summary, weight_table, write_file)

NSETS = 46
# Reference set of each set's weight ratio, written out here rather than read from the code.
REF = np.array([0, 0, 1, 0, 3, 0] + [5] * 40)
# Top pair above threshold for the partons below, so that the passes keep their own scale.
TOPS = ((60.0, 20.0, 30.0, 188.48), (-60.0, -20.0, 10.0, 185.0))
OUT = "Pdferr_hists.root"

PRE_LINE = re.compile(r"Num (\d+) All Pre cut Ratio of pdf's is (\S+)for num\. events (\d+) scale factor of (\S+)")
CUT_LINE = re.compile(r"Num (\d+) All Cut Ratio\] of pdf's is (\S+)for num\. events (\d+) scale factor of (\S+)")
MEAN_LINES = (re.compile(r" Mean of distribution Precutis (\S+) \+- (\S+)"),
              re.compile(r" Mean of distribution is (\S+) \+- (\S+)"))
PAIR_LINE = re.compile(r" bin(\d+) a1 (\S+) a2 (\S+)")
ERROR_LINES = (re.compile(r"Positive PDF Error \(fraction\) = (\S+)"),
               re.compile(r"Negative PDF Error \(fractio\) = (\S+)"))
RATIO_LABELS = (" Ratio of MRST72 to CTEQ5L PDF's:  cross section ",
                " Ratio of MRST75 to MRST72 PDF's:  cross section ",
                " Ratio of CTEQ6L1 to CTEQ6L PDF's:  cross section ",
                " Ratio of CTEQ6M (NLO) to CTEQ5L (LO) PDF's:  cross section ")
RATIO_LINES = tuple(re.compile(re.escape(label) + r"(\S+) acceptance: (\S+)") for label in RATIO_LABELS)
RATIO_BINS = (2, 3, 5, 6)
PASS_LINE = re.compile(r" Getting PDF weights for index (\d+)")
CATEGORY_ERROR = "Error :: No Valid Category !! "

HISTOGRAMS = [  # name, class, title, bins, low, high
    ("h_pdfratio", "TH1F", "  pdf wt ratio ", 150, 0.0, 15.0),
    ("h_cutpdfratio", "TH1F", "  pdf wt ratio ", 150, 0.0, 15.0),
    ("h_pdfratio30", "TH1F", "  pdf wt ratio ", 150, 0.0, 15.0),
    ("h_cutpdfratio30", "TH1F", "  pdf wt ratio ", 150, 0.0, 15.0),
    ("h_pdfwts", "TProfile", " Pdfwts ", 46, 0.0, 46.0),
    ("h_cutpdfwts", "TProfile", " Cut Events Pdfwts ", 46, 0.0, 46.0),
    ("h_cteqpdfwts", "TProfile", " Pdfwts ", 41, 0.0, 41.0),
    ("h_cutcteqpdfwts", "TProfile", " Cut Events Pdfwts ", 41, 0.0, 41.0),
]


# ---------------------------------------------------------------------------
# Fixture building and output capture


def partons(pid, x1, x2):
    """hepg build with parton pid from the proton at x1 and its antiparton from the antiproton at x2."""
    return hepg_event(partons=((pid, 2212, x1), (pid, -2212, x2)), tops=TOPS)


def captured(fn):
    """Runs fn with file descriptors 1 and 2 sent to files; returns (stdout, stderr)."""
    flush_streams()
    saved = os.dup(1), os.dup(2)
    with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
        os.dup2(out.fileno(), 1)
        os.dup2(err.fileno(), 2)
        try:
            fn()
        finally:
            flush_streams()
            os.dup2(saved[0], 1)
            os.dup2(saved[1], 2)
            os.close(saved[0])
            os.close(saved[1])
        out.seek(0)
        err.seek(0)
        return out.read().decode(), err.read().decode()


def close_output():
    """Closes the output file that Loop leaves open (the last file opened), so that it reads back whole."""
    out = ROOT.gROOT.GetListOfFiles().Last()
    assert out.GetName() == OUT and out.IsOpen()
    out.Close()


def same6(text, value):
    """True when the printed text is value to 6 significant digits (any NaN spelling for a NaN)."""
    if math.isnan(value):
        return text in ("nan", "-nan")
    return abs(float(text) - value) <= 6e-6 * abs(value)


def in_memory(name):
    """The histogram that Loop booked in the top directory (not a copy read from a file)."""
    return ROOT.gROOT.GetList().FindObject(name)


# ---------------------------------------------------------------------------
# Independent recomputation of the study from the weight table


def float32_sums(ratios, columns):
    """Entry-by-entry Float_t accumulation of ratios[:, e] over the given entries."""
    sums = np.zeros(ratios.shape[0], dtype=np.float32)
    for e in columns:
        sums = sums + ratios[:, e]
    return sums


def profile_means(ratios, columns):
    """Per bin mean and count of the ratios that a profile with y limits 0 to 5 accepts."""
    y = ratios[:, columns].astype(np.float64)
    ok = (y >= 0.0) & (y <= 5.0)
    counts = ok.sum(axis=1)
    totals = np.where(ok, y, 0.0).sum(axis=1)
    return np.divide(totals, counts, out=np.zeros_like(totals), where=counts > 0), counts


def mean_and_error(values):
    """Mean and its error of a histogram filled 46 times with each of values (all inside its range)."""
    x = np.repeat(values.astype(np.float64), NSETS)
    if x.size == 0:
        return 0.0, math.nan
    mean = x.mean()
    return mean, math.sqrt(abs((x * x).mean() - mean * mean)) / math.sqrt(x.size)


def acceptance(cut_mean, all_mean):
    return np.divide(cut_mean, all_mean, out=np.zeros_like(cut_mean), where=all_mean != 0)


def error_sums(a1, a2):
    plus = minus = 0.0
    for x, y in zip(a1, a2):
        t1, t2 = x - 1.0, y - 1.0
        if t1 <= 0 and t2 <= 0:
            minus += 0.5 * (t1 * t1 + t2 * t2)
        elif t1 > 0 and t2 > 0:
            plus += 0.5 * (t1 * t1 + t2 * t2)
        elif t1 > 0:
            plus, minus = plus + t1 * t1, minus + t2 * t2
        else:
            plus, minus = plus + t2 * t2, minus + t1 * t1
    return math.sqrt(plus), math.sqrt(minus)


def expected_study(W, passing):
    n = W.shape[1]
    cut = np.flatnonzero(passing)
    every = np.arange(n)
    ratios = W / W[REF]       # Float_t quotient of each set's weight by its reference
    cteq = W[5:] / W[5]       # Float_t quotient by the central set, for the 41 eigenvector bins
    r1, r36 = W[1] / W[0], W[36] / W[0]
    pre_sums, cut_sums = float32_sums(ratios, every), float32_sums(ratios, cut)
    all_wts, all_counts = profile_means(ratios, every)
    cut_wts, cut_counts = profile_means(ratios, cut)
    all_cteq, _ = profile_means(cteq, every)
    cut_cteq, _ = profile_means(cteq, cut)
    a = acceptance(cut_cteq, all_cteq)
    a1, a2 = a[1:41:2], a[2:41:2]
    with np.errstate(invalid="ignore", divide="ignore"):
        pre_scale = pre_sums / np.float32(n)
        cut_scale = cut_sums / np.float32(len(cut))
    return dict(n=n, ncut=len(cut), ratios=ratios, cteq=cteq, r1=r1, r36=r36,
                pre_sums=pre_sums, cut_sums=cut_sums, pre_scale=pre_scale, cut_scale=cut_scale,
                all_wts=all_wts, all_counts=all_counts, cut_wts=cut_wts, cut_counts=cut_counts,
                all_cteq=all_cteq, cut_cteq=cut_cteq, a1=a1, a2=a2, errors=error_sums(a1, a2),
                means=(mean_and_error(r1), mean_and_error(r1[cut])),
                cross=all_wts[np.array(RATIO_BINS) - 1],
                accept=acceptance(cut_wts, all_wts)[np.array(RATIO_BINS) - 1])


def parse_summary(stdout):
    """The summary lines of a Loop's stdout, by kind."""
    lines = stdout.splitlines()
    found = dict(pre=[PRE_LINE.fullmatch(l) for l in lines], cut=[CUT_LINE.fullmatch(l) for l in lines],
                 pairs=[PAIR_LINE.fullmatch(l) for l in lines])
    found = {k: [m.groups() for m in v if m] for k, v in found.items()}
    for key, patterns in (("means", MEAN_LINES), ("errors", ERROR_LINES), ("ratios", RATIO_LINES)):
        found[key] = [next(m.groups() for m in map(p.fullmatch, lines) if m) for p in patterns]
    return found


# ---------------------------------------------------------------------------
# One study on a small input, shared by the summary and histogram tests

# Entries: which pass the cuts, and partons chosen so that the sets differ;
# entry 2 (gluons at x = 0.97) gives an eigenvector weight ratio far above 5.
STUDY_ENTRIES = [
    (True, partons(2, 0.25, 0.2)),
    (False, partons(21, 0.1, 0.08)),
    (True, partons(21, 0.97, 0.97)),
    (False, partons(1, 0.4, 0.3)),
    (True, partons(1, 0.3, 0.25)),
]
BIG_SET, BIG_ENTRY = 37, 2


@pytest.fixture(scope="module")
def study(tmp_path_factory):
    tmp = tmp_path_factory.mktemp("study")
    builds = [entry(b, summary(jets=3 if ok else 2)) for ok, b in STUDY_ENTRIES]
    path = write_file(tmp / "in.root", builds)
    # Bound to a tree of an open file, which is then the current directory: the
    # histograms must still go to the top directory.
    ev = event(open_tree(path))
    assert ROOT.gDirectory.GetName() == path
    with pytest.MonkeyPatch.context() as mp:
        mp.chdir(tmp)
        stdout, stderr = captured(lambda: loop(ev))
        close_output()
    passing = np.array([ok for ok, _ in STUDY_ENTRIES])
    W = weight_table()[:, :len(STUDY_ENTRIES)].copy()
    f = ROOT.TFile.Open(str(tmp / OUT))
    ROOT.SetOwnership(f, False)
    return dict(stdout=stdout, stderr=stderr, expected=expected_study(W, passing), file=f)


def test_per_set_lines(study):
    x, lines = study["expected"], parse_summary(study["stdout"])
    assert "Error" not in study["stderr"]
    assert [int(m[0]) for m in lines["pre"]] == list(range(NSETS))
    assert [int(m[0]) for m in lines["cut"]] == list(range(NSETS))
    for s in range(NSETS):
        _, total, count, scale = lines["pre"][s]
        assert int(count) == x["n"] and same6(total, x["pre_sums"][s]) and same6(scale, x["pre_scale"][s]), s
        _, total, count, scale = lines["cut"][s]
        assert int(count) == x["ncut"] and same6(total, x["cut_sums"][s]) and same6(scale, x["cut_scale"][s]), s
    # the ratio above 5 is in the sum of its set
    assert float(lines["pre"][BIG_SET][1]) > 5.0


def test_mean_lines(study):
    x, lines = study["expected"], parse_summary(study["stdout"])
    for (mean, err), (want_mean, want_err) in zip(lines["means"], x["means"]):
        assert same6(mean, want_mean) and same6(err, want_err)


def test_eigenvector_and_error_lines(study):
    x, lines = study["expected"], parse_summary(study["stdout"])
    assert [int(m[0]) for m in lines["pairs"]] == list(range(20))
    for i, (_, a1, a2) in enumerate(lines["pairs"]):
        assert same6(a1, x["a1"][i]) and same6(a2, x["a2"][i]), i
    assert same6(lines["errors"][0][0], x["errors"][0])
    assert same6(lines["errors"][1][0], x["errors"][1])
    assert CATEGORY_ERROR not in study["stdout"]


def test_ratio_lines(study):
    x, lines = study["expected"], parse_summary(study["stdout"])
    for (cross, accept), want_cross, want_accept in zip(lines["ratios"], x["cross"], x["accept"]):
        assert same6(cross, want_cross) and same6(accept, want_accept)


def test_file_holds_undivided_profiles(study):
    x, f = study["expected"], study["file"]
    assert sorted(k.GetName() for k in f.GetListOfKeys()) == sorted(h[0] for h in HISTOGRAMS)
    for name, means, counts in (("h_pdfwts", x["all_wts"], x["all_counts"]),
                                ("h_cutpdfwts", x["cut_wts"], x["cut_counts"]),
                                ("h_cteqpdfwts", x["all_cteq"], None),
                                ("h_cutcteqpdfwts", x["cut_cteq"], None)):
        h = f.Get(name)
        got = np.array([h.GetBinContent(b) for b in range(1, h.GetNbinsX() + 1)])
        np.testing.assert_allclose(got, means, rtol=1e-12, err_msg=name)
        if counts is not None:
            np.testing.assert_array_equal([h.GetBinEntries(b) for b in range(1, NSETS + 1)], counts, err_msg=name)
    # the ratio above 5 counts in the sum but not in its profile bins
    assert x["ratios"][BIG_SET, BIG_ENTRY] > 5.0
    assert f.Get("h_pdfwts").GetBinEntries(BIG_SET + 1) == x["n"] - 1
    assert f.Get("h_cutpdfwts").GetBinEntries(BIG_SET + 1) == x["ncut"] - 1
    assert f.Get("h_cteqpdfwts").GetBinEntries(BIG_SET - 4) == x["n"] - 1


@pytest.mark.parametrize("name, key, cut", [("h_pdfratio", "r1", False), ("h_cutpdfratio", "r1", True),
                                            ("h_pdfratio30", "r36", False), ("h_cutpdfratio30", "r36", True)])
def test_file_ratio_histograms(study, name, key, cut):
    # 46 fills per entry, all inside 0 to 15
    x = study["expected"]
    values = x[key][np.array([ok for ok, _ in STUDY_ENTRIES])] if cut else x[key]
    assert np.all((values > 0) & (values < 15))
    h = study["file"].Get(name)
    want = np.zeros(152)
    for v in values:
        want[1 + int(150 * float(v) / 15.0)] += NSETS
    assert h.GetEntries() == NSETS * len(values)
    np.testing.assert_array_equal([h.GetBinContent(b) for b in range(152)], want)


@pytest.mark.parametrize("name, cls, title, nbins, low, high", HISTOGRAMS)
def test_histograms_stay_in_top_directory(study, name, cls, title, nbins, low, high):
    h = in_memory(name)
    assert h and h.ClassName() == cls and h.GetTitle() == title
    assert (h.GetNbinsX(), h.GetXaxis().GetXmin(), h.GetXaxis().GetXmax()) == (nbins, low, high)
    if cls == "TProfile":
        assert (h.GetYmin(), h.GetYmax()) == (0.0, 5.0)
    assert ROOT.addressof(h.GetDirectory()) == ROOT.addressof(ROOT.gROOT)


# ---------------------------------------------------------------------------
# The cut selection


NEXT_ABOVE_20 = float(np.nextafter(np.float32(20), np.float32(1e9)))
CUT_CASES = [  # id, summary values, passes
    ("base", {}, True),
    ("jets-2", dict(jets=2), False),
    ("jets-3", dict(jets=3), True),
    ("met-20", dict(met=20.0), False),
    ("met-above-20", dict(met=NEXT_ABOVE_20), True),
    ("met-nan", dict(met=math.nan), False),
    ("class-8", dict(cls=8), False),
    ("class-7", dict(cls=7), True),
    ("class-16", dict(cls=16), True),
    ("class-minus-1", dict(cls=-1), False),
    ("tight-2", dict(tight=2), False),
    ("loose-1", dict(loose=1), False),
]


@pytest.fixture(scope="module")
def cut_file(tmp_path_factory):
    # Partons differ per entry, so that the sums tell which entries passed.
    builds = [entry(partons(2, 0.2 + 0.02 * i, 0.2), summary(**values)) for i, (_, values, _) in enumerate(CUT_CASES)]
    return write_file(tmp_path_factory.mktemp("cuts") / "cuts.root", builds)


@pytest.mark.parametrize("index", range(len(CUT_CASES)), ids=[c[0] for c in CUT_CASES])
def test_passes_cuts(cut_file, index):
    ev = event(open_tree(cut_file))
    assert ev.GetEntry(index) > 0
    assert bool(ROOT.MevlarkStudy.PassesCuts(ev)) is CUT_CASES[index][2]


def test_loop_counts_the_passing_entries(cut_file, tmp_path, monkeypatch):
    monkeypatch.chdir(tmp_path)
    ev = event(chain_of([cut_file]))
    stdout, _ = captured(lambda: loop(ev))
    passing = np.array([c[2] for c in CUT_CASES])
    x = expected_study(weight_table()[:, :len(CUT_CASES)].copy(), passing)
    cut = parse_summary(stdout)["cut"]
    assert {int(m[2]) for m in cut} == {int(passing.sum())}
    for s in (1, 2, 4, 5, 36):
        assert same6(cut[s][1], x["cut_sums"][s]), s


# ---------------------------------------------------------------------------
# The eigenvector categories


@pytest.mark.parametrize("a1, a2, plus, minus, error", [
    (1.02, 0.97, (1.02 - 1.0) ** 2, (0.97 - 1.0) ** 2, False),
    (0.97, 1.02, (1.02 - 1.0) ** 2, (0.97 - 1.0) ** 2, False),
    (1.0, 1.0, 0.0, 0.0, False),
    (1.0, 1.05, (1.05 - 1.0) ** 2, 0.0, False),
    (1.05, 1.0, (1.05 - 1.0) ** 2, 0.0, False),
    (0.9, 0.95, 0.0, 0.5 * ((0.9 - 1.0) ** 2 + (0.95 - 1.0) ** 2), False),
    (1.1, 1.2, 0.5 * ((1.1 - 1.0) ** 2 + (1.2 - 1.0) ** 2), 0.0, False),
    (math.nan, 1.1, 0.0, 0.0, True),
    (1.0, math.nan, 0.0, 0.0, True),
    (0.9, math.nan, 0.0, 0.0, True),
])
def test_eigenvector_pair(capfd, flush, a1, a2, plus, minus, error):
    # Sums start non-zero: a pair adds to them.
    sumpls, summin = ctypes.c_double(0.25), ctypes.c_double(0.5)
    ROOT.MevlarkStudy.AddEigenvectorPair(a1, a2, 1.0, sumpls, summin)
    flush()
    assert sumpls.value == pytest.approx(0.25 + plus, rel=1e-14)
    assert summin.value == pytest.approx(0.5 + minus, rel=1e-14)
    assert capfd.readouterr().out == (CATEGORY_ERROR + "\n" if error else "")


# ---------------------------------------------------------------------------
# Console order of a whole study, in a separate ROOT process


def console_kinds(stdout):
    """The stdout of a Loop as a list of line kinds; each pass block collapses to ("pass", index)."""
    kinds = []
    summary_patterns = [("pre", PRE_LINE), ("cut", CUT_LINE), ("mean", MEAN_LINES[0]), ("mean", MEAN_LINES[1]),
                        ("pair", PAIR_LINE), ("error", ERROR_LINES[0]), ("error", ERROR_LINES[1])]
    summary_patterns += [("ratio", p) for p in RATIO_LINES]
    for line in stdout.splitlines():
        m = PASS_LINE.fullmatch(line)
        if m:
            kinds.append(("pass", int(m.group(1))))
            continue
        m = re.fullmatch(r"(\d+)Events to process ", line)
        if m:
            kinds.append(("count", int(m.group(1))))
            continue
        kind = next((k for k, p in summary_patterns if p.fullmatch(line)), None)
        if kind:
            kinds.append((kind, None))
        elif line == CATEGORY_ERROR:
            kinds.append(("category", None))
        elif not kinds or any(k[0] != "pass" for k in kinds):
            kinds.append(("other", line))  # other lines belong only inside the pass blocks
    return kinds


def test_console_order(tmp_path):
    path = write_file(tmp_path / "in.root", [entry(partons(2, 0.25, 0.2), summary()),
                                             entry(partons(21, 0.1, 0.08), summary(jets=2)),
                                             entry(partons(1, 0.3, 0.25), summary())])
    out, err = run_root('gROOT->LoadMacro("Mevlark.C+");',
                        f'TChain *c = new TChain("Mevlark", ""); c->Add("{path}/Mevlark", TTree::kMaxEntries);',
                        f'gSystem->ChangeDirectory("{tmp_path}");',
                        "Mevlark t(c); t.Loop();")
    want = ([("pass", i) for i in range(NSETS)] + [("count", 3)] + [("pre", None), ("cut", None)] * NSETS
            + [("mean", None)] * 2 + [("pair", None)] * 20 + [("error", None)] * 2 + [("ratio", None)] * 4)
    assert console_kinds(out) == want, err
    assert (tmp_path / OUT).exists()


@pytest.mark.filterwarnings('ignore:chain "Mevlark" has no files yet:RuntimeWarning')  # said by Init, as expected
@pytest.mark.parametrize("files", [0, 1], ids=["chain-of-no-files", "file-of-no-entries"])
def test_empty_input(tmp_path, monkeypatch, capfd, flush, files):
    paths = [write_file(tmp_path / "empty.root", [])] * files
    monkeypatch.chdir(tmp_path)
    ev = event(chain_of(paths))
    loop(ev)
    flush()
    out = capfd.readouterr().out
    assert [int(m.group(1)) for m in map(PASS_LINE.fullmatch, out.splitlines()) if m] == list(range(NSETS))
    assert "\n0Events to process \n" in out
    lines = parse_summary(out)
    assert len(lines["pre"]) == len(lines["cut"]) == NSETS
    for _, total, count, scale in lines["pre"] + lines["cut"]:
        assert (total, count) == ("0", "0") and scale in ("nan", "-nan")
    assert all(err in ("nan", "-nan") for _, err in lines["means"])
    assert (tmp_path / OUT).exists() and ROOT.MevlarkStudy.gStudyCompleted


# ---------------------------------------------------------------------------
# Inputs that Loop refuses or cannot finish


def test_no_tree_does_nothing(tmp_path, monkeypatch, capfd, flush):
    monkeypatch.chdir(tmp_path)
    ev = event(chain_of([write_file(tmp_path / "in.root", [summary()])]))
    ev.fChain = ROOT.nullptr
    ROOT.myentries = 1234
    before = in_memory("h_pdfwts")
    loop(ev)
    flush()
    assert capfd.readouterr() == ("", "")
    assert ROOT.myentries == 1234
    after = in_memory("h_pdfwts")
    assert (ROOT.addressof(after) if after else None) == (ROOT.addressof(before) if before else None)
    assert not (tmp_path / OUT).exists()


def test_more_entries_than_the_table(tmp_path, monkeypatch, capfd, flush):
    # 50001 entries over two files: the count is the chain's total, not the first file's.
    paths = []
    for name, n in (("a.root", 25000), ("b.root", 25001)):
        w = Writer(tmp_path / name)
        for _ in range(n):
            w.entry()
        paths.append(w.close())
    monkeypatch.chdir(tmp_path)
    ev = event(chain_of(paths))
    capfd.readouterr()
    loop(ev)
    flush()
    out, err = capfd.readouterr()
    assert "50001" in err and "50000" in err and "Error" in err
    assert "Getting PDF weights" not in out and "Events to process" not in out
    assert not (tmp_path / OUT).exists()


def test_a_file_that_does_not_fit_stops_the_study_before_any_pass(tmp_path, monkeypatch, capfd, flush):
    good = write_file(tmp_path / "good.root", [entry(partons(2, 0.25, 0.2), summary())] * 2)
    bad = write_file(tmp_path / "bad.root", [lambda w: w.At("zvtxs", 3)])  # 4 objects, capacity 3
    dummy = tmp_path / OUT
    dummy.write_bytes(b"left from an earlier study\n")
    monkeypatch.chdir(tmp_path)
    ev = event(chain_of([good, bad]))
    loop(ev)
    flush()
    out, err = capfd.readouterr()
    assert f'{bad}: group "zvtxs" holds up to 4' in err and err.count("Error") == 1
    assert "Getting PDF weights" not in out and "Events to process" not in out and "Num " not in out
    assert dummy.read_bytes() == b"left from an earlier study\n"
