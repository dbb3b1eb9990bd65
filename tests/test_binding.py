"""Every file is checked before ROOT binds the members to it: a later file of a
chain, the tree given to Init, friend trees, a tree in memory that was
refilled; leaves switched off; input folders with characters that ROOT reads
specially; an interrupted batch study; the output file left open after Loop;
an object whose tree was deleted and whose address a new tree took."""
import os
import pathlib
import re
import signal
import subprocess

import numpy as np
import pytest

from conftest import (GROUPS, REPO, ROOT, ROOT_NOTICE, chain_line, chain_of, event, events, loop, member_array,
                      run_root, run_root_process, write_file, write_leaflist)

OUT = "Pdferr_hists.root"
EARLIER = b"left from an earlier study\n"
GROUP = {g.name: g for g in GROUPS}
STUDY = "Mevlark t(c); t.Loop(); gSystem->Exit(!MevlarkStudy::gStudyCompleted);"


@pytest.fixture(scope="module")
def good(tmp_path_factory):
    return write_file(tmp_path_factory.mktemp("good") / "good.root", events(2))


def in_memory_tree(name, most):
    """A tree of leaf lists in memory, of up to most hepg objects, and the
    function that fills it: one entry for each number of objects given, whose
    E and Mass run from 1 and 1001."""
    ROOT.gROOT.cd()
    count, e, mass = np.zeros(1, np.int32), np.zeros(most, np.float32), np.zeros(most, np.float32)
    tree = ROOT.TTree(name, "")
    tree.Branch("hepg", count, "hepg/I")
    tree.Branch("hepg.E", e, "E[hepg]/F")
    tree.Branch("hepg.Mass", mass, "Mass[hepg]/F")
    ROOT.SetOwnership(tree, False)

    def fill(sizes):
        for branch, buffer in (("hepg", count), ("hepg.E", e), ("hepg.Mass", mass)):
            tree.SetBranchAddress(branch, buffer)  # Init of an event bound them to its members
        for n in sizes:
            count[0] = n
            e[:n] = np.arange(1, n + 1)
            mass[:n] = np.arange(1001, 1001 + n)
            tree.Fill()

    return tree, fill


# ---------------------------------------------------------------------------
# A file whose group branch ROOT cannot bind to its count member

def write_object_hepg(path):
    """A tree whose hepg branch is an unsplit object, with leaf lists of its leaves beside it."""
    ROOT.gInterpreter.ProcessLine(f"""{{
       TFile f("{path}", "RECREATE"); TTree *t = new TTree("Mevlark", "");
       TClonesArray *clones = new TClonesArray("TNamed", 4); t->Branch("hepg", &clones, 32000, 0);
       Int_t id[8] = {{0}}; Float_t e[8] = {{0}};
       t->Branch("hepg.ID", id, "ID[8]/I"); t->Branch("hepg.E", e, "E[8]/F");
       for (int i = 0; i < 2; ++i) {{ new ((*clones)[0]) TNamed("p", "p"); e[6] = 7; t->Fill(); clones->Clear(); }}
       t->Write(); f.Close(); }}""")
    return str(path)


READS = ['std::cout << "load " << t->LoadTree(2) << std::endl;', 'std::cout << "get " << t->GetEntry(3) << std::endl;',
         "t->Show(2);", 't->Show(); std::cout << "hepg " << t->hepg_ << " " << t->hepg_E[6] << std::endl;']


def test_a_later_file_that_root_cannot_bind_is_refused_before_the_chain_moves(good, tmp_path):
    bad = write_object_hepg(tmp_path / "object.root")
    out, err = run_root(".L Mevlark.C+", chain_line([good, bad]), "Mevlark *t = new Mevlark(c);",
                        'std::cout << "first " << t->GetEntry(1) << std::endl;', *READS,
                        'std::cout << "survived" << std::endl;')
    assert "Break" not in out + err and "survived" in out, out[-2000:] + err[-3000:]
    assert f"load {ROOT.kMevlarkCapacityExceeded}" in out and "get 0" in out
    assert "EVENT" not in out and re.search(r"^hepg 8 \d", out, re.M), out
    assert err.count('leaf "hepg" holds TClonesArray') == 3 and "object.root" in err, err


def test_init_binds_nothing_to_a_tree_that_does_not_fit(tmp_path):
    bad = write_object_hepg(tmp_path / "object.root")
    out, err = run_root(".L Mevlark.C+", f'TFile *f = TFile::Open("{bad}");',
                        'Mevlark *t = new Mevlark((TTree*)f->Get("Mevlark"));',
                        'std::cout << "members " << t->hepg_ << " " << t->GetEntry(0) << std::endl;', "t->Show(0);",
                        'std::cout << "survived" << std::endl;')
    assert "Break" not in out + err and "survived" in out, out + err
    assert "members 0 0" in out and "EVENT" not in out
    assert "Error in <Mevlark::Init>" in err and "nothing bound" in err and "object.root" in err, err


def test_show_after_a_refused_entry_shows_nothing(good, tmp_path, capfd, flush):
    bad = write_object_hepg(tmp_path / "object.root")
    ev = event(chain_of([good, bad]))
    assert ev.GetEntry(1) > 0
    for refuse in (lambda: ev.GetEntry(2), lambda: ev.LoadTree(3)):
        assert refuse() <= 0
        flush()
        capfd.readouterr()
        ev.Show()
        flush()
        assert "EVENT" not in capfd.readouterr().out
    assert ev.LoadTree(1) == 1 and ev.GetEntry(1) > 0  # a good entry is read again


# ---------------------------------------------------------------------------
# Friend trees: every tree that an entry is read from is checked

MUON = GROUP["muon"]


def muon_friend(path, muons, entries=2):
    """A friend file of leaf lists that supplies muon and muon.TrkDirZ[4]."""
    layout = [("muon", "muon/I", np.int32, 1), ("muon.TrkDirZ[4]", "TrkDirZ[muon][4]/F", np.float32, 4 * muons)]
    values = {"muon": muons, "muon.TrkDirZ[4]": np.arange(1, 4 * muons + 1)}
    return write_leaflist(path, layout, [values] * entries)


def main_file(path, entries=2):
    return write_leaflist(path, [("numHepgObjs", "numHepgObjs/I", np.int32, 1)], [{"numHepgObjs": 5}] * entries)


OVER = MUON.capacity + 13
FRIENDS = [  # id, muons per entry in the friend's two files, the entries refused, the file named
    ("second-friend-file-over-capacity", (2, OVER), (2, 3), "f1.root"),
    ("first-friend-file-over-capacity", (OVER, 2), (0, 1), "f0.root"),
]


@pytest.mark.filterwarnings("ignore:the input lacks:RuntimeWarning")  # its fixture holds a few leaves only
@pytest.mark.parametrize("muons, refused, named", [f[1:] for f in FRIENDS], ids=[f[0] for f in FRIENDS])
def test_a_friend_file_over_capacity_is_refused_and_named(tmp_path, capfd, flush, muons, refused, named):
    main = chain_of([main_file(tmp_path / "m0.root"), main_file(tmp_path / "m1.root")])
    friend = chain_of([muon_friend(tmp_path / f"f{i}.root", n) for i, n in enumerate(muons)])
    main.AddFriend(friend)
    ev = event(main)
    capfd.readouterr()
    for e in range(4):
        before = {m: member_array(ev, m).copy() for m in ("muon_TrkDirZ", "numMuObjs", "muoViewDescr1")}
        if e in refused:
            assert ev.GetEntry(e) == 0 and ev.LoadTree(e) == ROOT.kMevlarkCapacityExceeded
            assert all(np.array_equal(member_array(ev, m), v) for m, v in before.items())
        else:
            assert ev.LoadTree(e) >= 0 and ev.GetEntry(e) > 0 and ev.muon_ == 2
    flush()
    err = capfd.readouterr().err
    assert f'group "muon" holds up to {OVER} in file {tmp_path / named}' in err, err


def test_loop_refuses_a_chain_with_friends_in_one_line(tmp_path, monkeypatch, capfd, flush):
    monkeypatch.chdir(tmp_path)
    (tmp_path / OUT).write_bytes(EARLIER)
    main = chain_of([write_file(tmp_path / "in.root", events(2))])
    main.AddFriend(chain_of([muon_friend(tmp_path / "f.root", 2)]))
    ev = event(main)
    capfd.readouterr()
    loop(ev)
    flush()
    out, err = capfd.readouterr()
    assert err.count("Error in <Mevlark::Loop>: the input has 1 friend tree(s)") == 1 and "Getting PDF" not in out
    assert (tmp_path / OUT).read_bytes() == EARLIER and not ROOT.MevlarkStudy.gStudyCompleted


# ---------------------------------------------------------------------------
# A tree in memory that was refilled is checked again

@pytest.mark.filterwarnings("ignore:the input lacks:RuntimeWarning")  # its fixture holds a few leaves only
@pytest.mark.parametrize("init_again", [True, False], ids=["init-again", "read-again"])
def test_a_tree_in_memory_refilled_over_capacity_is_refused(capfd, flush, init_again):
    hepg = GROUP["hepg"].capacity
    tree, fill = in_memory_tree(f"memory{int(init_again)}", hepg + 100)
    fill([10])
    ev = event(tree)
    assert ev.GetEntry(0) > 0 and member_array(ev, "hepg_Mass")[9] == 1010
    tree.Reset()
    fill([hepg + 100])
    if init_again:
        ev.Init(tree)
    capfd.readouterr()
    before = member_array(ev, "hepg_Mass").copy()
    assert ev.GetEntry(0) == 0
    assert np.array_equal(member_array(ev, "hepg_Mass"), before)
    flush()
    assert f'group "hepg" holds up to {hepg + 100} in file (in memory)' in capfd.readouterr().err
    ROOT.gInterpreter.ProcessLine(f"delete (TTree*){ROOT.addressof(tree)};")


# ---------------------------------------------------------------------------
# Leaves that the study reads, switched off by the user

SWITCHED_OFF = [  # id, the pattern switched off, the leaves named
    ("all-of-hepg", "hepg*", "hepg.ID, hepg.IDparent, hepg.Px, hepg.Py, hepg.Pz, hepg.E"),
    ("one-leaf", "hepg.IDparent", "hepg.IDparent"),
    ("a-cut-leaf", "summary.fmuoMet", "summary.fmuoMet"),
]


@pytest.mark.parametrize("pattern, named", [s[1:] for s in SWITCHED_OFF], ids=[s[0] for s in SWITCHED_OFF])
def test_leaves_switched_off_are_refused_as_missing(good, tmp_path, monkeypatch, capfd, flush, pattern, named):
    monkeypatch.chdir(tmp_path)
    (tmp_path / OUT).write_bytes(EARLIER)
    chain = chain_of([good])
    ev = event(chain)
    chain.SetBranchStatus(pattern, 0)
    capfd.readouterr()
    loop(ev)
    ROOT.myentries = 2
    ev.get_pdf(3)
    flush()
    out, err = capfd.readouterr()
    assert err.count(f"Error in <Mevlark::Loop>: leaves that the study reads are switched off (SetBranchStatus): "
                     f"{named}:") == 1, err
    assert ("Error in <Mevlark::get_pdf>: leaves that the study reads are switched off" in err) == \
        (not pattern.startswith("summary"))
    assert "Getting PDF weights" not in out or pattern.startswith("summary")
    assert "Num " not in out and (tmp_path / OUT).read_bytes() == EARLIER


# ---------------------------------------------------------------------------
# Input folders as the user names them

ODD_FOLDERS = [  # id, folder name, what the error says of the file that is there (not a ROOT file)
    ("brackets", "br[1]", "mevlark_ttbar_5-Inclusive.root: not readable"),
    ("star", "st*r", "mevlark_ttbar_5-Inclusive.root: not readable"),
    ("question-mark", "q?mark", "mevlark_ttbar_5-Inclusive.root/Mevlark: missing (ROOT reads a '?' in a file's path "
     "as the start of its options)"),
    ("hash", "ha#sh", "mevlark_ttbar_5-Inclusive.root: missing (ROOT reads a '#' in a file's path as the start of the "
     "name of a member of an archive)"),
]


def test_input_folders_with_characters_root_reads_specially(tmp_path):
    lines, folders = [".L Mevlark.C+"], {}
    for i, (_, folder, _) in enumerate(ODD_FOLDERS):
        (tmp_path / folder).mkdir()
        (tmp_path / folder / "mevlark_ttbar_5-Inclusive.root").write_bytes(b"")
        folders[f"MEVLARK_ODD_{i}"] = str(tmp_path / folder)  # ROOT's -e lines do not take a '#'
        lines += [f'gEnv->SetValue("Mevlark.InputDir", gSystem->Getenv("MEVLARK_ODD_{i}"));',
                  "{ Mevlark t; t.Loop(); }"]
    done = run_root_process(*lines, 'std::cout << "survived" << std::endl; gSystem->Exit(0);', env=folders,
                            timeout=300)
    out, err = done.stdout, done.stderr
    assert done.returncode == 0 and "survived" in out, out[-2000:] + err[-3000:]
    assert err.count("Error in <Mevlark::Loop>: the input cannot be read whole") == len(ODD_FOLDERS)
    for _, folder, said in ODD_FOLDERS:
        assert f"{tmp_path / folder}/{said}" in err, (folder, err[-3000:])


def test_a_pipe_in_a_chain_is_refused_without_being_opened(good, tmp_path):
    pipe = tmp_path / "pipe.root"
    os.mkfifo(pipe)
    done = run_root_process(".L Mevlark.C+", chain_line([good, pipe]), f'gSystem->ChangeDirectory("{tmp_path}");',
                            STUDY, timeout=120)
    assert done.returncode == 1, done.stderr[-3000:]
    assert f"{pipe}: not a regular file: not opened" in done.stderr


# ---------------------------------------------------------------------------
# A batch study that the user interrupts exits with 130

def root_process(launcher):
    """The ROOT process that the wheel's root command runs (it is a Python script that starts root.exe)."""
    children = pathlib.Path(f"/proc/{launcher}/task/{launcher}/children").read_text().split()
    return int(children[0]) if children else launcher


def test_an_interrupted_batch_study_exits_130_and_keeps_the_earlier_output(tmp_path):
    path = write_file(tmp_path / "in.root", events(400))
    (tmp_path / OUT).write_bytes(EARLIER)
    cmd = [str(REPO / ".venv" / "bin" / "root"), "-b", "-l", "-q", "-e", ".L Mevlark.C+", "-e", chain_line([path]),
           "-e", f'gSystem->ChangeDirectory("{tmp_path}");', "-e", STUDY]
    env = dict(os.environ, PYTHONWARNINGS=ROOT_NOTICE)
    with subprocess.Popen(cmd, cwd=REPO, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True) as root:
        for line in root.stdout:
            if "Getting PDF weights for index 2" in line:
                os.kill(root_process(root.pid), signal.SIGINT)
                break
        out, err = root.communicate(timeout=300)
    assert root.returncode == 130, err[-3000:]
    assert "Error in <Mevlark::Loop>: interrupted: no summary" in err and "Num " not in out
    assert sorted(p.name for p in tmp_path.iterdir()) == [OUT, "in.root"]
    assert (tmp_path / OUT).read_bytes() == EARLIER


# ---------------------------------------------------------------------------
# The output that stays open after Loop is Pdferr_hists.root itself

def test_the_output_left_open_is_the_file_under_its_own_name(good, tmp_path):
    add_own = ('{ TFile *fn = (TFile*)gROOT->GetListOfFiles()->FindObject("Pdferr_hists.root"); '
               'std::cout << "open as " << (fn ? fn->GetName() : "none") << std::endl; '
               'fn->ReOpen("UPDATE"); fn->cd(); TNamed mine("mine", "added by the user"); mine.Write(); '
               'fn->Close(); }')
    done = run_root_process(".L Mevlark.C+", chain_line([good]), f'gSystem->ChangeDirectory("{tmp_path}");',
                            "Mevlark t(c); t.Loop();", add_own)
    assert "open as Pdferr_hists.root" in done.stdout, done.stderr[-3000:]
    assert "Error" not in done.stderr, done.stderr[-3000:]
    assert sorted(p.name for p in tmp_path.iterdir()) == [OUT]
    f = ROOT.TFile.Open(str(tmp_path / OUT))
    assert f.Get("mine").GetTitle() == "added by the user" and f.GetListOfKeys().GetSize() == 9
    f.Close()


# ---------------------------------------------------------------------------
# An object whose tree was deleted stays refused, whoever attaches a new tree at its address

def test_an_object_whose_chain_was_deleted_reads_nothing_of_a_new_chain_at_its_address(good):
    new_chain = 'TChain *c = new (place) TChain("Mevlark", ""); c->Add("{good}");'.format(good=good)
    out, err = run_root(".L Mevlark.C+", "void *place = ::operator new(sizeof(TChain));", new_chain,
                        "Mevlark *a = new Mevlark(c);", "c->~TChain();", new_chain, "Mevlark *b = new Mevlark(c);",
                        'std::cout << "stale " << a->GetEntry(1) << " " << a->LoadTree(1) << std::endl;',
                        'std::cout << "other " << b->GetEntry(1) << " " << b->hepg_ << std::endl;',
                        "a->Init(c);", 'std::cout << "again " << (a->GetEntry(1) > 0) << std::endl;')
    assert "Break" not in out + err, out + err
    assert "stale 0 -5" in out and "other " in out and "again 1" in out, out + err
    assert "this object's tree was deleted" in err
