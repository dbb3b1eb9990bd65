//////////////////////////////////////////////////////////
// MevlarkInput.h: the input checks of the class Mevlark, in one home.
//
// - which trees are alive: ROOT's notices of deleted objects (its list of
//   cleanups), so that no method reads a tree that is gone;
// - whether a file fits the members: every group, string and leaf against
//   what its member takes, checked once for every tree that is read, through
//   any path (LoadTree, GetEntry, Show, the passes, the walk);
// - which object a shared tree fills (ROOT's binding);
// - the record of the files that the study checked, which every pass and the
//   walk compare with the files they read.
//
// Included by Mevlark.h for the class's own source only.
//////////////////////////////////////////////////////////

#ifndef MevlarkInput_h
#define MevlarkInput_h

#include <TChain.h>
#include <TChainElement.h>
#include <TError.h>
#include <TFile.h>
#include <TKey.h>
#include <TLeaf.h>
#include <TLeafC.h>
#include <TList.h>
#include <TROOT.h>
#include <TString.h>
#include <TSystem.h>
#include <TTree.h>
#include <TUUID.h>
#include <TUrl.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

// Silences ROOT's lines below level while it lives; the class says in its
// own words what they would have said.
class MevlarkQuiet {
public:
   explicit MevlarkQuiet(Int_t level = kFatal) : fSaved(gErrorIgnoreLevel) { gErrorIgnoreLevel = level; }
   ~MevlarkQuiet() { gErrorIgnoreLevel = fSaved; }
   MevlarkQuiet(const MevlarkQuiet &) = delete;
   MevlarkQuiet &operator=(const MevlarkQuiet &) = delete;

private:
   const Int_t fSaved;
};

// ---------------------------------------------------------------------------
// What each bound member takes

// ROOT's name of a member's element type.
template <class T>
struct MevlarkTypeName;
#define MEVLARK_TYPE_NAME(type)                                                                              \
   template <>                                                                                              \
   struct MevlarkTypeName<type> {                                                                           \
      static constexpr const char *kName = #type;                                                           \
   };
MEVLARK_TYPE_NAME(Char_t)
MEVLARK_TYPE_NAME(UChar_t)
MEVLARK_TYPE_NAME(Short_t)
MEVLARK_TYPE_NAME(Int_t)
MEVLARK_TYPE_NAME(UInt_t)
MEVLARK_TYPE_NAME(Float_t)
MEVLARK_TYPE_NAME(Double_t)
#undef MEVLARK_TYPE_NAME

// Element type and number of elements of a bound member, from the type of its
// address expression in the record lists: &count for a scalar, the array itself.
template <class A>
struct MevlarkShape {
   static constexpr const char *kType = MevlarkTypeName<std::remove_all_extents_t<A>>::kName;
   static constexpr Int_t kValues = sizeof(A) / sizeof(std::remove_all_extents_t<A>);
};
template <class T>
struct MevlarkShape<T *> {
   static constexpr const char *kType = MevlarkTypeName<T>::kName;
   static constexpr Int_t kValues = 1;
};

// What a bound member takes: its branch name, handle, element type and size.
struct MevlarkMemberSpec {
   const char *branch;
   TBranch *Mevlark::*handle;
   const char *type;
   Int_t values;
};

// The table of every bound member, in record order; Init sets it.
struct MevlarkMemberTable {
   const MevlarkMemberSpec *begin() const { return specs; }
   const MevlarkMemberSpec *end() const { return specs + size; }
   const MevlarkMemberSpec *specs = nullptr;
   size_t size = 0;
};

MevlarkMemberTable &MevlarkMemberSpecs()
{
   static MevlarkMemberTable table;
   return table;
}

// The branch name of the member whose handle is handle.
const char *MevlarkBranchOf(TBranch *Mevlark::*handle)
{
   for (const MevlarkMemberSpec &m : MevlarkMemberSpecs())
      if (m.handle == handle)
         return m.branch;
   return nullptr;
}

// ---------------------------------------------------------------------------
// What identifies the file that a tree is read from

struct MevlarkFileId {
   std::string name;      // the file's name; empty for a tree in memory
   UChar_t uuid[16] = {}; // set when the file is created, kept by a copy
   Long64_t end = 0;      // ROOT's end of file: moves with every write
   UInt_t modified = 0;   // date of the last write of the file's top directory
   Long64_t treeKey = 0;  // where the tree's key starts in the file
   Long64_t entries = 0;
};

MevlarkFileId MevlarkIdOf(TTree *tree)
{
   MevlarkFileId id;
   id.entries = tree->GetEntries();
   TFile *file = tree->GetCurrentFile();
   if (!file)
      return id;
   id.name = file->GetName();
   file->GetUUID().GetUUID(id.uuid);
   id.end = file->GetEND();
   id.modified = file->GetModificationDate().Get();
   if (TDirectory *dir = tree->GetDirectory())
      if (TKey *key = dir->GetKey(tree->GetName()))
         id.treeKey = key->GetSeekKey();
   return id;
}

// What differs between the file as it was (was) and as it is (now), or empty.
std::string MevlarkIdChange(const MevlarkFileId &was, const MevlarkFileId &now)
{
   if (std::memcmp(was.uuid, now.uuid, sizeof was.uuid) != 0)
      return TString::Format("it is another file now, of %lld entries (it had %lld)", now.entries, was.entries).Data();
   if (was.entries != now.entries)
      return TString::Format("its tree has %lld entries now (it had %lld)", now.entries, was.entries).Data();
   if (was.end != now.end || was.modified != now.modified || was.treeKey != now.treeKey)
      return "it was written to since";
   return "";
}

// ---------------------------------------------------------------------------
// Trees that are alive: ROOT tells of every deleted object that asks for it

// The state of the checks, kept by one object in ROOT's list of cleanups,
// whose RecursiveRemove ROOT calls for every object deleted with the bit
// kMustCleanup; every tree that the class attaches or checks has it.
struct MevlarkCheck {
   Long64_t serial = 0;           // distinct for every check made, never reused
   const TFile *file = nullptr;   // the tree's file when checked
   MevlarkFileId id;              // the file that was checked
   std::string misfit;            // why its entries cannot be read; empty when they can
};

class MevlarkWatch : public TObject {
public:
   std::unordered_map<const TObject *, MevlarkCheck> checks; // per live tree read
   std::unordered_set<const TObject *> attached;             // live trees that an Init attached
   std::unordered_set<const TObject *> gone;                 // attached trees deleted since
   Long64_t serial = 0;

   // The one watch, registered on first use; none once ROOT has deleted it.
   static MevlarkWatch *Get()
   {
      if (!Slot() && !Ended()) {
         Slot() = new MevlarkWatch;
         gROOT->GetListOfCleanups()->Add(Slot());
      }
      return Slot();
   }

   ~MevlarkWatch() override
   {
      Slot() = nullptr;
      Ended() = true;
   }

   void RecursiveRemove(TObject *obj) override
   {
      checks.erase(obj);
      if (attached.erase(obj))
         gone.insert(obj);
   }

private:
   static MevlarkWatch *&Slot()
   {
      static MevlarkWatch *watch = nullptr;
      return watch;
   }
   static bool &Ended()
   {
      static bool ended = false;
      return ended;
   }
};

// True when object is held in directory dir or in one of its subdirectories.
bool MevlarkHeldIn(TDirectory *dir, const TObject *object)
{
   TList *list = dir->GetList();
   if (!list)
      return false;
   for (TObject *o : *list) {
      if (o == object)
         return true;
      if (o->InheritsFrom(TDirectory::Class()) && MevlarkHeldIn(static_cast<TDirectory *>(o), object))
         return true;
   }
   return false;
}

// True when ROOT holds a live object at the address of tree: in its list of
// chains or in a directory.  Compares addresses only.
bool MevlarkHeldByRoot(const TTree *tree)
{
   if (gROOT->GetListOfDataSets()->FindObject(tree) || MevlarkHeldIn(gROOT, tree))
      return true;
   for (TObject *f : *gROOT->GetListOfFiles())
      if (MevlarkHeldIn(static_cast<TDirectory *>(f), tree))
         return true;
   return false;
}

// Takes tree under watch for Init; false, with an error line, when tree is one
// that was deleted (a tree that ROOT holds at the same address is a new one).
bool MevlarkAttach(TTree *tree)
{
   MevlarkWatch *watch = MevlarkWatch::Get();
   if (!watch)
      return true;
   if (watch->gone.count(tree)) {
      if (!MevlarkHeldByRoot(tree)) {
         Error("Mevlark::Init", "the tree passed was deleted (with its file, or by its owner): nothing attached; "
                                "pass a live tree to Init");
         return false;
      }
      watch->gone.erase(tree);
   }
   tree->SetBit(kMustCleanup);
   watch->attached.insert(tree);
   return true;
}

// Loads the first tree that a chain can read, as its first look-up would, and
// tells whether it has a tree to read.  ROOT's line for each file that does
// not open is replaced by one line of the class: the study names every such
// file before it reads any.
bool MevlarkLoadFirstTree(TTree *input)
{
   auto *chain = dynamic_cast<TChain *>(input);
   if (!chain || chain->GetTree())
      return true;
   const Int_t files = chain->GetListOfFiles()->GetEntries();
   if (files > 0) {
      MevlarkQuiet quiet;
      chain->LoadTree(0);
   }
   if (!chain->GetTree() && files == 0)
      Warning("Mevlark::Init", "chain \"%s\" has no files yet: its leaves are bound for the files added later",
              chain->GetName());
   else if (!chain->GetTree())
      Warning("Mevlark::Init", "chain \"%s\" has no tree to read: none of its %d files opens with its tree; its "
                               "leaves are bound for the files that it reaches later",
              chain->GetName(), files);
   else if (chain->GetTreeNumber() > 0)
      Warning("Mevlark::Init", "chain \"%s\": its first %d file(s) do not open with its tree; its entries start in %s",
              chain->GetName(), chain->GetTreeNumber(), chain->GetCurrentFile()->GetName());
   return chain->GetTree() != nullptr;
}

// True when the tree of ev was deleted since Init attached it; where names the
// caller of the error line, none for silence.
bool MevlarkTreeGone(const Mevlark &ev, const char *where)
{
   MevlarkWatch *watch = MevlarkWatch::Get();
   const bool gone = !watch || (!watch->gone.empty() && watch->gone.count(ev.fChain));
   if (gone && where)
      Error(where, "this object's tree was deleted with its file or by its owner: nothing read; pass a live tree "
                   "to Init");
   return gone;
}

// True while the tree of ev is one that Init attached and that is alive.
bool MevlarkTreeAttached(const Mevlark &ev)
{
   MevlarkWatch *watch = MevlarkWatch::Get();
   return watch && watch->attached.count(ev.fChain);
}

// ---------------------------------------------------------------------------
// Does a file fit the members?

// The largest number of values that an entry of the file can put into the
// address of leaf: count maximum times inner size, or a string's bytes.
Long64_t MevlarkLargestRead(TLeaf *leaf)
{
   if (leaf->InheritsFrom(TLeafC::Class()))
      return leaf->GetMaximum();
   TLeaf *count = leaf->GetLeafCount();
   return Long64_t(count ? count->GetMaximum() : 1) * leaf->GetLenStatic();
}

// Why the file of tree cannot be read into the members, or empty when it can:
// a group with more objects than its capacity, a string longer than its
// member, or a leaf whose type or largest read its member does not take.
// branch(handle, name) gives the branch of one member: the handle itself
// right after Notify fetched it from tree, a look-up by name otherwise.
template <class BranchOf>
std::string MevlarkMisfit(const Mevlark &ev, TTree *tree, BranchOf branch)
{
   const char *file = tree->GetCurrentFile() ? tree->GetCurrentFile()->GetName() : "(in memory)";
   auto first = [](TBranch *b) { return b ? static_cast<TLeaf *>(b->GetListOfLeaves()->At(0)) : nullptr; };
   auto excess = [file](const char *what, const char *name, Int_t count, Int_t capacity) {
      return std::string(TString::Format("%s \"%s\" holds up to %d in file %s, more than its capacity %d", what,
                                         name, count, file, capacity)
                            .Data());
   };
   // A group's count or a string's length, against what its members hold.
   auto over = [&](const char *what, const char *name, TBranch *b, Int_t limit) {
      TLeaf *count = first(b);
      return count && count->GetMaximum() > limit ? excess(what, name, count->GetMaximum(), limit) : std::string();
   };
   std::string why;
#define MEVLARK_CHECK_GROUP(name, handle, capacity)                                                          \
   if (!(why = over("group", name, branch(ev.handle, name), capacity)).empty())                             \
      return why;
   MEVLARK_GROUPS(MEVLARK_CHECK_GROUP)
#undef MEVLARK_CHECK_GROUP
#define MEVLARK_CHECK_STRING(name, handle, length)                                                           \
   if (!(why = over("string", name, branch(ev.handle, name), length)).empty())                              \
      return why;
   MEVLARK_STRINGS(MEVLARK_CHECK_STRING)
#undef MEVLARK_CHECK_STRING
   for (const MevlarkMemberSpec &m : MevlarkMemberSpecs()) {
      TBranch *b = branch(ev.*m.handle, m.branch);
      if (!b)
         continue; // absent leaves are simply not filled
      const Int_t nleaves = b->GetListOfLeaves()->GetEntriesFast();
      if (nleaves != 1)
         return TString::Format("branch \"%s\" holds %d leaves in file %s; its member takes one", m.branch, nleaves,
                                file)
            .Data();
      TLeaf *leaf = first(b);
      const Long64_t values = MevlarkLargestRead(leaf);
      if (std::strcmp(leaf->GetTypeName(), m.type) != 0 || values > m.values)
         return TString::Format("leaf \"%s\" holds %s, up to %lld values per entry, in file %s; its member takes %s, "
                                "%d values",
                                m.branch, leaf->GetTypeName(), values, file, m.type, m.values)
            .Data();
   }
   return "";
}

std::string MevlarkMisfitByName(const Mevlark &ev, TTree *tree)
{
   return MevlarkMisfit(ev, tree, [tree](TBranch *, const char *name) { return tree->GetBranch(name); });
}

// The check of tree, the tree that ev's input reads now: made once for every
// tree object while it lives, and again when its entry count changes (a tree
// in memory may grow).  ROOT frees the tree of a chain when the chain moves
// on, and the next one may take its address: the deletion notice drops the
// check first.  freshHandles: ev's handles were fetched from tree just now.
// The valid check of tree, or none.
const MevlarkCheck *MevlarkKnownCheck(TTree *tree)
{
   MevlarkWatch *watch = MevlarkWatch::Get();
   if (!watch)
      return nullptr;
   auto found = watch->checks.find(tree);
   if (found == watch->checks.end() || found->second.file != tree->GetCurrentFile() ||
       found->second.id.entries != tree->GetEntries())
      return nullptr;
   return &found->second;
}

const MevlarkCheck &MevlarkCheckOf(const Mevlark &ev, TTree *tree, bool freshHandles)
{
   static MevlarkCheck unwatched; // once ROOT has deleted the watch, at the end of the process
   if (const MevlarkCheck *known = MevlarkKnownCheck(tree))
      return *known;
   MevlarkWatch *watch = MevlarkWatch::Get();
   MevlarkCheck &check = watch ? watch->checks[tree] : unwatched;
   check.serial = watch ? ++watch->serial : 0;
   check.file = tree->GetCurrentFile();
   check.id = MevlarkIdOf(tree);
   check.misfit = freshHandles
                     ? MevlarkMisfit(ev, tree, [](TBranch *handle, const char *) { return handle; })
                     : MevlarkMisfitByName(ev, tree);
   tree->SetBit(kMustCleanup);
   return check;
}

// True when the checked file fits the members; otherwise one error line says
// why and its entries are not read.
bool MevlarkFits(const MevlarkCheck &check)
{
   if (check.misfit.empty())
      return true;
   Error("Mevlark", "%s: its entries are not read", check.misfit.c_str());
   return false;
}

bool MevlarkFits(const Mevlark &ev, TTree *tree, bool freshHandles)
{
   return MevlarkFits(MevlarkCheckOf(ev, tree, freshHandles));
}

// Positions ev's input on entry through ROOT alone (the handles stay as they
// are), and tells whether that entry's file fits the members.
bool MevlarkEntryReadable(const Mevlark &ev, Long64_t entry)
{
   if (ev.fChain->LoadTree(entry) < 0)
      return false;
   return MevlarkFits(ev, ev.fChain->GetTree(), false);
}

// ---------------------------------------------------------------------------
// Which object a shared tree fills

// A member that a branch of the input must fill.
struct MevlarkLeaf {
   const char *branch;
   const void *member;
};

// The address that input reads branch into, and whether the input has that
// branch at all.  A chain keeps its bindings in its status list.
const void *MevlarkBoundAddress(TTree *input, const char *branch, bool &present)
{
   if (auto *chain = dynamic_cast<TChain *>(input)) {
      auto *status = static_cast<TChainElement *>(chain->GetStatus()->FindObject(branch));
      present = status != nullptr;
      return status ? status->GetBaddress() : nullptr;
   }
   TBranch *b = input->GetBranch(branch);
   present = b != nullptr;
   return b ? b->GetAddress() : nullptr;
}

// True when reading ev's input fills ev's own members, by ROOT's binding (the
// last object to call Init with a shared tree gets its values): every leaf of
// leaves that the input has is bound to its member.  Without leaves, true when
// any branch of the input reads into ev.  who names the caller of an error
// line when it is not so; none for silence.
bool MevlarkFillsMembers(const Mevlark &ev, const std::vector<MevlarkLeaf> &leaves, const char *who)
{
   if (MevlarkTreeGone(ev, who))
      return false;
   if (leaves.empty()) {
      const char *begin = reinterpret_cast<const char *>(&ev);
      auto inside = [begin](const void *a) {
         return static_cast<const char *>(a) >= begin && static_cast<const char *>(a) < begin + sizeof(Mevlark);
      };
      if (auto *chain = dynamic_cast<TChain *>(ev.fChain)) {
         for (TObject *o : *chain->GetStatus())
            if (inside(static_cast<TChainElement *>(o)->GetBaddress()))
               return true;
      } else {
         for (TObject *o : *ev.fChain->GetListOfLeaves())
            if (inside(static_cast<TLeaf *>(o)->GetBranch()->GetAddress()))
               return true;
      }
      return false;
   }
   for (const MevlarkLeaf &leaf : leaves) {
      bool present = false;
      const void *bound = MevlarkBoundAddress(ev.fChain, leaf.branch, present);
      if (present && bound != leaf.member) {
         if (who)
            Error(who, "leaf %s of the input is bound to another Mevlark's members (or to none), so reading it "
                       "would not fill this object's: nothing done; bind this object with Init (t.Init(t.fChain))",
                  leaf.branch);
         return false;
      }
   }
   return true;
}

// ---------------------------------------------------------------------------
// The files that the study checked, and what every pass compares with them

// The first of leaves that tree lacks, or none.
const char *MevlarkMissingLeaf(TTree *tree, const std::vector<MevlarkLeaf> &leaves)
{
   for (const MevlarkLeaf &leaf : leaves)
      if (!tree->GetBranch(leaf.branch))
         return leaf.branch;
   return nullptr;
}

struct MevlarkCheckedFile {
   std::string path;  // as the input names it
   std::string tree;  // the tree's name in it
   MevlarkFileId id;  // the file as it was checked
   Long64_t first;    // its first entry in the whole input
};

struct MevlarkInputRecord {
   std::vector<MevlarkCheckedFile> files; // in the input's order
   Long64_t entries = 0;                  // in all

   // The index of the file that holds entry, or -1.
   Int_t FileOf(Long64_t entry) const
   {
      for (size_t i = 0; i < files.size(); ++i)
         if (entry >= files[i].first && entry < files[i].first + files[i].id.entries)
            return Int_t(i);
      return -1;
   }
};

// Why the file path cannot serve as input with tree treeName, or empty; opens
// it read-only with ROOT's own lines silenced, and on success leaves the tree
// in tree and the file in file.
std::string MevlarkOpenProblem(const char *path, const char *treeName, std::unique_ptr<TFile> &file, TTree *&tree)
{
   TDirectory::TContext keep; // opening a file makes it the current directory
   {
      MevlarkQuiet quiet; // the reason returned replaces ROOT's own lines
      file.reset(TFile::Open(path, "READ"));
   }
   tree = nullptr;
   if (!file) {
      const TUrl url(path, kTRUE);
      const bool local = std::strcmp(url.GetProtocol(), "file") == 0;
      return local && gSystem->AccessPathName(url.GetFile()) ? "missing" : "not readable";
   }
   if (file->TestBit(TFile::kRecovered))
      return "not readable: damaged, ROOT recovered only part of it";
   tree = dynamic_cast<TTree *>(file->Get(treeName));
   if (!tree)
      return TString::Format("no tree \"%s\"", treeName).Data();
   return "";
}

// Why the tree of a file cannot be read whole: a misfit, or a missing leaf.
std::string MevlarkTreeProblem(const std::string &misfit, TTree *tree, const std::vector<MevlarkLeaf> &leaves)
{
   if (!misfit.empty())
      return misfit;
   if (const char *missing = MevlarkMissingLeaf(tree, leaves))
      return TString::Format("no leaf %s", missing).Data();
   return "";
}

// Checks every file of ev's input before the study reads it: that it opens,
// holds its tree, fits the members and has every leaf of leaves, and that a
// file that the chain holds open is the one on disk.  Records each file as it
// was checked; returns every bad file, each on a line of its own with the
// reason, or empty when all are good (also for a chain of no files).
std::string MevlarkCheckInput(const Mevlark &ev, const std::vector<MevlarkLeaf> &leaves, MevlarkInputRecord &record)
{
   record = MevlarkInputRecord();
   auto *chain = dynamic_cast<TChain *>(ev.fChain);
   if (!chain) {
      const MevlarkCheck &check = MevlarkCheckOf(ev, ev.fChain, true);
      record.files.push_back({ev.fChain->GetName(), ev.fChain->GetName(), check.id, 0});
      record.entries = check.id.entries;
      const std::string problem = MevlarkTreeProblem(check.misfit, ev.fChain, leaves);
      return problem.empty() ? "" : TString::Format("\n   tree %s: %s", ev.fChain->GetName(), problem.c_str()).Data();
   }
   std::string lines;
   Int_t number = 0;
   for (TObject *element : *chain->GetListOfFiles()) {
      std::unique_ptr<TFile> file;
      TTree *tree = nullptr;
      std::string problem = MevlarkOpenProblem(element->GetTitle(), element->GetName(), file, tree);
      if (problem.empty()) {
         const MevlarkFileId id = MevlarkIdOf(tree);
         problem = MevlarkTreeProblem(MevlarkMisfitByName(ev, tree), tree, leaves);
         if (problem.empty() && chain->GetTree() && chain->GetTreeNumber() == number) {
            const std::string change = MevlarkIdChange(MevlarkIdOf(chain->GetTree()), id);
            if (!change.empty())
               problem = "not the file that the chain holds open: " + change;
         }
         record.files.push_back({element->GetTitle(), element->GetName(), id, record.entries});
         record.entries += id.entries;
      }
      if (!problem.empty())
         lines += TString::Format("\n   %s: %s", element->GetTitle(), problem.c_str()).Data();
      ++number;
   }
   return lines;
}

// What became of file index of the record, opened anew from its path.
std::string MevlarkRecordedFileProblem(const MevlarkInputRecord &record, Int_t index)
{
   const MevlarkCheckedFile &was = record.files[index];
   std::unique_ptr<TFile> file;
   TTree *tree = nullptr;
   std::string problem = MevlarkOpenProblem(was.path.c_str(), was.tree.c_str(), file, tree);
   if (problem.empty())
      problem = MevlarkIdChange(was.id, MevlarkIdOf(tree));
   return problem;
}

// Why entry of a pass could not be positioned (LoadTree gave a negative
// value): the change of its recorded file, or empty when none is seen.
std::string MevlarkUnloadedEntryProblem(Long64_t entry, const MevlarkInputRecord *record)
{
   const Int_t index = record ? record->FileOf(entry) : -1;
   if (index < 0)
      return "";
   const std::string change = MevlarkRecordedFileProblem(*record, index);
   return change.empty() ? ""
                         : TString::Format("file %s changed since the study checked it: %s",
                                           record->files[index].path.c_str(), change.c_str())
                              .Data();
}

// The name of the file that holds entry of ev's input: the recorded one when
// there is a record, else the one that the input has open.
std::string MevlarkFileNameOf(const Mevlark &ev, Long64_t entry, const MevlarkInputRecord *record)
{
   const Int_t index = record ? record->FileOf(entry) : -1;
   if (index >= 0)
      return record->files[index].path;
   TFile *file = ev.fChain->GetCurrentFile();
   return file ? file->GetName() : "unknown";
}

// For a pass positioned on entry (local entry local of the tree that ev's
// input reads now): why the entry's file must not be read, or empty.  The
// file must have every leaf of leaves, and, with a record, be the file that
// was checked for that entry.  Runs once for every checked tree: seen holds
// the serial of the last check that passed.
std::string MevlarkPassFileProblem(const Mevlark &ev, Long64_t entry, Long64_t local,
                                   const std::vector<MevlarkLeaf> &leaves, const MevlarkInputRecord *record,
                                   Long64_t &seen)
{
   TTree *tree = ev.fChain->GetTree();
   const MevlarkCheck &check = MevlarkCheckOf(ev, tree, false);
   if (check.serial == seen && seen != 0)
      return "";
   if (const char *missing = MevlarkMissingLeaf(tree, leaves))
      return TString::Format("file %s has no leaf %s", check.id.name.c_str(), missing).Data();
   if (record) {
      const Int_t index = record->FileOf(entry);
      auto *chain = dynamic_cast<TChain *>(ev.fChain);
      const Int_t number = chain ? chain->GetTreeNumber() : 0;
      std::string change;
      if (index < 0)
         change = "the input has more entries than its files had";
      else if (index == number && entry - local == record->files[index].first)
         change = MevlarkIdChange(record->files[index].id, check.id);
      else if ((change = MevlarkRecordedFileProblem(*record, index)).empty())
         change = "the chain reads its entries from another file";
      if (!change.empty())
         return TString::Format("file %s changed since the study checked it: %s",
                                MevlarkFileNameOf(ev, entry, record).c_str(), change.c_str())
            .Data();
   }
   seen = check.serial;
   return "";
}

} // namespace

#endif // MevlarkInput_h
