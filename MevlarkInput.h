//////////////////////////////////////////////////////////
// MevlarkInput.h: the input checks of the event class, in one home.
//
// - whether a file fits the members: every group, string and leaf against
//   what its member takes.  The verdict is kept by what identifies the file
//   (its path with the file system's size and date before ROOT opens it;
//   its UUID, end, last write, tree key and entry count once open), and it
//   is asked for before ROOT binds a file: the file that a chain is about to
//   open is checked by name first;
// - which trees are alive: ROOT's notices of deleted objects (its list of
//   cleanups), so that no object reads a tree that is gone;
// - which object a shared tree fills (ROOT's binding);
// - the record of the files that the study checked, which every pass and the
//   walk compare with the files they read.
//
// It knows the class only as data: the table of what each member takes, the
// object's address and size, and its tree.  Included by Mevlark.h for the
// class's own source only.
//////////////////////////////////////////////////////////

#ifndef MevlarkInput_h
#define MevlarkInput_h

#include <TChain.h>
#include <TChainElement.h>
#include <TError.h>
#include <TFile.h>
#include <TFriendElement.h>
#include <TKey.h>
#include <TLeaf.h>
#include <TLeafC.h>
#include <TList.h>
#include <TROOT.h>
#include <TRegexp.h>
#include <TString.h>
#include <TSystem.h>
#include <TTree.h>
#include <TUUID.h>
#include <TUrl.h>

#include <sys/stat.h>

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

// What a bound member takes: its branch name, handle name, element type and size.
struct MevlarkMemberSpec {
   const char *branch;
   const char *handle;
   const char *type;
   Int_t values;
};

// A group's capacity, or a string's length: the most that its members hold.
struct MevlarkLimit {
   const char *name;
   Int_t most;
};

template <class T>
struct MevlarkSpan {
   const T *begin() const { return first; }
   const T *end() const { return first + size; }
   const T *first = nullptr;
   size_t size = 0;
};

// The tables of the event record, in record order; the class's Init sets them.
struct MevlarkRecordSpecs {
   MevlarkSpan<MevlarkMemberSpec> members;
   MevlarkSpan<MevlarkLimit> groups, strings;
};

MevlarkRecordSpecs &MevlarkSpecs()
{
   static MevlarkRecordSpecs specs;
   return specs;
}

// The branch name of the member whose handle is named handle.
const char *MevlarkBranchOf(const char *handle)
{
   for (const MevlarkMemberSpec &m : MevlarkSpecs().members)
      if (std::strcmp(m.handle, handle) == 0)
         return m.branch;
   return nullptr;
}

// One object of the class, as the checks see it.
struct MevlarkObject {
   const void *self;
   size_t size;
   TTree *tree; // its fChain
};

// ---------------------------------------------------------------------------
// What identifies a file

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
   if (was.end != now.end)
      return "it was written to since (its end moved)";
   if (was.modified != now.modified)
      return "it was written to since (its last-write date changed)";
   if (was.treeKey != now.treeKey)
      return "it was written to since (its tree moved)";
   return "";
}

// The file system's word on a path before ROOT opens it: whether it is there,
// what it is, its size and date.  Only local paths have one.
struct MevlarkPathKey {
   bool local = false;
   bool exists = false;
   bool regular = false;
   dev_t device = 0;
   ino_t inode = 0;
   off_t size = 0;
   long seconds = 0, nanoseconds = 0;

   bool operator==(const MevlarkPathKey &o) const
   {
      return local == o.local && exists == o.exists && regular == o.regular && device == o.device &&
             inode == o.inode && size == o.size && seconds == o.seconds && nanoseconds == o.nanoseconds;
   }
   bool operator!=(const MevlarkPathKey &o) const { return !(*this == o); }
};

MevlarkPathKey MevlarkPathKeyOf(const std::string &path)
{
   MevlarkPathKey key;
   const TUrl url(path.c_str(), kTRUE);
   key.local = std::strcmp(url.GetProtocol(), "file") == 0;
   struct stat st;
   if (!key.local || ::stat(url.GetFile(), &st) != 0)
      return key;
   key.exists = true;
   key.regular = S_ISREG(st.st_mode);
   key.device = st.st_dev;
   key.inode = st.st_ino;
   key.size = st.st_size;
   key.seconds = st.st_mtim.tv_sec;
   key.nanoseconds = st.st_mtim.tv_nsec;
   return key;
}

// Where tree stands in its file: its name, behind the folders that hold it.
std::string MevlarkTreePath(TTree *tree)
{
   TDirectory *dir = tree->GetDirectory();
   if (!dir || dir == tree->GetCurrentFile())
      return tree->GetName();
   const std::string folder = dir->GetPath();
   const size_t top = folder.find(":/");
   return (top == std::string::npos ? folder : folder.substr(top + 2)) + "/" + tree->GetName();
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

// What the check of one tree found.
struct MevlarkVerdict {
   std::string problem;     // why the file cannot serve at all: missing, not readable, no tree
   std::string misfit;      // why its entries cannot be read into the members; empty when they can
   std::vector<const char *> absent; // branches of the members whose leaf it lacks, in record order: not filled
   MevlarkFileId id;        // the file as checked

   bool Lacks(const char *branch) const
   {
      return std::any_of(absent.begin(), absent.end(), [branch](const char *b) { return !std::strcmp(b, branch); });
   }
};

// A verdict is made once and shared by every tree that it applies to.
using MevlarkVerdictPtr = std::shared_ptr<const MevlarkVerdict>;

// Checks tree, whose branches are looked up by name: a group with more objects
// than its capacity, a string longer than its member, or a leaf whose type or
// largest read its member does not take.  Each finding names the file of the
// branch, which may be a friend's.
MevlarkVerdict MevlarkCheckTree(TTree *tree)
{
   MevlarkVerdict v;
   v.id = MevlarkIdOf(tree);
   auto fileOf = [](TBranch *b) {
      TFile *file = b->GetTree() ? b->GetTree()->GetCurrentFile() : nullptr;
      return file ? file->GetName() : "(in memory)";
   };
   auto first = [](TBranch *b) { return static_cast<TLeaf *>(b->GetListOfLeaves()->At(0)); };
   // A group's count or a string's length, against what its members hold.
   auto over = [&](const char *what, const MevlarkLimit &limit) {
      TBranch *b = tree->GetBranch(limit.name);
      TLeaf *count = b ? first(b) : nullptr;
      if (!count || count->GetMaximum() <= limit.most)
         return false;
      v.misfit = TString::Format("%s \"%s\" holds up to %d in file %s, more than its capacity %d", what, limit.name,
                                 count->GetMaximum(), fileOf(b), limit.most)
                    .Data();
      return true;
   };
   for (const MevlarkLimit &g : MevlarkSpecs().groups)
      if (over("group", g))
         return v;
   for (const MevlarkLimit &s : MevlarkSpecs().strings)
      if (over("string", s))
         return v;
   for (const MevlarkMemberSpec &m : MevlarkSpecs().members) {
      TBranch *b = tree->GetBranch(m.branch);
      if (!b) {
         v.absent.push_back(m.branch);
         continue;
      }
      const Int_t nleaves = b->GetListOfLeaves()->GetEntriesFast();
      if (nleaves != 1) {
         v.misfit = TString::Format("branch \"%s\" holds %d leaves in file %s; its member takes one", m.branch,
                                    nleaves, fileOf(b))
                       .Data();
         return v;
      }
      TLeaf *leaf = first(b);
      const Long64_t values = MevlarkLargestRead(leaf);
      if (std::strcmp(leaf->GetTypeName(), m.type) != 0 || values > m.values) {
         v.misfit = TString::Format("leaf \"%s\" holds %s, up to %lld values per entry, in file %s; its member takes "
                                    "%s, %d values",
                                    m.branch, leaf->GetTypeName(), values, fileOf(b), m.type, m.values)
                       .Data();
         return v;
      }
   }
   return v;
}

// Why the file path cannot serve as input with tree treeName, or empty; opens
// it read-only with ROOT's own lines silenced, and on success leaves the tree
// in tree and the file in file.  Anything local that is not a regular file
// (a folder, a pipe, a device) is refused without being opened.
std::string MevlarkOpenProblem(const std::string &path, const std::string &treeName, std::unique_ptr<TFile> &file,
                               TTree *&tree)
{
   tree = nullptr;
   const MevlarkPathKey key = MevlarkPathKeyOf(path);
   if (key.local && !key.exists) {
      // ROOT reads a file's path as a URL: these characters end the file's name.
      if (path.find('#') != std::string::npos)
         return "missing (ROOT reads a '#' in a file's path as the start of the name of a member of an archive)";
      if (path.find('?') != std::string::npos)
         return "missing (ROOT reads a '?' in a file's path as the start of its options)";
      return "missing";
   }
   if (key.local && !key.regular)
      return "not a regular file: not opened";
   TDirectory::TContext keep; // opening a file makes it the current directory
   {
      MevlarkQuiet quiet; // the reason returned replaces ROOT's own lines
      file.reset(TFile::Open(path.c_str(), "READ"));
   }
   if (!file || file->IsZombie())
      return "not readable";
   if (file->TestBit(TFile::kRecovered))
      return "not readable: damaged, ROOT recovered only part of it";
   tree = dynamic_cast<TTree *>(file->Get(treeName.c_str()));
   if (!tree)
      return TString::Format("no tree \"%s\"", treeName.c_str()).Data();
   return "";
}

// ---------------------------------------------------------------------------
// The state of the checks, kept by one object in ROOT's list of cleanups,
// whose RecursiveRemove ROOT calls for every object deleted with the bit
// kMustCleanup; every tree that the class attaches or looks at has it.

// What the last look at a live tree found, and what it looked at: a tree is
// looked at again when its file, entries, bytes or branches differ, and a
// tree in memory also when the largest count or length of a leaf grew (a
// refill after Reset keeps the entry count).
struct MevlarkSeen {
   const TFile *file = nullptr;
   Long64_t entries = 0, bytes = 0, maxima = 0;
   Int_t branches = 0;
   Long64_t serial = 0; // distinct for every look, never reused
   MevlarkVerdictPtr verdict;
};

// What the checks know of one object of the class.
struct MevlarkAttachment {
   const TObject *tree = nullptr;             // the tree its Init attached
   Long64_t serial = 0;                       // of that tree's attachment
   bool bound = false;                        // Init bound its members
   bool refused = false;                      // its last positioning was refused
   Long64_t handles = 0;                      // the look at the tree its handles were fetched from
   std::vector<std::pair<const TObject *, Int_t>> friends; // friends' current trees, as LoadTree last saw them
};

// The verdict of a file by path, with the file system's word on it when it was checked.
struct MevlarkKeptVerdict {
   bool known = false;
   MevlarkPathKey key;
   MevlarkVerdictPtr verdict;
};

class MevlarkWatch : public TObject {
public:
   std::unordered_map<std::string, MevlarkKeptVerdict> verdicts;  // by path and tree name
   std::unordered_map<const TObject *, MevlarkSeen> seen;           // live trees looked at
   std::unordered_map<const TObject *, Long64_t> live;              // live trees that an Init attached
   std::unordered_set<const TObject *> gone;                        // attached trees deleted since
   std::unordered_map<const void *, MevlarkAttachment> objects;     // objects whose Init attached a tree
   std::unordered_map<const TObject *, std::string> defaults;       // default chains, with their settings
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
      seen.erase(obj);
      defaults.erase(obj);
      if (live.erase(obj))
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

// Notes that chain is a default chain built from the settings described by
// where: messages on its files then name the settings.
void MevlarkMarkDefault(TChain *chain, const std::string &where)
{
   if (MevlarkWatch *watch = MevlarkWatch::Get()) {
      chain->SetBit(kMustCleanup);
      watch->defaults[chain] = where;
   }
}

// What the settings of input were, when it is a default chain; else empty.
std::string MevlarkDefaultNote(const TTree *input)
{
   MevlarkWatch *watch = MevlarkWatch::Get();
   if (!watch)
      return "";
   auto found = watch->defaults.find(input);
   return found != watch->defaults.end() ? found->second : "";
}

// ---------------------------------------------------------------------------
// Verdicts by file

std::string MevlarkVerdictKey(const std::string &path, const std::string &treeName)
{
   return path + '\n' + treeName;
}

// The verdict of the file at path, for its tree treeName, before ROOT opens
// it: kept while the file system reports the same file, checked by name
// otherwise.  A URL has no such word: its verdict is kept by path, and the
// file that ROOT opens is compared with it.
MevlarkVerdictPtr MevlarkVerdictOfPath(const std::string &path, const std::string &treeName)
{
   static MevlarkKeptVerdict unwatched; // once ROOT has deleted the watch
   MevlarkWatch *watch = MevlarkWatch::Get();
   const MevlarkPathKey key = MevlarkPathKeyOf(path);
   MevlarkKeptVerdict &kept = watch ? watch->verdicts[MevlarkVerdictKey(path, treeName)] : unwatched;
   if (kept.known && (!key.local || kept.key == key))
      return kept.verdict;
   std::unique_ptr<TFile> file;
   TTree *tree = nullptr;
   auto verdict = std::make_shared<MevlarkVerdict>();
   verdict->problem = MevlarkOpenProblem(path, treeName, file, tree);
   if (verdict->problem.empty())
      *verdict = MevlarkCheckTree(tree);
   // A file that changed while it was checked is checked again next time.
   kept.known = MevlarkPathKeyOf(path) == key;
   kept.key = key;
   kept.verdict = verdict;
   return kept.verdict;
}

void MevlarkForgetPath(const std::string &path, const std::string &treeName)
{
   if (MevlarkWatch *watch = MevlarkWatch::Get())
      watch->verdicts.erase(MevlarkVerdictKey(path, treeName));
}

// Where the tree that owner reads now comes from: the chain's element, or the
// tree's own file.
std::pair<std::string, std::string> MevlarkSourceOf(TTree *owner, TTree *tree)
{
   if (auto *chain = dynamic_cast<TChain *>(owner))
      if (auto *element = static_cast<TChainElement *>(chain->GetListOfFiles()->At(chain->GetTreeNumber())))
         return {element->GetTitle(), element->GetName()};
   return {tree->GetCurrentFile()->GetName(), MevlarkTreePath(tree)};
}

bool MevlarkSameId(const MevlarkFileId &a, const MevlarkFileId &b)
{
   return std::memcmp(a.uuid, b.uuid, sizeof a.uuid) == 0 && a.entries == b.entries && a.end == b.end &&
          a.modified == b.modified && a.treeKey == b.treeKey;
}

// The sum of the largest values of tree's leaves: it grows with any count or
// length.
Long64_t MevlarkMaximaOf(TTree *tree)
{
   Long64_t sum = 0;
   for (TObject *o : *tree->GetListOfLeaves())
      sum += static_cast<TLeaf *>(o)->GetMaximum();
   return sum;
}

// What the tree that owner reads now (tree) holds: the verdict of its file
// when the open file is the one that was checked, else the file as it is on
// disk now, else (a tree in memory, or one that differs from its file) the
// tree itself.  Looked at once for every live tree while its file, entries,
// bytes and branches stay as they were.
const MevlarkSeen &MevlarkLook(TTree *owner, TTree *tree)
{
   static MevlarkSeen unwatched;
   MevlarkWatch *watch = MevlarkWatch::Get();
   const TFile *file = tree->GetCurrentFile();
   const Long64_t entries = tree->GetEntries(), bytes = tree->GetTotBytes();
   const Long64_t maxima = file ? 0 : MevlarkMaximaOf(tree);
   const Int_t branches = tree->GetListOfBranches()->GetEntriesFast();
   if (watch) {
      auto found = watch->seen.find(tree);
      if (found != watch->seen.end() && found->second.file == file && found->second.entries == entries &&
          found->second.bytes == bytes && found->second.maxima == maxima && found->second.branches == branches)
         return found->second;
   }
   MevlarkSeen look;
   look.file = file;
   look.entries = entries;
   look.bytes = bytes;
   look.maxima = maxima;
   look.branches = branches;
   look.serial = watch ? ++watch->serial : 0;
   if (file) {
      const auto source = MevlarkSourceOf(owner, tree);
      const MevlarkFileId id = MevlarkIdOf(tree);
      MevlarkVerdictPtr known = MevlarkVerdictOfPath(source.first, source.second);
      if (!MevlarkSameId(known->id, id)) {
         MevlarkForgetPath(source.first, source.second); // the file on disk, as it is now
         known = MevlarkVerdictOfPath(source.first, source.second);
      }
      if (MevlarkSameId(known->id, id))
         look.verdict = known;
   }
   if (!look.verdict)
      look.verdict = std::make_shared<const MevlarkVerdict>(MevlarkCheckTree(tree));
   tree->SetBit(kMustCleanup);
   return watch ? (watch->seen[tree] = look) : (unwatched = look);
}

// Forgets what was seen of tree: the next look checks it afresh.
void MevlarkForgetTree(TTree *owner, TTree *tree)
{
   MevlarkWatch *watch = MevlarkWatch::Get();
   if (!watch || !tree)
      return;
   watch->seen.erase(tree);
   if (tree->GetCurrentFile()) {
      const auto source = MevlarkSourceOf(owner, tree);
      MevlarkForgetPath(source.first, source.second);
   }
}

// Every tree that an entry of input is read from now, each with the tree or
// chain that reads it: input's current tree and the current trees of the
// friends of both, and of theirs.
std::vector<std::pair<TTree *, TTree *>> MevlarkTreesReadNow(TTree *input)
{
   std::vector<std::pair<TTree *, TTree *>> read;
   if (TTree *tree = input->GetTree())
      read.push_back({input, tree});
   for (size_t i = 0; i < read.size() && read.size() < 64; ++i) {
      for (TTree *owner : {read[i].first, read[i].second}) {
         TList *friends = owner->GetListOfFriends();
         if (!friends)
            continue;
         for (TObject *o : *friends) {
            TTree *other = static_cast<TFriendElement *>(o)->GetTree();
            TTree *tree = other ? other->GetTree() : nullptr;
            if (tree && std::none_of(read.begin(), read.end(), [tree](auto &r) { return r.second == tree; }))
               read.push_back({other, tree});
         }
      }
   }
   return read;
}

// True when the file of verdict v fits the members; otherwise one error line
// (from where) says why, and what follows.
bool MevlarkFits(const MevlarkVerdict &v, const char *where = "Mevlark",
                 const char *what = "its entries are not read")
{
   if (!v.misfit.empty())
      Error(where, "%s: %s", v.misfit.c_str(), what);
   return v.misfit.empty();
}

// True when every tree that input reads now fits the members; otherwise one
// error line (from where) says why, naming the file that does not fit, and
// what follows.
bool MevlarkFitsNow(TTree *input, const char *where = "Mevlark", const char *what = "its entries are not read")
{
   TTree *tree = input->GetTree();
   if (!tree)
      return true;
   auto fits = [where, what](TTree *owner, TTree *read) {
      return MevlarkFits(*MevlarkLook(owner, read).verdict, where, what);
   };
   if (!input->GetListOfFriends() && !tree->GetListOfFriends())
      return fits(input, tree);
   for (const auto &r : MevlarkTreesReadNow(input))
      if (!fits(r.first, r.second))
         return false;
   return true;
}

// True when ROOT may move input to entry: every file that it would open and
// bind for that entry fits the members.  Follows ROOT's own steps for a chain:
// the file that holds the entry by the offsets known now, and, for files
// whose entry counts are not known yet, the files after it while the entry
// lies beyond them (ROOT opens those to count them, and binds only the file
// that holds the entry).  Friend chains without an index move to the same
// entry.  Otherwise one error line says why and false.
bool MevlarkClearToLoad(TTree *input, Long64_t entry, Int_t depth = 0)
{
   if (depth > 8 || entry < 0)
      return true;
   if (auto *chain = dynamic_cast<TChain *>(input)) {
      const Int_t n = chain->GetNtrees();
      const Long64_t *known = chain->GetTreeOffset();
      const Int_t current = chain->GetTree() ? chain->GetTreeNumber() : -1;
      const bool stays = current >= 0 && entry >= known[current] && entry < known[current + 1] &&
                         entry != TTree::kMaxEntries - 1;
      std::vector<Long64_t> offsets;
      if (!stays)
         offsets.assign(known, known + n + 1);
      Long64_t total = chain->GetEntriesFast();
      for (Int_t step = 0; !stays && n > 0 && step <= n; ++step) {
         if (entry > 0 && entry >= total && entry != TTree::kMaxEntries - 1)
            break; // ROOT refuses the entry
         Int_t t = 0;
         while (t < n && !(entry < offsets[t + 1]))
            ++t;
         auto *element = static_cast<TChainElement *>(chain->GetListOfFiles()->At(t));
         if (!element)
            break;
         const MevlarkVerdict &v = *MevlarkVerdictOfPath(element->GetTitle(), element->GetName());
         const Long64_t entries = v.problem.empty() ? v.id.entries : 0;
         if (offsets[t + 1] != offsets[t] + entries) {
            offsets[t + 1] = offsets[t] + entries;
            total = offsets[n];
            if (entry >= offsets[t + 1] && t < n - 1 && entry < offsets[t + 2])
               continue; // opened to be counted, not bound
         }
         if (v.problem.empty() && !MevlarkFits(v))
            return false;
         break;
      }
   }
   if (TList *friends = input->GetListOfFriends())
      for (TObject *o : *friends) {
         TTree *other = static_cast<TFriendElement *>(o)->GetTree();
         if (other && !other->GetTreeIndex() && !MevlarkClearToLoad(other, entry, depth + 1))
            return false;
      }
   return true;
}

// The friends' current trees of input, to tell when one of them changed.
std::vector<std::pair<const TObject *, Int_t>> MevlarkFriendsNow(TTree *input)
{
   std::vector<std::pair<const TObject *, Int_t>> friends;
   if (!input->GetListOfFriends() && !(input->GetTree() && input->GetTree()->GetListOfFriends()))
      return friends;
   const auto read = MevlarkTreesReadNow(input);
   for (size_t i = 1; i < read.size(); ++i) {
      auto *chain = dynamic_cast<TChain *>(read[i].first);
      friends.push_back({read[i].second, chain ? chain->GetTreeNumber() : -1});
   }
   return friends;
}

// ---------------------------------------------------------------------------
// Trees that are alive, and the objects that read them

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

// The record of object's own Init, while its tree is the one that Init
// attached; none for a copy, or after fChain was set by hand.
MevlarkAttachment *MevlarkAttachmentOf(const MevlarkObject &ev)
{
   MevlarkWatch *watch = MevlarkWatch::Get();
   if (!watch)
      return nullptr;
   auto found = watch->objects.find(ev.self);
   return found != watch->objects.end() && found->second.tree == ev.tree ? &found->second : nullptr;
}

// Takes ev's tree under watch for its Init; false, with an error line, when
// the tree is one that was deleted (a tree that ROOT holds at the same
// address is a new one).
bool MevlarkAttach(const MevlarkObject &ev)
{
   TTree *tree = ev.tree;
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
   auto known = watch->live.find(tree);
   const Long64_t serial = known != watch->live.end() ? known->second : (watch->live[tree] = ++watch->serial);
   MevlarkAttachment &own = watch->objects[ev.self] = MevlarkAttachment();
   own.tree = tree;
   own.serial = serial;
   return true;
}

void MevlarkDetach(const void *self)
{
   if (MevlarkWatch *watch = MevlarkWatch::Get())
      watch->objects.erase(self);
}

// True when the tree of ev was deleted since it was attached; where names the
// caller of the error line, none for silence.  An object's own Init attached
// one tree: a tree at the same address attached since is another one.
bool MevlarkTreeGone(const MevlarkObject &ev, const char *where)
{
   MevlarkWatch *watch = MevlarkWatch::Get();
   bool gone = !watch;
   if (watch) {
      auto own = watch->objects.find(ev.self);
      if (own != watch->objects.end() && own->second.tree == ev.tree) {
         auto alive = watch->live.find(ev.tree);
         gone = alive == watch->live.end() || alive->second != own->second.serial;
      } else {
         gone = !watch->gone.empty() && watch->gone.count(ev.tree);
      }
   }
   if (gone && where)
      Error(where, "this object's tree was deleted with its file or by its owner: nothing read; pass a live tree "
                   "to Init");
   return gone;
}

// True while the tree of ev is alive and attached by an Init.
bool MevlarkTreeAttached(const MevlarkObject &ev)
{
   MevlarkWatch *watch = MevlarkWatch::Get();
   return watch && !MevlarkTreeGone(ev, nullptr) && watch->live.count(ev.tree);
}

// True unless ev's own Init bound nothing (its tree did not fit); where names
// the caller of the error line.
bool MevlarkBound(const MevlarkObject &ev, const char *where)
{
   const MevlarkAttachment *own = MevlarkAttachmentOf(ev);
   if (!own || own->bound)
      return true;
   Error(where, "this object's members are bound to no tree: Init refused the tree it was given; pass a tree that "
                "fits to Init");
   return false;
}

void MevlarkSetBound(const MevlarkObject &ev, bool bound)
{
   if (MevlarkAttachment *own = MevlarkAttachmentOf(ev))
      own->bound = bound;
}

// Notes whether the last positioning of ev was refused: Show() then shows no
// entry.  Returns ok.
bool MevlarkPositioned(const MevlarkObject &ev, bool ok)
{
   if (MevlarkAttachment *own = MevlarkAttachmentOf(ev))
      own->refused = !ok;
   return ok;
}

bool MevlarkLastRefused(const MevlarkObject &ev)
{
   const MevlarkAttachment *own = MevlarkAttachmentOf(ev);
   return own && own->refused;
}

// Notes which tree ev's handles were fetched from (Notify), and tells whether
// they come from another tree than the one read now: GetEntry and Show move
// a chain behind LoadTree's back, and away and back again is another tree.
void MevlarkHandlesFetched(const MevlarkObject &ev)
{
   if (MevlarkAttachment *own = MevlarkAttachmentOf(ev))
      own->handles = ev.tree->GetTree() ? MevlarkLook(ev.tree, ev.tree->GetTree()).serial : 0;
}

bool MevlarkHandlesStale(const MevlarkObject &ev)
{
   const MevlarkAttachment *own = MevlarkAttachmentOf(ev);
   return own && ev.tree->GetTree() && own->handles != MevlarkLook(ev.tree, ev.tree->GetTree()).serial;
}

// True when a friend of ev's tree moved to another tree since the last call.
bool MevlarkFriendsMoved(const MevlarkObject &ev)
{
   MevlarkAttachment *own = MevlarkAttachmentOf(ev);
   auto now = MevlarkFriendsNow(ev.tree);
   if (!own)
      return !now.empty();
   const bool moved = now != own->friends;
   own->friends = std::move(now);
   return moved;
}

// Positions ev's input on entry through ROOT alone (the handles stay as they
// are), once every file that ROOT would bind for it was checked, and tells
// whether every tree that the entry is read from fits and ev is bound.
bool MevlarkEntryReadable(const MevlarkObject &ev, Long64_t entry, const char *who)
{
   return MevlarkClearToLoad(ev.tree, entry) && ev.tree->LoadTree(entry) >= 0 && MevlarkFitsNow(ev.tree) &&
          MevlarkBound(ev, who);
}

// For Init: whether the members may be bound to input, whose trees read now
// are checked afresh.  A chain with no tree loaded binds no file: each file
// is checked before the chain opens it.  A tree that does not fit is bound to
// nothing, with one error line.
bool MevlarkBindable(TTree *input)
{
   if (!input->GetTree())
      return true;
   for (const auto &r : MevlarkTreesReadNow(input))
      MevlarkForgetTree(r.first, r.second);
   return MevlarkFitsNow(input, "Mevlark::Init", "nothing bound, no entry is read; pass a tree that fits to Init");
}

// Loads the first tree that a chain can read, as its first look-up would, and
// tells whether it has a tree to read; the file is checked before ROOT opens
// and binds it.  ROOT's line for each file that does not open is replaced by
// one line of the class: the study names every such file before it reads any.
void MevlarkLoadFirstTree(TTree *input)
{
   auto *chain = dynamic_cast<TChain *>(input);
   if (!chain || chain->GetTree())
      return;
   const Int_t files = chain->GetListOfFiles()->GetEntries();
   if (files > 0 && MevlarkClearToLoad(chain, 0)) {
      MevlarkQuiet quiet;
      chain->LoadTree(0);
   }
   const std::string defaults = MevlarkDefaultNote(chain);
   if (!chain->GetTree() && files == 0)
      Warning("Mevlark::Init", "chain \"%s\" has no files yet: files added to it later are read when an entry is",
              chain->GetName());
   else if (!chain->GetTree() && !defaults.empty())
      Warning("Mevlark::Init", "chain \"%s\" has no tree to read: none of its %d files opens with its tree. It is %s; "
                               "set them (.rootrc, or gEnv->SetValue before Mevlark t;) to where the files are",
              chain->GetName(), files, defaults.c_str());
   else if (!chain->GetTree())
      Warning("Mevlark::Init", "chain \"%s\" has no tree to read: none of its %d files opens with its tree; they "
                               "are tried again when an entry is read",
              chain->GetName(), files);
   else if (chain->GetTreeNumber() > 0)
      Warning("Mevlark::Init", "chain \"%s\": its first %d file(s) do not open with its tree; its entries start in %s",
              chain->GetName(), chain->GetTreeNumber(), chain->GetCurrentFile()->GetName());
}

// Says in one line how many of the members the tree read now has no leaf for.
void MevlarkReportAbsent(TTree *input)
{
   TTree *tree = input->GetTree();
   if (!tree)
      return;
   const std::vector<const char *> &absent = MevlarkLook(input, tree).verdict->absent;
   if (absent.empty())
      return;
   std::string first;
   for (size_t i = 0; i < absent.size() && i < 3; ++i)
      first += std::string(i ? ", " : "") + absent[i];
   Warning("Mevlark::Init", "the input lacks %zu of the %zu leaves (%s%s): their members are not filled",
           absent.size(), MevlarkSpecs().members.size, first.c_str(), absent.size() > 3 ? ", ..." : "");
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
bool MevlarkFillsMembers(const MevlarkObject &ev, const std::vector<MevlarkLeaf> &leaves, const char *who)
{
   if (MevlarkTreeGone(ev, who))
      return false;
   if (leaves.empty()) {
      const char *begin = static_cast<const char *>(ev.self);
      auto inside = [begin, &ev](const void *a) {
         return static_cast<const char *>(a) >= begin && static_cast<const char *>(a) < begin + ev.size;
      };
      if (auto *chain = dynamic_cast<TChain *>(ev.tree)) {
         for (TObject *o : *chain->GetStatus())
            if (inside(static_cast<TChainElement *>(o)->GetBaddress()))
               return true;
      } else {
         for (TObject *o : *ev.tree->GetListOfLeaves())
            if (inside(static_cast<TLeaf *>(o)->GetBranch()->GetAddress()))
               return true;
      }
      return false;
   }
   for (const MevlarkLeaf &leaf : leaves) {
      bool present = false;
      const void *bound = MevlarkBoundAddress(ev.tree, leaf.branch, present);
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

// The leaves of leaves that input reads no value of: switched off with
// SetBranchStatus, on the chain (its status list, in the order ROOT applies
// it to every file, with its wildcards) or on the tree.
std::string MevlarkSwitchedOff(TTree *input, const std::vector<MevlarkLeaf> &leaves)
{
   std::string off;
   auto *chain = dynamic_cast<TChain *>(input);
   for (const MevlarkLeaf &leaf : leaves) {
      bool on = true;
      if (chain) {
         const TString name = leaf.branch;
         for (TObject *o : *chain->GetStatus()) {
            auto *element = static_cast<TChainElement *>(o);
            if (element->GetStatus() == -1)
               continue;
            const TString pattern = element->GetName();
            Ssiz_t length = 0;
            const bool matches = name == pattern || name.BeginsWith(pattern + ".") ||
                                 (name.Index(TRegexp(pattern, kTRUE), &length) == 0 && length == name.Length());
            if (matches)
               on = element->GetStatus() != 0;
         }
      } else if (input->GetBranch(leaf.branch)) {
         on = input->GetBranchStatus(leaf.branch);
      }
      if (!on)
         off += std::string(off.empty() ? "" : ", ") + leaf.branch;
   }
   return off;
}

// ---------------------------------------------------------------------------
// The files that the study checked, and what every pass compares with them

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

// Why the tree of a file cannot be read whole: a misfit, or a missing leaf.
std::string MevlarkTreeProblem(const MevlarkVerdict &v, const std::vector<MevlarkLeaf> &leaves)
{
   if (!v.misfit.empty())
      return v.misfit;
   for (const MevlarkLeaf &leaf : leaves)
      if (v.Lacks(leaf.branch))
         return TString::Format("no leaf %s", leaf.branch).Data();
   return "";
}

// Checks every file of ev's input before the study reads it: that it opens,
// holds its tree, fits the members and has every leaf of leaves, that a file
// that the chain holds open is the one on disk, and that the entry count
// given to the chain for it, if any, is its own.  Records each file as it was
// checked; returns every bad file, each on a line of its own with the reason,
// or empty when all are good (also for a chain of no files).
std::string MevlarkCheckInput(const MevlarkObject &ev, const std::vector<MevlarkLeaf> &leaves,
                              MevlarkInputRecord &record)
{
   record = MevlarkInputRecord();
   auto *chain = dynamic_cast<TChain *>(ev.tree);
   if (!chain) {
      TTree *tree = ev.tree;
      const MevlarkVerdict &v = *MevlarkLook(tree, tree).verdict;
      const bool inFile = tree->GetCurrentFile() != nullptr;
      const std::string path = inFile ? tree->GetCurrentFile()->GetName() : tree->GetName();
      record.files.push_back({path, inFile ? MevlarkTreePath(tree) : "", v.id, 0});
      record.entries = v.id.entries;
      const std::string problem = MevlarkTreeProblem(v, leaves);
      if (problem.empty())
         return "";
      return TString::Format("\n   %s %s: %s", inFile ? "file" : "tree", path.c_str(), problem.c_str()).Data();
   }
   std::string lines;
   Int_t number = 0;
   for (TObject *o : *chain->GetListOfFiles()) {
      auto *element = static_cast<TChainElement *>(o);
      const MevlarkVerdict &v = *MevlarkVerdictOfPath(element->GetTitle(), element->GetName());
      std::string problem = v.problem;
      if (problem.empty()) {
         problem = MevlarkTreeProblem(v, leaves);
         if (problem.empty() && chain->GetTree() && chain->GetTreeNumber() == number) {
            const std::string change = MevlarkIdChange(MevlarkIdOf(chain->GetTree()), v.id);
            if (!change.empty())
               problem = "not the file that the chain holds open: " + change;
         }
         const Long64_t counted = element->GetEntries();
         if (problem.empty() && counted != TTree::kMaxEntries && counted != v.id.entries)
            problem = TString::Format("the chain counts %lld entries for it (given to TChain::Add, or read when it "
                                      "opened the file before), the file holds %lld",
                                      counted, v.id.entries)
                         .Data();
         record.files.push_back({element->GetTitle(), element->GetName(), v.id, record.entries});
         record.entries += v.id.entries;
      }
      if (!problem.empty())
         lines += TString::Format("\n   %s: %s", element->GetTitle(), problem.c_str()).Data();
      ++number;
   }
   return lines;
}

// What became of file index of the record, opened anew from its path; a tree
// in memory has no file to open.
std::string MevlarkRecordedFileProblem(const MevlarkInputRecord &record, Int_t index)
{
   const MevlarkCheckedFile &was = record.files[index];
   if (was.tree.empty())
      return "";
   std::unique_ptr<TFile> file;
   TTree *tree = nullptr;
   std::string problem = MevlarkOpenProblem(was.path, was.tree, file, tree);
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
std::string MevlarkFileNameOf(const MevlarkObject &ev, Long64_t entry, const MevlarkInputRecord *record)
{
   const Int_t index = record ? record->FileOf(entry) : -1;
   if (index >= 0)
      return record->files[index].path;
   TFile *file = ev.tree->GetCurrentFile();
   return file ? file->GetName() : "unknown";
}

// For a pass positioned on entry (local entry local of the tree that ev's
// input reads now): why the entry's file must not be read, or empty.  The
// file must have every leaf of leaves, and, with a record, be the file that
// was checked for that entry.  Runs once for every tree looked at: seen holds
// the serial of the last look that passed.
std::string MevlarkPassFileProblem(const MevlarkObject &ev, Long64_t entry, Long64_t local,
                                   const std::vector<MevlarkLeaf> &leaves, const MevlarkInputRecord *record,
                                   Long64_t &seen)
{
   TTree *tree = ev.tree->GetTree();
   const MevlarkSeen &look = MevlarkLook(ev.tree, tree);
   if (look.serial == seen && seen != 0)
      return "";
   const std::string name = look.verdict->id.name.empty() ? tree->GetName() : look.verdict->id.name;
   for (const MevlarkLeaf &leaf : leaves)
      if (look.verdict->Lacks(leaf.branch))
         return TString::Format("file %s has no leaf %s", name.c_str(), leaf.branch).Data();
   if (record) {
      const Int_t index = record->FileOf(entry);
      auto *chain = dynamic_cast<TChain *>(ev.tree);
      const Int_t number = chain ? chain->GetTreeNumber() : 0;
      std::string change;
      if (index < 0)
         change = "the input has more entries than its files had";
      else if (index == number && entry - local == record->files[index].first)
         change = MevlarkIdChange(record->files[index].id, MevlarkIdOf(tree));
      else if ((change = MevlarkRecordedFileProblem(*record, index)).empty())
         change = "the chain reads its entries from another file";
      if (!change.empty())
         return TString::Format("file %s changed since the study checked it: %s",
                                MevlarkFileNameOf(ev, entry, record).c_str(), change.c_str())
            .Data();
   }
   seen = look.serial;
   return "";
}

} // namespace

#endif // MevlarkInput_h
