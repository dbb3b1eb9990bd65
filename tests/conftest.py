"""Shared test fixtures: ROOT with the project's libraries, the record table,
fixture files written by the project's own writer, and raw member access."""
import ctypes
import fcntl
import os
import pathlib
import subprocess
import sys
import warnings

import numpy as np
import pytest

# The ROOT wheel warns on import that it is a pre-release; nothing else is silenced.
ROOT_NOTICE = "ignore::UserWarning:ROOT"
warnings.filterwarnings("ignore", category=UserWarning, module="ROOT")
import ROOT  # noqa: E402

REPO = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(REPO / "tools"))
import genrecord  # noqa: E402

ROOT.gROOT.SetBatch(True)

# Built and loaded as a ROOT session in the checkout does: rootlogon.C builds
# the PDF layer and the class and loads the layer, then the class is loaded.
# The suite may run in several processes: the writer is built under the
# lock that rootlogon.C builds the class under.
_cwd = os.getcwd()
os.chdir(REPO)
try:
    ROOT.gROOT.Macro("rootlogon.C")
    with open(REPO / ".mevlark-build.lock", "a") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        for macro in ("sample/MevlarkWriter.C", "Mevlark.C"):
            if ROOT.gROOT.LoadMacro(f"{macro}+") != 0:
                raise RuntimeError(f"cannot build {macro}")
finally:
    os.chdir(_cwd)

MEMBERS, GROUPS = genrecord.read_table()
GROUP_NAMES = [g.name for g in GROUPS]
NUMPY_TYPES = {"Int_t": np.int32, "UInt_t": np.uint32, "Short_t": np.int16, "UChar_t": np.uint8,
               "Char_t": np.int8, "Float_t": np.float32, "Double_t": np.float64}


def name_hash(name):
    """32-bit FNV-1a hash of name (see MevlarkNameHash)."""
    h = 2166136261
    for byte in name.encode():
        h = (h ^ byte) * 16777619 % 2**32
    return h


def pattern(member, obj, inner, entry):
    """The value that the writer's pattern fill stores for the member of that name (see MevlarkPattern)."""
    return (name_hash(member) + obj * 104729 + inner * 31 + entry * 1000003) % 16000000 + 1


def stored(value, ctype):
    """value as the member type holds it after the writer's C++ conversion."""
    return np.array(value, dtype=np.int64).astype(NUMPY_TYPES[ctype])


def pattern_string(name, length, v):
    text = f"{name}={v}"[: length - 1]
    return text.ljust(length - 1, "#")


def member_array(ev, name):
    """Member name of a Mevlark object as a numpy view of its memory, with its declared shape."""
    dm = ROOT.TClass.GetClass("Mevlark").GetDataMember(name)
    m = next(m for m in MEMBERS if m.name == name)
    shape = ((m.group.capacity,) if m.kind == "leaf" else ()) + m.dims
    count = int(np.prod(shape)) if shape else 1
    dtype = np.dtype(NUMPY_TYPES[m.ctype])
    buf = (ctypes.c_char * (count * dtype.itemsize)).from_address(ROOT.addressof(ev) + dm.GetOffset())
    return np.frombuffer(buf, dtype=dtype).reshape(shape)


class Writer:
    """Writes one fixture file; each entry is built by a function of (writer, entry)."""

    def __init__(self, path):
        self.path = str(path)
        self.w = ROOT.MevlarkWriter(self.path)
        assert self.w.IsOpen()

    def entry(self, build=None):
        if build:
            build(self.w)
        self.w.Fill()
        return self

    def close(self):
        self.w.Close()
        return self.path


def write_file(path, builds):
    """A file with one entry per build function (None: an empty entry)."""
    w = Writer(path)
    for b in builds:
        w.entry(b)
    return w.close()


def hepg_event(partons=((2, 2212, 0.2), (-2, -2212, 0.1)), tops=None):
    """A build function for an entry with particles 4 and 5 the given partons
    (id, parent id, x), massless along the beam, and particles 6 and 7 a pair."""
    def build(w):
        for i, (pid, parent, x) in enumerate(partons):
            o = w.At("hepg", 4 + i)
            o.ID, o.IDparent = pid, parent
            o.E = x * 980.0
            o.Pz = (1 if i == 0 else -1) * x * 980.0
        pair = tops or ((60.0, 20.0, 30.0, 200.0), (-60.0, -20.0, 10.0, 195.0))
        for i, (px, py, pz, e) in enumerate(pair):
            o = w.At("hepg", 6 + i)
            o.Px, o.Py, o.Pz, o.E = px, py, pz, e
    return build


def summary(tight=1, loose=0, jets=3, cls=0, met=25.0):
    """A build function setting the cut quantities of the entry's summary; the defaults pass."""
    def build(w):
        s = w.At("summary", 0)
        s.fnTightLepton, s.fnLooseLepton, s.fnTightJet, s.fTopEventClass = tight, loose, jets, cls
        s.fmuoMet = met
    return build


def events(n, x=0.2):
    """n entries that pass the cuts, with parton momentum fractions that depend on x."""
    return [entry(hepg_event(partons=((2, 2212, x + 0.01 * (i % 7)), (-2, -2212, 0.1))), summary()) for i in range(n)]


def chain_line(paths, name="c"):
    """C++ for a batch ROOT line: a new chain of the files paths."""
    adds = " ".join(f'{name}->Add("{p}");' for p in paths)
    return f'TChain *{name} = new TChain("Mevlark", ""); {adds}'


def entry(*builds):
    """A build function running each of builds."""
    def build(w):
        for b in builds:
            b(w)
    return build


def weight_table():
    """Eventpdfwt[46][50000] as a writable numpy view (cppyy mistypes the 2-D Float_t global)."""
    address = ROOT.gInterpreter.ProcessLine("(long)&Eventpdfwt[0][0];")
    return np.ctypeslib.as_array((ctypes.c_float * (46 * 50000)).from_address(address)).reshape(46, 50000)


# What the fixture helpers below made for the running test: released when it
# ends (each fixture file's tree holds about 16 MB of baskets).
MADE = {"events": [], "chains": [], "files": []}


def open_tree(path):
    f = ROOT.TFile.Open(str(path))
    tree = f.Get("Mevlark")
    ROOT.SetOwnership(f, False)
    MADE["files"].append(f)
    return tree


def chain_of(paths):
    chain = ROOT.TChain("Mevlark", "")
    for p in paths:
        chain.Add(f"{p}/Mevlark", ROOT.TTree.kMaxEntries)
    ROOT.SetOwnership(chain, False)
    MADE["chains"].append(chain)
    return chain


def event(tree):
    """A Mevlark bound to tree; released with its tree when the test ends."""
    ev = ROOT.Mevlark(tree)
    ROOT.SetOwnership(ev, False)
    MADE["events"].append(ev)
    return ev


def _delete(obj, cls):
    ROOT.gInterpreter.ProcessLine(f"delete ({cls}*){ROOT.addressof(obj)};")


def release_made():
    """Deletes the events, chains and files made so far: the events unbound
    first, so that nothing reads into their members, and no file twice."""
    events, chains, files = (MADE.pop(k) for k in ("events", "chains", "files"))
    MADE.update(events=[], chains=[], files=[])
    for ev in events:
        ev.fChain = ROOT.nullptr  # its destructor then closes nothing
    for chain in chains:
        _delete(chain, "TChain")  # with the file it has open
    open_files = ROOT.gROOT.GetListOfFiles()
    for f in files:
        if open_files.FindObject(f):
            _delete(f, "TFile")
    for ev in events:
        _delete(ev, "Mevlark")


@pytest.fixture(autouse=True)
def release_what_the_test_made():
    yield
    release_made()


def loop(ev):
    """ev.Loop(), whose booking replaces the eight histograms of an earlier
    Loop in this process, as the study does at the prompt: ROOT says so for
    each (PyROOT turns its warnings into Python's), and these lines are
    expected; any other warning is passed on."""
    with warnings.catch_warnings(record=True) as caught:
        warnings.simplefilter("always")
        ev.Loop()
    for w in caught:
        if "Replacing existing TH1" not in str(w.message):
            warnings.warn_explicit(w.message, w.category, w.filename, w.lineno)


def run_root_process(*lines, cwd=REPO, env=None, timeout=600):
    """Runs lines at a batch ROOT prompt started in cwd (its rootlogon.C runs);
    returns the finished process, with its exit status and text output."""
    cmd = [str(REPO / ".venv" / "bin" / "root"), "-b", "-l", "-q"]
    for line in lines:
        cmd += ["-e", line]
    full_env = dict(os.environ, PYTHONWARNINGS=ROOT_NOTICE, **(env or {}))
    return subprocess.run(cmd, cwd=cwd, env=full_env, capture_output=True, text=True, timeout=timeout)


def run_root(*lines, **options):
    """run_root_process, returning (stdout, stderr)."""
    done = run_root_process(*lines, **options)
    return done.stdout, done.stderr


def flush_streams():
    """Flushes C and C++ standard streams, so that captures see all that the library printed."""
    ROOT.gInterpreter.ProcessLine("std::cout << std::flush; std::cerr << std::flush; fflush(stdout); fflush(stderr);")


@pytest.fixture
def flush():
    return flush_streams


def select_dorvane(dorvane, code):
    """Selects the Dorvane set ISet code (4046, 3072 or 3075) by its three Pdfset calls."""
    ngroup, nset = divmod(code, 1000)
    dorvane.Pdfset("NPTYPE", 1.0)
    dorvane.Pdfset("NSET", float(nset))
    dorvane.Pdfset("NGROUP", float(ngroup))


def structm(dorvane, x, q2):
    """The nine outputs of Dorvane::Structm at (x, q2)."""
    out = [ctypes.c_double() for _ in range(9)]
    dorvane.Structm(x, q2, *out)
    return [v.value for v in out]


def write_leaflist(path, layout, entries, mode="RECREATE"):
    """A tree "Mevlark" written with leaf lists instead of split objects.
    layout: (branch, leaf list, numpy dtype, buffer size) per branch; entries:
    one dict per entry of branch -> values (missing branches keep zeros).
    In mode "UPDATE" the tree is a new cycle in an existing file."""
    f = ROOT.TFile(str(path), mode)
    tree = ROOT.TTree("Mevlark", "")
    buffers = {}
    for branch, leaflist, dtype, size in layout:
        buffers[branch] = np.zeros(size, dtype=dtype)
        tree.Branch(branch, buffers[branch], leaflist)
    for values in entries:
        for buf in buffers.values():
            buf[:] = 0
        for branch, v in values.items():
            v = np.atleast_1d(v)
            buffers[branch][: len(v)] = v
        tree.Fill()
    tree.Write()
    f.Close()
    return str(path)
