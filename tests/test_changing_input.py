"""Input that changes or disappears under the class: files rewritten or
replaced between reads and during a study, trees whose file was closed or
deleted, an output that must be whole before it replaces an earlier one."""
import os
import re
import shutil
import struct
import time

import numpy as np
import pytest

from conftest import (GROUPS, REPO, ROOT, chain_line, chain_of, event, events, loop, member_array, run_root,
                      run_root_process, weight_table, write_file, write_leaflist)

OUT = "Pdferr_hists.root"
EARLIER = b"left from an earlier study\n"
HEPG = next(g for g in GROUPS if g.name == "hepg")
STUDY = "Mevlark t(c); t.Loop(); gSystem->Exit(!MevlarkStudy::gStudyCompleted);"


def over_hepg(path, entries, mode="RECREATE"):
    """A tree "Mevlark" of leaf lists whose every entry holds more hepg objects
    than the capacity; in mode "UPDATE" a new cycle in path, which keeps its UUID."""
    n = HEPG.capacity + 100
    layout = [("hepg", "hepg/I", np.int32, 1), ("hepg.E", "E[hepg]/F", np.float32, n)]
    return write_leaflist(path, layout, [{"hepg": n, "hepg.E": np.arange(1, n + 1)}] * entries, mode)


def untouched(ev, members=("hepg_E", "hepg_Mass", "hepg_ID")):
    return {m: member_array(ev, m).copy() for m in members}


def same(ev, before):
    return all(np.array_equal(member_array(ev, m), v) for m, v in before.items())


# ---------------------------------------------------------------------------
# Every file read through any path is checked, whatever address its tree has


def test_a_rewritten_copy_in_a_chain_is_checked(tmp_path, capfd):
    a = write_file(tmp_path / "a.root", events(2))
    b = tmp_path / "b.root"
    shutil.copy(a, b)
    over_hepg(b, 2, "UPDATE")  # same UUID, same entry count: only its layout tells it apart
    ev = event(chain_of([a, b]))
    assert ev.LoadTree(0) == 0 and ev.GetEntry(1) > 0
    capfd.readouterr()
    before = untouched(ev)
    assert ev.LoadTree(2) == ROOT.kMevlarkCapacityExceeded and ev.GetEntry(3) == 0
    assert same(ev, before)
    assert f'group "hepg" holds up to {HEPG.capacity + 100}' in capfd.readouterr().err


def test_a_file_replaced_after_show_moved_the_chain_is_checked(tmp_path, capfd, flush):
    first = write_file(tmp_path / "first.root", events(2))
    second = write_file(tmp_path / "second.root", events(2))
    ev = event(chain_of([first, second]))
    assert ev.LoadTree(0) == 0
    ev.Show(3)  # moves the chain to the second file behind the class's back
    os.replace(over_hepg(tmp_path / "new.root", 2), first)
    capfd.readouterr()
    before = untouched(ev)
    assert ev.LoadTree(0) == ROOT.kMevlarkCapacityExceeded
    ROOT.myentries = 2
    ev.get_pdf(3)  # a pass reads through LoadTree too
    flush()
    err = capfd.readouterr().err
    assert ROOT.MevlarkStudy.gPassFailed and "entry 0" in err and "first.root" in err
    assert same(ev, before)


# ---------------------------------------------------------------------------
# Files that change while the study runs: the study stops at the first one

ROOT.gInterpreter.Declare("""
#include <TSystem.h>
#include <functional>
// Replaces (or removes) a file of a chain at the first change of tree after
// the weight pass `afterSet` has filled its last entry.
struct ChangeDuringStudy : public TObject {
   std::string from, to; // copy from over to; remove to when from is empty
   std::function<void()> act; // or this, when set
   int afterSet = 0;
   long lastEntry = 0;
   bool done = false;
   Bool_t Notify() override {
      if (!done && Eventpdfwt[afterSet][lastEntry] != 0) {
         done = true;
         if (act) act();
         else if (from.empty()) gSystem->Unlink(to.c_str());
         else gSystem->CopyFile(from.c_str(), to.c_str(), kTRUE);
      }
      return kTRUE;
   }
};
""")

def add_an_object_within_the_same_second(path):
    """Writes an unrelated object into path, keeping the date of its last
    write as if it were written within the same second: only its end moves."""
    was = ROOT.TFile.Open(path)
    created, modified = was.GetCreationDate().Get(), was.GetModificationDate().Get()
    was.Close()
    f = ROOT.TFile(path, "UPDATE")
    ROOT.TNamed("unrelated", "written later").Write()
    f.Close()
    f = ROOT.TFile.Open(path)
    written = f.GetModificationDate().Get()
    f.Close()
    data = bytearray(open(path, "rb").read())
    dates = struct.pack(">II", created, written)
    at = data.find(dates, 0, 1000)  # the top folder's dates, behind the file's header
    assert at > 0 and data.find(dates, at + 1, 1000) < 0
    data[at + 4:at + 8] = struct.pack(">I", modified)
    open(path, "wb").write(bytes(data))


def open_for_update_a_second_later(path):
    """Opens path for update and closes it without writing anything, a second later."""
    time.sleep(1.1)
    ROOT.TFile(path, "UPDATE").Close()


FILES, PER_FILE, CHANGED = 3, 3, 1  # the chain, and the file that changes under it
DURING = [  # id, entries of the replacement (None: removed) or what changes the file, after which pass, what the
    # error says
    ("overwritten-during-the-passes", PER_FILE, 0, f"it is another file now, of {PER_FILE} entries (it had 3)"),
    ("grown-during-the-passes", 5 * PER_FILE, 0, f"it is another file now, of {5 * PER_FILE} entries (it had 3)"),
    ("removed-during-the-passes", None, 0, "missing"),
    ("overwritten-during-the-walk", PER_FILE, 45, "it is another file now"),
    ("an-object-added-within-the-same-second", add_an_object_within_the_same_second, 0,
     "it was written to since (its end moved)"),
    ("opened-for-update-a-second-later", open_for_update_a_second_later, 0,
     "it was written to since (its last-write date changed)"),
]


@pytest.mark.parametrize("entries, after, said", [d[1:] for d in DURING], ids=[d[0] for d in DURING])
def test_a_file_that_changes_during_the_study_stops_it(tmp_path, monkeypatch, capfd, flush, entries, after, said):
    files = [write_file(tmp_path / f"f{i}.root", events(PER_FILE, 0.2 + 0.01 * i)) for i in range(FILES)]
    replaced = isinstance(entries, int)
    other = write_file(tmp_path / "other.root", events(entries, 0.4)) if replaced else ""
    monkeypatch.chdir(tmp_path)
    (tmp_path / OUT).write_bytes(EARLIER)
    chain = chain_of(files)
    ev = event(chain)
    change = ROOT.ChangeDuringStudy()
    change.to, change.afterSet, change.lastEntry = files[CHANGED], after, FILES * PER_FILE - 1
    setattr(change, "from", other)
    if callable(entries):
        change.act = lambda: entries(files[CHANGED])
    chain.SetNotify(change)
    table = weight_table()
    table[:, :FILES * PER_FILE] = 0
    capfd.readouterr()
    loop(ev)
    chain.SetNotify(ROOT.nullptr)
    flush()
    out, err = capfd.readouterr()
    assert change.done
    first = CHANGED * PER_FILE
    assert re.search(rf"entry ({first}|{first + 1}|{first + 2}) could not be read \(file {re.escape(files[CHANGED])} "
                     rf"changed since the study checked it: {re.escape(said)}", err), err
    assert "Num " not in out and not ROOT.MevlarkStudy.gStudyCompleted
    assert (tmp_path / OUT).read_bytes() == EARLIER


def test_a_file_replaced_between_two_studies_is_not_studied_from_the_old_one(tmp_path, monkeypatch, capfd, flush):
    path = write_file(tmp_path / "in.root", events(10))
    monkeypatch.chdir(tmp_path)
    ev = event(chain_of([path]))
    loop(ev)
    assert ROOT.MevlarkStudy.gStudyCompleted
    first = (tmp_path / OUT).read_bytes()
    os.replace(write_file(tmp_path / "new.root", events(20, 0.3)), path)
    capfd.readouterr()
    loop(ev)
    flush()
    out, err = capfd.readouterr()
    assert f"{path}: not the file that the chain holds open: it is another file now, of 20 entries (it had 10)" in err
    assert "Getting PDF weights" not in out and not ROOT.MevlarkStudy.gStudyCompleted
    assert (tmp_path / OUT).read_bytes() == first


# ---------------------------------------------------------------------------
# The output: whole on disk when Loop returns, and an earlier one kept until then

WHOLE_AFTER_LOOP = ('{ TFile again("Pdferr_hists.root"); std::cout << "reopened " << again.TestBit(TFile::kRecovered) '
                    '<< " " << again.GetListOfKeys()->GetSize() << std::endl; }')
LIMIT_FILE_SIZE = ["#include <sys/resource.h>", "#include <csignal>",
                   "signal(SIGXFSZ, SIG_IGN); rlimit lim{{{0}, {0}}}; setrlimit(RLIMIT_FSIZE, &lim);"]


def run_study(tmp_path, path, *before):
    chain = chain_line([path])
    return run_root_process(".L Mevlark.C+", chain, f'gSystem->ChangeDirectory("{tmp_path}")', *before,
                            STUDY.replace("gSystem->Exit", f"{WHOLE_AFTER_LOOP} gSystem->Exit"))


def test_the_output_is_whole_when_loop_returns_and_a_failed_write_keeps_the_earlier_one(tmp_path):
    path = write_file(tmp_path / "in.root", events(4))
    done = run_study(tmp_path, path)
    assert done.returncode == 0 and "reopened 0 8" in done.stdout, done.stderr[-3000:]
    earlier = (tmp_path / OUT).read_bytes()
    # The histograms do not fit at all; they fit, but the keys and header written last do not; all
    # eight fit, and only the last records are cut.
    for limit in (4096, len(earlier) - 100, len(earlier) - 30):
        done = run_study(tmp_path, path, *[line.format(limit) for line in LIMIT_FILE_SIZE])
        assert done.returncode == 1, (limit, done.stderr[-3000:])
        said = [l for l in done.stderr.splitlines() if re.match(r"(Error|SysError|Warning|Fatal)\b", l)]
        assert said == [f"Error in <Mevlark::Loop>: {OUT} could not be written whole in {tmp_path}: the study did "
                        f"not complete, an earlier {OUT} is left as it was"], (limit, said)
        assert "Negative PDF Error" in done.stdout  # the summary is printed as before
        assert (tmp_path / OUT).read_bytes() == earlier
        assert sorted(p.name for p in tmp_path.iterdir()) == sorted([OUT, "in.root"])


def test_a_working_folder_removed_before_the_write_is_said_in_one_line(tmp_path):
    path = write_file(tmp_path / "in.root", events(2))
    gone = tmp_path / "gone"
    gone.mkdir()
    done = run_root_process(".L Mevlark.C+", chain_line([path]),
                            f'gSystem->ChangeDirectory("{gone}"); gSystem->Unlink("{gone}");', STUDY)
    said = [l for l in done.stderr.splitlines() if re.match(r"(Error|SysError|Warning|Fatal)\b", l)]
    assert done.returncode == 1 and len(said) == 1, said
    assert said[0].startswith(f"Error in <Mevlark::Loop>: {OUT} could not be written whole in the working folder, "
                              "which is gone")
    # Nothing is written elsewhere instead: ROOT would put a relative name where its session started.
    assert not list(REPO.glob(f".{OUT}.*.part"))


# ---------------------------------------------------------------------------
# Trees that are gone: every reading method says so and reads nothing

GONE = [  # id, how the tree goes
    ("file-closed", "f->Close();"),
    ("file-deleted", "delete f;"),
]
READERS = ['std::cout << "entry " << t->GetEntry(0) << " load " << t->LoadTree(0) << std::endl;', "t->Show(0);",
           "t->Show();", "t->Loop();", "delete t;", 'std::cout << "survived" << std::endl;']


@pytest.mark.parametrize("goes", [g[1] for g in GONE], ids=[g[0] for g in GONE])
def test_a_tree_whose_file_the_user_closed_is_not_read(tmp_path, goes):
    path = write_file(tmp_path / "in.root", events(2))
    out, err = run_root(".L Mevlark.C+", f'TFile *f = TFile::Open("{path}");',
                        'Mevlark *t = new Mevlark((TTree*)f->Get("Mevlark"));', goes, *READERS)
    assert "Break" not in out + err and "survived" in out, out + err
    assert "entry 0 load -5" in out and "EVENT" not in out and "Getting PDF weights" not in out
    assert err.count("was deleted") == 5 and "pass a live tree to Init" in err, err


NO_TREE_LOADED = [  # id, the chain
    ("chain-of-no-files", 'TChain *c = new TChain("Mevlark", "");'),
    ("default-chain-in-a-wrong-folder", 'gEnv->SetValue("Mevlark.InputDir", "{missing}"); TChain *c = 0;'),
]


def test_show_without_a_loaded_tree_prints_nothing(tmp_path):
    good = write_file(tmp_path / "in.root", events(2))
    lines = [".L Mevlark.C+"]
    for name, chain in NO_TREE_LOADED:
        lines.append("{ " + chain.format(missing=tmp_path / "missing.root", good=good) +
                     ' Mevlark t(c); t.Show(); std::cout << "shown ' + name + '" << std::endl; }')
    out, err = run_root(*lines)
    assert "Break" not in out + err, out + err
    assert re.findall(r"^shown (\S+)$", out, re.M) == [n for n, _ in NO_TREE_LOADED], out + err
    assert "=====" not in out and "EVENT" not in out


def test_init_refuses_a_tree_deleted_with_another_objects_file(tmp_path):
    path = write_file(tmp_path / "in.root", events(2))
    out, err = run_root(".L Mevlark.C+", f'TFile *f = new TFile("{path}");',
                        'Mevlark *a = new Mevlark((TTree*)f->Get("Mevlark"));', "Mevlark *b = new Mevlark(*a);",
                        "delete a;", "b->Init(b->fChain);",
                        'std::cout << "after init " << b->GetEntry(0) << std::endl;', "delete b;")
    assert "Break" not in out + err and "after init 0" in out, out + err
    assert "Error in <Mevlark::Init>: the tree passed was deleted" in err and "pass a live tree to Init" in err
