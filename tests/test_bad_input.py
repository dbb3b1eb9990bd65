"""Input that the class must refuse or survive whole: unreadable files in a
chain, leaves that do not fit their members in any layout, Show of a refused
entry, objects that share a tree, the batch run's exit status, and the libraries
built from outside the checkout."""
import re
import shutil
import subprocess

import numpy as np
import pytest

from conftest import (GROUPS, MADE, MEMBERS, REPO, ROOT, chain_line, chain_of, entry, event, hepg_event, loop,
                      member_array, open_tree, run_root, run_root_process, summary, weight_table, write_file,
                      write_leaflist)

OUT = "Pdferr_hists.root"
EARLIER = b"left from an earlier study\n"
TOPS = ((60.0, 20.0, 30.0, 188.48), (-60.0, -20.0, 10.0, 185.0))
STUDY_BUILD = entry(hepg_event(tops=TOPS), summary())
GROUP = {g.name: g for g in GROUPS}


@pytest.fixture(scope="module")
def good(tmp_path_factory):
    """A file of two entries that pass the cuts, in the writer's layout."""
    return write_file(tmp_path_factory.mktemp("good") / "good.root", [STUDY_BUILD] * 2)


@pytest.fixture
def earlier_output(tmp_path, monkeypatch):
    """The working directory, holding the output of an earlier study."""
    monkeypatch.chdir(tmp_path)
    (tmp_path / OUT).write_bytes(EARLIER)
    return tmp_path / OUT


def captured_loop(ev, capfd, flush):
    capfd.readouterr()
    loop(ev)
    flush()
    return capfd.readouterr()


# ---------------------------------------------------------------------------
# The study's leaves written with leaf lists: what the passes and cuts read.

PASS_LEAVES = [("ID", "I", np.int32), ("IDparent", "I", np.int32), ("Px", "F", np.float32),
               ("Py", "F", np.float32), ("Pz", "F", np.float32), ("E", "F", np.float32)]
CUT_LEAVES = [("fnTightLepton", "I", np.int32), ("fnLooseLepton", "I", np.int32), ("fnTightJet", "I", np.int32),
              ("fTopEventClass", "I", np.int32), ("fmuoMet", "F", np.float32)]
STUDY_BRANCHES = [f"hepg.{n}" for n, _, _ in PASS_LEAVES] + [f"summary.{n}" for n, _, _ in CUT_LEAVES]


def study_layout(without=()):
    rows = [("hepg", "hepg/I", np.int32, 1)]
    rows += [(f"hepg.{n}", f"{n}[hepg]/{c}", t, 16) for n, c, t in PASS_LEAVES]
    rows += [("summary", "summary/I", np.int32, 1)]
    rows += [(f"summary.{n}", f"{n}[summary]/{c}", t, 1) for n, c, t in CUT_LEAVES]
    return [r for r in rows if r[0] not in without]


# Partons at x = 0.2 and 0.1 and a top pair, as STUDY_BUILD writes them.
STUDY_VALUES = {
    "hepg": 8, "hepg.ID": [0, 0, 0, 0, 2, -2, 6, -6], "hepg.IDparent": [0, 0, 0, 0, 2212, -2212, 2, 2],
    "hepg.Px": [0, 0, 0, 0, 0, 0, 60, -60], "hepg.Py": [0, 0, 0, 0, 0, 0, 20, -20],
    "hepg.Pz": [0, 0, 0, 0, 196, -98, 30, 10], "hepg.E": [0, 0, 0, 0, 196, 98, 188.48, 185],
    "summary": 1, "summary.fnTightLepton": 1, "summary.fnLooseLepton": 0, "summary.fnTightJet": 3,
    "summary.fTopEventClass": 0, "summary.fmuoMet": 25.0,
}


def study_leaflist(path, without=()):
    values = {k: v for k, v in STUDY_VALUES.items() if k not in without}
    return write_leaflist(path, study_layout(without), [values])


def test_a_leaflist_input_that_fits_is_studied(good, earlier_output, capfd, flush):
    listed = study_leaflist(earlier_output.parent / "listed.root")
    ev = event(chain_of([good, listed]))
    out, _ = captured_loop(ev, capfd, flush)
    assert "3Events to process" in out and ROOT.MevlarkStudy.gStudyCompleted
    assert weight_table()[5][2] == weight_table()[5][0]  # the same event in both layouts


def test_a_skimmed_input_is_bound_in_one_line_and_studied(earlier_output, capfd, flush, recwarn):
    # Users slim their files to the leaves they read: here the eleven that the study reads.
    listed = study_leaflist(earlier_output.parent / "listed.root")
    capfd.readouterr()
    ev = event(chain_of([listed]))
    flush()
    absent = len(MEMBERS) - len(study_layout())
    said = [str(w.message) for w in recwarn]  # PyROOT turns ROOT's warnings into Python's
    assert len(said) == 1 and f"the input lacks {absent} of the {len(MEMBERS)} leaves (evt, " in said[0], said
    assert capfd.readouterr().err == ""
    out, err = captured_loop(ev, capfd, flush)
    assert "1Events to process" in out and ROOT.MevlarkStudy.gStudyCompleted and "Error" not in err


def test_entry_counts_given_to_the_chain_that_differ_from_its_files_are_named(good, earlier_output, capfd, flush):
    chain = ROOT.TChain("Mevlark", "")
    chain.Add(f"{good}/Mevlark", 5)  # the file holds 2
    chain.Add(f"{good}/Mevlark", 2)
    ROOT.SetOwnership(chain, False)
    MADE["chains"].append(chain)
    out, err = captured_loop(event(chain), capfd, flush)
    assert "the input counts 7 entries, its files 4: the entry counts given to the chain differ from its files'" in err
    assert "Getting PDF weights" not in out and earlier_output.read_bytes() == EARLIER


# ---------------------------------------------------------------------------
# Unreadable files of a chain: refused before any pass, all named at once


def _truncated(path, good):
    data = open(good, "rb").read()
    path.write_bytes(data[: len(data) // 2])


def _other_tree(path, good):
    f = ROOT.TFile(str(path), "RECREATE")
    ROOT.TTree("Other", "").Write()
    f.Close()


def _tail_cut(path, good):
    data = open(good, "rb").read()
    path.write_bytes(data[:-100])  # ROOT recovers the tree from it, but not the whole file


UNREADABLE = [  # id, makes the bad file from the good one, reason named
    ("missing", lambda path, good: None, "missing"),
    ("truncated", _truncated, "not readable"),
    ("tail-cut", _tail_cut, "not readable: damaged, ROOT recovered only part of it"),
    ("empty", lambda path, good: path.write_bytes(b""), "not readable"),
    ("text", lambda path, good: path.write_text("not a ROOT file\n" * 40), "not readable"),
    ("other-tree", _other_tree, 'no tree "Mevlark"'),
] + [(f"no-{b}", lambda path, good, b=b: study_leaflist(path, without={b}), f"no leaf {b}") for b in STUDY_BRANCHES]


@pytest.mark.parametrize("make, reason", [u[1:] for u in UNREADABLE], ids=[u[0] for u in UNREADABLE])
def test_loop_refuses_a_chain_with_an_unreadable_file(good, earlier_output, capfd, flush, make, reason):
    bad = earlier_output.parent / "bad.root"
    make(bad, good)
    also_missing = earlier_output.parent / "gone.root"
    ev = event(chain_of([good, bad, good, also_missing]))
    out, err = captured_loop(ev, capfd, flush)
    assert f"{bad}: {reason}" in err and f"{also_missing}: missing" in err
    assert err.count("Error in <Mevlark::Loop>") == 1
    assert "Getting PDF weights" not in out and "Events to process" not in out
    assert earlier_output.read_bytes() == EARLIER and not ROOT.MevlarkStudy.gStudyCompleted


@pytest.mark.parametrize("branch", [b for b in STUDY_BRANCHES if b.startswith("hepg.")])
def test_a_pass_stops_at_a_file_that_lacks_a_leaf_it_reads(good, tmp_path, capfd, flush, branch):
    lacking = study_leaflist(tmp_path / "lacking.root", without={branch})
    ev = event(chain_of([good, lacking]))
    ROOT.myentries = 3
    table = weight_table()
    table[3][:3] = -1.0
    capfd.readouterr()
    ev.get_pdf(3)
    flush()
    err = capfd.readouterr().err
    assert "entry 2" in err and f"no leaf {branch}" in err and "lacking.root" in err
    assert table[3][0] > 0 and table[3][1] > 0 and table[3][2] == -1.0
    assert ROOT.MevlarkStudy.gPassFailed


# ---------------------------------------------------------------------------
# Leaves that do not fit their members, in any layout: refused on the
# existing path, in a tree and as a later file of a chain


ROOT.gInterpreter.Declare("""
class OddHepg : public TObject {   // hepg objects whose energy is stored as Double_t
public:
   Int_t ID = 0;
   Double_t E = 0;
   ClassDefOverride(OddHepg, 1)
};""")


def _split_double(path, n=601):
    ROOT.gInterpreter.ProcessLine(f"""{{
       TFile f("{path}", "RECREATE"); TTree *t = new TTree("Mevlark", "");
       TClonesArray *a = new TClonesArray("OddHepg", {n}); t->Branch("hepg", &a, 32000, 99);
       for (int i = 0; i < {n}; ++i) ((OddHepg *)a->ConstructedAt(i))->E = 100 + i;
       t->Fill(); t->Write(); f.Close(); }}""")
    return str(path)


def _listed(*rows, values):
    return lambda path: write_leaflist(path, rows, [values])


MUONS = GROUP["muon"].capacity + 1
MISFITS = [  # id, writes the file, what the error names
    ("split-objects-double", _split_double, 'leaf "hepg.E" holds Double_t, up to 601 values'),
    ("leaflists-over-capacity",
     _listed(("muon", "muon/I", np.int32, 1), ("muon.Pt", "Pt[muon]/F", np.float32, 32),
             values={"muon": MUONS, "muon.Pt": np.arange(1, MUONS + 1)}),
     f'group "muon" holds up to {MUONS}'),
    ("leaflist-signed-for-unsigned",
     _listed(("evt", "evt/I", np.int32, 1), ("evt.fUniqueID", "fUniqueID[evt]/I", np.int32, 1),
             values={"evt": 1, "evt.fUniqueID": 5}),
     'leaf "evt.fUniqueID" holds Int_t'),
    ("fixed-array-too-long", _listed(("hepg.E", "E[1300]/F", np.float32, 1300), values={"hepg.E": [1.0] * 1300}),
     'leaf "hepg.E" holds Float_t, up to 1300 values'),
    ("fixed-array-one-value-too-long",
     _listed(("hepg.E", f"E[{GROUP['hepg'].capacity + 1}]/F", np.float32, GROUP["hepg"].capacity + 1),
             values={"hepg.E": [1.0] * (GROUP["hepg"].capacity + 1)}),
     f'leaf "hepg.E" holds Float_t, up to {GROUP["hepg"].capacity + 1} values'),
    ("counter-as-array",
     _listed(("numMuObjs", "numMuObjs[3]/I", np.int32, 3), values={"numMuObjs": [1, 2, 3]}),
     'leaf "numMuObjs" holds Int_t, up to 3 values'),
    ("two-leaves-in-a-branch",
     _listed(("numHepgObjs", "numHepgObjs/I:extra/I", np.int32, 2), values={"numHepgObjs": [4, 5]}),
     'branch "numHepgObjs" holds 2 leaves'),
]


@pytest.mark.parametrize("in_chain", [False, True], ids=["tree", "later-file-of-a-chain"])
@pytest.mark.parametrize("write, named", [m[1:] for m in MISFITS], ids=[m[0] for m in MISFITS])
def test_a_file_whose_leaves_do_not_fit_is_refused(good, tmp_path, capfd, flush, write, named, in_chain):
    bad = write(tmp_path / "misfit.root")
    ev = event(chain_of([good, bad]) if in_chain else open_tree(bad))
    entry_of_bad = 2 if in_chain else 0
    if in_chain:
        assert ev.LoadTree(0) == 0 and ev.GetEntry(1) > 0
    capfd.readouterr()
    before = {m: member_array(ev, m).copy() for m in ("hepg_E", "hepg_Mass", "muon_Pt", "muon_Eta", "numMuObjs")}
    assert ev.LoadTree(entry_of_bad) == ROOT.kMevlarkCapacityExceeded
    assert ev.GetEntry(entry_of_bad) == 0
    ev.Show(entry_of_bad)
    flush()
    out, err = capfd.readouterr()
    assert "EVENT" not in out
    assert named in err and "misfit.root" in err
    for m, values in before.items():
        assert np.array_equal(member_array(ev, m), values), m


FITTING = [  # id, writes a file whose leaves fill their members exactly, the member and its last value
    ("fixed-array-of-the-capacity",
     _listed(("hepg.E", f"E[{GROUP['hepg'].capacity}]/F", np.float32, GROUP["hepg"].capacity),
             values={"hepg.E": np.arange(1, GROUP["hepg"].capacity + 1)}),
     "hepg_E", GROUP["hepg"].capacity),
    ("objects-up-to-the-capacity",
     _listed(("muon", "muon/I", np.int32, 1), ("muon.Pt", "Pt[muon]/F", np.float32, MUONS - 1),
             values={"muon": MUONS - 1, "muon.Pt": np.arange(1, MUONS)}),
     "muon_Pt", MUONS - 1),
]


@pytest.mark.filterwarnings("ignore:the input lacks:RuntimeWarning")  # its fixture holds a few leaves only
@pytest.mark.parametrize("write, member, last", [f[1:] for f in FITTING], ids=[f[0] for f in FITTING])
def test_a_file_whose_leaves_fill_their_members_exactly_is_read(tmp_path, capfd, flush, write, member, last):
    ev = event(open_tree(write(tmp_path / "full.root")))
    assert ev.LoadTree(0) == 0 and ev.GetEntry(0) > 0
    assert member_array(ev, member)[-1] == last
    flush()
    assert "Error in <Mevlark" not in capfd.readouterr().err


def test_show_refuses_an_entry_over_capacity_as_getentry_does(tmp_path, capfd, flush):
    hepg = GROUP["hepg"]

    def build(w):
        w.At("hepg", hepg.capacity).Mass = 7.0  # object 1201 of a group that holds 1200

    ev = event(open_tree(write_file(tmp_path / "big.root", [build])))
    capfd.readouterr()
    assert ev.GetEntry(0) == 0
    flush()
    refusal = capfd.readouterr().err
    ev.Show(0)
    flush()
    out, err = capfd.readouterr()
    assert "EVENT" not in out and err == refusal and f'group "hepg" holds up to {hepg.capacity + 1}' in err
    assert ev.numHepgObjs == 0 and not member_array(ev, "hepg_Mass").any()


# ---------------------------------------------------------------------------
# Objects that share a tree or a chain (each in a ROOT process of its own: the
# faults end in a crash)


REFUSED_SHARED = "is bound to another Mevlark's members (or to none)"
SHARING = [  # id, script after loading the class, whether the last Loop completes, what stderr and stdout show
    ("copy-of-a-tree-destroyed",
     ['TFile *f = new TFile("{good}")', 'Mevlark *a = new Mevlark((TTree*)f->Get("Mevlark"))',
      "Mevlark *b = new Mevlark(*a)", "delete b", "a->Loop()"],
     1, None, "Negative PDF Error"),
    ("original-of-a-chain-copy-destroyed",
     ["{chain}", "Mevlark *a = new Mevlark(c)", "Mevlark *b = new Mevlark(*a)", "delete a", "b->Loop()"],
     0, REFUSED_SHARED, ""),
    ("second-object-on-a-chain-then-init",
     ["{chain}", "Mevlark *a = new Mevlark(c)", "Mevlark *b = new Mevlark(c)", "a->Loop()",
      'std::cout << "first " << MevlarkStudy::gStudyCompleted << std::endl', "a->Init(c)", "a->Loop()"],
     1, REFUSED_SHARED, "first 0"),
    ("original-of-a-tree-copy-destroyed",
     ['TFile *f = new TFile("{good}")', 'Mevlark *a = new Mevlark((TTree*)f->Get("Mevlark"))',
      "Mevlark *b = new Mevlark(*a)", "delete a",
      'std::cout << "reads " << b->LoadTree(0) << " " << b->GetEntry(0) << std::endl', "b->Show(0)", "b->Loop()",
      "delete b"],
     0, "deleted with its file", "reads -5 0"),
]


@pytest.mark.parametrize("script, completes, error, shown", [s[1:] for s in SHARING], ids=[s[0] for s in SHARING])
def test_objects_that_share_a_tree(good, tmp_path, script, completes, error, shown):
    (tmp_path / OUT).write_bytes(EARLIER)
    lines = [".L Mevlark.C+", f'gSystem->ChangeDirectory("{tmp_path}")']
    lines += [line.format(good=good, chain=chain_line([good, good])) for line in script]
    lines += ['std::cout << "completed " << MevlarkStudy::gStudyCompleted << std::endl;']
    out, err = run_root(*lines)
    assert "Break" not in out + err and shown in out, out + err
    assert re.findall(r"^completed (\d)$", out, re.M) == [str(completes)], out + err
    if error:
        assert error in err and "Init" in err, err
    if not completes:
        assert "EVENT" not in out and "Getting PDF weights" not in out
        assert (tmp_path / OUT).read_bytes() == EARLIER


# ---------------------------------------------------------------------------
# A batch run's exit status says whether the study ran

STUDY = re.search(r"^STUDY := (.*)$", (REPO / "Makefile").read_text(), re.M).group(1)


def test_the_batch_line_is_the_one_the_readme_gives():
    assert STUDY.startswith("Mevlark t; t.Loop();")
    assert STUDY in (REPO / "README.md").read_text()


@pytest.mark.parametrize("files, status", [(["good"], 0), (["good", "missing"], 1)], ids=["readable", "unreadable"])
def test_batch_run_exit_status(good, tmp_path, files, status):
    paths = [good if f == "good" else str(tmp_path / "missing.root") for f in files]
    done = run_root_process(".L Mevlark.C+", chain_line(paths), f'gSystem->ChangeDirectory("{tmp_path}")',
                            STUDY.replace("Mevlark t;", "Mevlark t(c);"))
    assert done.returncode == status, done.stdout[-2000:] + done.stderr[-2000:]
    assert (tmp_path / OUT).exists() == (status == 0)


def pdf_layer_needed(library):
    """The NEEDED entries of library that name the PDF layer."""
    dynamic = subprocess.run(["readelf", "-d", str(library)], capture_output=True, text=True).stdout
    return re.findall(r"\(NEEDED\).*\[(.*MevlarkPdf.*)\]", dynamic)


def test_the_class_library_asks_for_the_pdf_layer_by_name():
    # By name, the copy that rootlogon.C loaded serves wherever the checkout is moved or copied.
    assert pdf_layer_needed(REPO / "Mevlark_C.so") == ["MevlarkPdf_cxx.so"]


# The README's lines for a ROOT session outside the checkout that load the class.
OUTSIDE = re.findall(r"^root \[\d\] (\.[xL] /path/to/checkout/\S+)$", (REPO / "README.md").read_text(), re.M)


def test_the_route_outside_the_checkout_builds_libraries_that_load_after_a_move(tmp_path):
    # The sources of a checkout whose libraries are not built yet, used from a working folder outside it.
    checkout, moved, elsewhere = tmp_path / "checkout", tmp_path / "moved", tmp_path / "elsewhere"
    for source in [*REPO.glob("Mevlark*.[hC]"), *REPO.glob("pdf/*.h"), *REPO.glob("pdf/*.cxx")]:
        (checkout / source.relative_to(REPO)).parent.mkdir(parents=True, exist_ok=True)
        shutil.copy2(source, checkout / source.relative_to(REPO))
    elsewhere.mkdir()
    usable = 'std::cout << "usable in " << gSystem->WorkingDirectory() << " " << sizeof(Mevlark) << std::endl;'
    for place, builds in ((checkout, 2), (moved, 0)):
        if place == moved:
            checkout.rename(moved)
        # A debug build is quicker to make and records the same names.
        done = run_root_process("gSystem->SetAclicMode(TSystem::kDebug);",
                                *[line.replace("/path/to/checkout", str(place)) for line in OUTSIDE], usable,
                                cwd=elsewhere)
        said = done.stdout + done.stderr
        assert "Problems declaring payload" not in said and "cannot open shared object" not in said, said[:3000]
        assert f"usable in {elsewhere} {ROOT.TClass.GetClass('Mevlark').Size()}" in done.stdout, said[-3000:]
        assert said.count("creating shared library") == builds, said[-3000:]
        assert pdf_layer_needed(place / "Mevlark_C.so") == ["MevlarkPdf_cxx.so"]
        assert list(elsewhere.iterdir()) == []


# ---------------------------------------------------------------------------
# A chain with no tree to read says so in a few lines

NO_TREE = [  # id, lines before the study's, what the class says, lines in all at most
    ("wrong-input-folder", ['gEnv->SetValue("Mevlark.InputDir", "{missing}");', "Mevlark t; t.Loop();"],
     "has no tree to read: none of its 40 files opens", 45),
    ("chain-of-no-files", ['TChain *c = new TChain("Mevlark", ""); c->Add("{missing}/*.root");', "Mevlark t(c);"],
     "has no files yet", 2),
]


@pytest.mark.parametrize("script, said, most", [n[1:] for n in NO_TREE], ids=[n[0] for n in NO_TREE])
def test_a_chain_with_no_tree_to_read_prints_a_few_lines(tmp_path, script, said, most):
    out, err = run_root(".L Mevlark.C+", *[line.format(missing=tmp_path / "nowhere") for line in script])
    lines = [l for l in (out + err).splitlines() if l.strip() and "no dictionary for class" not in l]
    assert said in err and len(lines) <= most, "\n".join(lines[:20])
    if "Loop" in script[-1]:
        assert len(re.findall(rf"^   {tmp_path}/nowhere/mevlark_ttbar_\d+-Inclusive.root: missing$", err, re.M)) == 40
        assert err.count("Error in <Mevlark::Loop>") == 1
        # Both lines name the settings that the default chain was built from.
        assert err.count(f'Mevlark.InputDir "{tmp_path}/nowhere" and Mevlark.FileStem "mevlark_ttbar"') == 2


def test_a_chain_whose_first_file_is_missing_binds_the_rest(good, tmp_path):
    ev = event(chain_of([tmp_path / "missing.root", good]))
    assert ev.GetEntry(1) > 0 and ev.hepg_ == 8 and member_array(ev, "hepg_E")[6] == pytest.approx(TOPS[0][3])
