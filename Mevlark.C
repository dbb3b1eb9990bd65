// PDF reweighting study of the event class Mevlark.
//
// get_pdf(index) computes the weight of every entry under one of 46 parton
// density sets; Loop() runs all 46 passes, sums the weight ratios over all
// entries and over those that pass the cut selection, writes eight
// histograms to Pdferr_hists.root and prints the summary with the
// asymmetric PDF error of the acceptance.
//
// The densities come from the Dorvane (sets 0 to 2) and Kestrin (3 to 45)
// interfaces, whose library must be loaded first (rootlogon.C does it).

#define Mevlark_cxx
#include "Mevlark.h"

#include "pdf/Dorvane.h"
#include "pdf/Kestrin.h"

#include <TApplication.h>
#include <TH1F.h>
#include <TLorentzVector.h>
#include <TProfile.h>
#include <TSysEvtHandler.h>
#include <TSystem.h>

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <iostream>
#include <memory>

#include <unistd.h>

using std::cout;
using std::endl;

namespace MevlarkStudy {
const Int_t kNumSets = 46;                 // PDF set indices 0 to 45
const Long_t kWeightTableEntries = 50000; // entries whose weights the table holds, per set
} // namespace MevlarkStudy

// Weight of entry e under PDF set s, written by get_pdf(s).
Float_t Eventpdfwt[MevlarkStudy::kNumSets][MevlarkStudy::kWeightTableEntries];
// Number of entries that a weight pass processes, set by Loop.
Long_t myentries;

namespace MevlarkStudy {

// Set by a weight pass that refused its input or stopped on an entry it could not read.
bool gPassFailed = false;

// Set when the user interrupts a study in a batch session that quits when it
// is done (root -b -q): the study stops at the next entry.
bool gInterrupted = false;

// Set by a Loop that printed the whole summary and wrote Pdferr_hists.root;
// a batch run tells its caller from it whether the study ran.
bool gStudyCompleted = false;

// The members that a weight pass reads, and those that the cut selection adds.
#define MEVLARK_PASS_LEAVES(X) X(hepg_ID) X(hepg_IDparent) X(hepg_Px) X(hepg_Py) X(hepg_Pz) X(hepg_E)
#define MEVLARK_CUT_LEAVES(X)                                                                                \
   X(summary_fnTightLepton) X(summary_fnLooseLepton) X(summary_fnTightJet) X(summary_fTopEventClass)         \
   X(summary_fmuoMet)

// The leaves that the study reads, each with the member it must fill.
std::vector<MevlarkLeaf> StudyLeaves(const Mevlark &ev, bool withCuts)
{
   std::vector<MevlarkLeaf> leaves;
#define MEVLARK_STUDY_LEAF(member) leaves.push_back({MevlarkBranchOf("b_" #member), ev.member});
   MEVLARK_PASS_LEAVES(MEVLARK_STUDY_LEAF)
   if (withCuts) {
      MEVLARK_CUT_LEAVES(MEVLARK_STUDY_LEAF)
   }
#undef MEVLARK_STUDY_LEAF
   return leaves;
}

// True when every leaf of leaves is read: a leaf switched off with
// SetBranchStatus counts as missing.  Otherwise one error line from who
// names them, followed by what.
bool LeavesSwitchedOn(const Mevlark &ev, const std::vector<MevlarkLeaf> &leaves, const char *who, const char *what)
{
   const std::string off = MevlarkSwitchedOff(ev.fChain, leaves);
   if (!off.empty())
      Error(who, "leaves that the study reads are switched off (SetBranchStatus): %s: %s", off.c_str(), what);
   return off.empty();
}

// True when the study's input has no friend trees: the study reads one tree
// or chain, whose files its check before the passes covers.
bool WithoutFriends(const Mevlark &ev)
{
   TList *friends = ev.fChain->GetListOfFriends();
   if (!friends || friends->GetSize() == 0)
      return true;
   Error("Mevlark::Loop", "the input has %d friend tree(s), first \"%s\": the study reads one tree or chain without "
                          "friends: nothing done, Pdferr_hists.root left as it was",
         friends->GetSize(), friends->First()->GetName());
   return false;
}

// The files that Loop checked before its passes, while they run; none for a
// weight pass that the user runs alone.
const MevlarkInputRecord *gCheckedInput = nullptr;

// Parton type of a generator particle for the densities: 0 gluon, 1 up,
// 2 down, 3 strange, 4 charm, negative for an antiquark.  The sign of the
// product of the identifier and its parent's reads the parton relative to a
// parent of positive identifier; a parent identifier 0 gives type 1.
Int_t PartonType(Int_t id, Int_t parent, Int_t np)
{
   const Long64_t absId = std::llabs(Long64_t(id));
   if (absId == 21)
      return 0;
   if (absId == 5) {
      cout << " Found a b quark in proton: particle " << np << endl;
      return 1;
   }
   static const Int_t kQuarkType[5] = {0, 2, 1, 3, 4}; // by |id|: down 2, up 1, strange 3, charm 4
   if (absId < 1 || absId > 4)
      return 1;
   const Long64_t s = Long64_t(id) * parent;
   if (s > 0)
      return kQuarkType[absId];
   if (s < 0)
      return -kQuarkType[absId];
   return 1;
}

// Density of parton type ptype from the nine x-weighted outputs of Structm.
Double_t StructmDensity(Int_t ptype, Double_t partx, Double_t uval, Double_t dval, Double_t usea, Double_t dsea,
                        Double_t str, Double_t chm, Double_t glu)
{
   switch (ptype) {
   case 1: return (uval + usea) / partx;
   case -1: return usea / partx;
   case 2: return (dval + dsea) / partx;
   case -2: return dsea / partx;
   case 3:
   case -3: return str / partx;
   case 4:
   case -4: return chm / partx;
   default: return glu / partx; // type 0
   }
}

// The cut selection on element 0 of the event summary; the first failing test decides.
bool PassesCuts(const Mevlark &ev)
{
   if (ev.summary_fnTightLepton[0] != 1)
      return false;
   if (ev.summary_fnLooseLepton[0] != 0)
      return false;
   if (!(ev.summary_fnTightJet[0] > 2))
      return false;
   if ((ev.summary_fTopEventClass[0] & 8) != 0)
      return false;
   return ev.summary_fmuoMet[0] > 20.0;
}

// Reference set whose weight divides the weight of set pdfnum.
Int_t ReferenceSet(Int_t pdfnum)
{
   Int_t ref = 0;
   if (pdfnum > 5)
      ref = 5;
   if (pdfnum == 2)
      ref = 1;
   if (pdfnum == 4)
      ref = 3;
   return ref;
}

// Adds eigenvector pair (a1, a2) to the sums of squared upward and downward
// deviations from a0; a pair with a NaN deviation is reported and adds nothing.
void AddEigenvectorPair(Double_t a1, Double_t a2, Double_t a0, Double_t &sumpls, Double_t &summin)
{
   const Double_t temp1 = a1 - a0;
   const Double_t temp2 = a2 - a0;
   if (temp1 <= 0 && temp2 <= 0) {
      summin += 0.5 * (temp1 * temp1 + temp2 * temp2);
   } else if (temp1 > 0 && temp2 > 0) {
      sumpls += 0.5 * (temp1 * temp1 + temp2 * temp2);
   } else if (temp1 > 0 && temp2 <= 0) {
      sumpls += temp1 * temp1;
      summin += temp2 * temp2;
   } else if (temp1 <= 0 && temp2 > 0) {
      sumpls += temp2 * temp2;
      summin += temp1 * temp1;
   } else {
      cout << "Error :: No Valid Category !! " << "\n";
   }
}

// Positions the input on jentry and reads it whole; on failure says which
// entry of which file could not be read and returns false.  A file that lacks
// one of leaves, or that is not the one that Loop checked, is refused on its
// first entry; seen keeps the last file found good.
bool ReadEntry(Mevlark &ev, Int_t jentry, const char *who, const std::vector<MevlarkLeaf> &leaves, Long64_t &seen)
{
   if (gInterrupted) {
      Error(who, "interrupted at entry %d: stopped", jentry);
      return false;
   }
   const Int_t local = ev.LoadTree(jentry);
   const std::string problem = local < 0 ? MevlarkUnloadedEntryProblem(jentry, gCheckedInput)
                                         : MevlarkPassFileProblem(MevlarkSelf(ev), jentry, local, leaves,
                                                                  gCheckedInput, seen);
   const Int_t bytes = local < 0 || !problem.empty() ? 0 : ev.fChain->GetEntry(jentry, 0);
   if (local >= 0 && problem.empty() && bytes >= 0)
      return true;
   if (!problem.empty())
      Error(who, "entry %d could not be read (%s): stopped", jentry, problem.c_str());
   else
      Error(who, "entry %d could not be read (%s %d, file %s): stopped", jentry,
            local < 0 ? "LoadTree returned" : "GetEntry returned", local < 0 ? local : bytes,
            MevlarkFileNameOf(MevlarkSelf(ev), jentry, gCheckedInput).c_str());
   return false;
}

// While a study runs in a batch session that quits when it is done, an
// interrupt (Ctrl-C, SIGINT) asks the study to stop, in place of ROOT's
// handler, which would return to a prompt that -q then leaves with status 0.
// The session then exits with 130, the shell's status for an interrupt,
// leaving an earlier Pdferr_hists.root as it was.  At the prompt ROOT's own
// handling stays: back to the prompt, with no summary.
class BatchInterrupts {
public:
   BatchInterrupts()
   {
      gInterrupted = false;
      if (!gROOT->IsBatch() || !gApplication || !gApplication->QuitOpt())
         return;
      TSignalHandler *handler = gApplication->GetSignalHandler();
      if (handler && handler->GetSignal() == kSigInterrupt) {
         fRoots = handler;
         fRoots->Remove();
      }
      fOwn = std::make_unique<Stop>();
      fOwn->Add();
   }

   ~BatchInterrupts()
   {
      if (fOwn)
         fOwn->Remove();
      if (fRoots)
         fRoots->Add();
      if (fOwn && gInterrupted) {
         Error("Mevlark::Loop", "interrupted: no summary, Pdferr_hists.root left as it was");
         gSystem->Exit(130);
      }
   }

private:
   struct Stop : public TSignalHandler {
      Stop() : TSignalHandler(kSigInterrupt, kFALSE) {}
      Bool_t Notify() override
      {
         gInterrupted = true;
         return kTRUE;
      }
   };
   TSignalHandler *fRoots = nullptr;
   std::unique_ptr<Stop> fOwn;
};

// One half of the study: the per-set sums of the weight ratios and the four
// histograms, of all entries or of the entries that pass the cut selection.
struct StudyHalf {
   const char *prefix;   // of the histogram names: "h_" or "h_cut"
   const char *wtsTitle; // title of the half's two profiles
   Float_t *sums;        // per PDF set, the sum of the weight ratios
   TH1F *ratio = nullptr, *ratio30 = nullptr;
   TProfile *wts = nullptr, *cteqwts = nullptr;

   // The set loop of one entry: its 46 ratios added to the sums and filled in.
   void Fill(Int_t jentry) const
   {
      for (Int_t pdfnum = 0; pdfnum < kNumSets; pdfnum++) {
         const Float_t denom = Eventpdfwt[ReferenceSet(pdfnum)][jentry];
         sums[pdfnum] = sums[pdfnum] + Eventpdfwt[pdfnum][jentry] / denom;
         wts->Fill(Double_t(pdfnum), Double_t(Eventpdfwt[pdfnum][jentry] / denom));
         if (pdfnum > 4)
            cteqwts->Fill(Double_t(pdfnum - 5), Double_t(Eventpdfwt[pdfnum][jentry] / Eventpdfwt[5][jentry]));
         // Inside the set loop on purpose: each entry fills the ratio histograms
         // 46 times, so their entry count is 46 per entry and the printed error
         // of the mean divides by the square root of that; stored results rely on it.
         ratio->Fill(Double_t(Eventpdfwt[1][jentry] / Eventpdfwt[0][jentry]));
         ratio30->Fill(Double_t(Eventpdfwt[36][jentry] / Eventpdfwt[0][jentry]));
      }
   }
};

// Books both halves in the process's top directory, so that no change of input
// file takes them along, in the booking order of the study: each kind for all
// entries, then for the passing ones.
void Book(StudyHalf &all, StudyHalf &cut)
{
   TDirectory::TContext top(gROOT);
   for (StudyHalf *h : {&all, &cut})
      h->ratio = new TH1F(TString(h->prefix) + "pdfratio", "  pdf wt ratio ", 150, 0.0, 15.0);
   for (StudyHalf *h : {&all, &cut})
      h->ratio30 = new TH1F(TString(h->prefix) + "pdfratio30", "  pdf wt ratio ", 150, 0.0, 15.0);
   for (StudyHalf *h : {&all, &cut})
      h->wts = new TProfile(TString(h->prefix) + "pdfwts", h->wtsTitle, 46, 0.0, 46.0, 0.0, 5.0, "");
   for (StudyHalf *h : {&all, &cut})
      h->cteqwts = new TProfile(TString(h->prefix) + "cteqpdfwts", h->wtsTitle, 41, 0.0, 41.0, 0.0, 5.0, "");
}

// The texts "Ratio]", "Precutis" and "fractio" below are kept as they are:
// stored logs and the readers that parse them rely on them.

// The scale factor of every set, for all entries and for the passing ones.
void PrintScaleFactors(const StudyHalf &all, const StudyHalf &cut, Int_t ncutpdfevents)
{
   for (Int_t pdfnum = 0; pdfnum < kNumSets; pdfnum++) {
      cout << "Num " << pdfnum << " All Pre cut Ratio of pdf's is " << all.sums[pdfnum] << "for num. events "
           << myentries << " scale factor of " << Float_t(all.sums[pdfnum] / myentries) << endl;
      cout << "Num " << pdfnum << " All Cut Ratio] of pdf's is " << cut.sums[pdfnum] << "for num. events "
           << ncutpdfevents << " scale factor of " << Float_t(cut.sums[pdfnum] / ncutpdfevents) << endl;
   }
}

void PrintMeans(const StudyHalf &all, const StudyHalf &cut)
{
   cout << " Mean of distribution Precutis " << all.ratio->GetMean(1) << " +- "
        << all.ratio->GetRMS(1) / sqrt(all.ratio->GetEntries()) << endl;
   cout << " Mean of distribution is " << cut.ratio->GetMean(1) << " +- "
        << cut.ratio->GetRMS(1) / sqrt(cut.ratio->GetEntries()) << endl;
}

const char *const kOutputName = "Pdferr_hists.root";

// True when path holds the whole output, read back as another process would:
// it opens with no recovery, is as long as its header says, its class
// descriptions read, and it holds the histograms hists under their names,
// each readable, and nothing else.
bool OutputWhole(const char *path, std::initializer_list<TH1 *> hists)
{
   TDirectory::TContext keep;
   MevlarkQuiet quiet; // a failure is reported once, by the caller
   std::unique_ptr<TFile> file(TFile::Open(path, "READ"));
   bool whole = file && !file->IsZombie() && !file->TestBit(TFile::kRecovered) && file->GetSize() == file->GetEND() &&
                file->GetListOfKeys()->GetSize() == Int_t(hists.size());
   if (whole) {
      std::unique_ptr<TList> infos(file->GetStreamerInfoList());
      whole = infos && infos->GetSize() > 0;
      if (infos)
         infos->Delete();
   }
   for (TH1 *h : hists)
      whole = whole && std::unique_ptr<TH1>(file->Get<TH1>(h->GetName())) != nullptr;
   return whole;
}

// Writes the eight histograms to a new Pdferr_hists.root, the profiles first;
// true when the file is whole on disk.  It is written under a name of its own
// in the working folder, switched to read-only when written (ROOT then puts
// its header, keys and free list on disk, and writes nothing later), checked,
// and only then renamed over any earlier Pdferr_hists.root, which a failed
// write leaves as it was.  The file stays open in the process, as the
// histograms stay in memory.
bool WriteOutput(const StudyHalf &all, const StudyHalf &cut)
{
   const std::initializer_list<TH1 *> hists = {all.wts,   cut.wts,   all.cteqwts, cut.cteqwts,
                                               all.ratio, cut.ratio, all.ratio30, cut.ratio30};
   // The working folder by name: ROOT would take a relative name in a folder
   // that is gone for the one its session started in.
   char cwd[4096];
   const TString folder = ::getcwd(cwd, sizeof cwd) ? cwd : "";
   const TString partial = TString::Format("%s/.%s.%d.part", folder.Data(), kOutputName, gSystem->GetPid());
   bool written = false;
   {
      MevlarkQuiet quiet; // a failure is reported in one line, below, in place of ROOT's
      // ROOT loads the histograms' classes on first use, looking in the working
      // folder: where that is gone, it would say so later.
      for (TH1 *h : hists)
         h->IsA();
      if (folder.Length() > 0) {
         TFile *fn = new TFile(partial, "RECREATE", "", 1);
         fn->cd();
         written = !fn->IsZombie();
         for (TH1 *h : hists)
            written = h->Write() > 0 && written;
         written = written && fn->ReOpen("READ") == 0 && OutputWhole(partial, hists) && !gInterrupted &&
                   gSystem->Rename(partial, folder + "/" + kOutputName) == 0;
         delete fn; // read-only by now, or failed: closing it writes nothing more
         if (!written)
            gSystem->Unlink(partial);
      }
   }
   if (written) {
      // What stays open is Pdferr_hists.root itself, under its own name.
      if (TFile *output = TFile::Open(kOutputName, "READ"))
         output->cd();
      return true;
   }
   Error("Mevlark::Loop", "%s could not be written whole in %s: the study did not complete, an earlier %s is left as "
                          "it was",
         kOutputName, folder.Length() ? folder.Data() : "the working folder, which is gone", kOutputName);
   return false;
}

// Acceptance of each eigenvector set relative to the central set, and the
// asymmetric PDF error from the 20 pairs.
// The ratios of eigenvector pair i (0 to 19) in the divided CTEQ profile:
// its sets stand in bins 2i + 2 and 2i + 3.
void EigenvectorPair(const TH1 &divided, Int_t i, Double_t &a1, Double_t &a2)
{
   a1 = divided.GetBinContent(2 * i + 2);
   a2 = divided.GetBinContent(2 * i + 3);
}

void PrintEigenvectorError(const StudyHalf &all, const StudyHalf &cut)
{
   cut.cteqwts->Divide(all.cteqwts);
   const Double_t a0 = 1.0;
   Double_t a1[20], a2[20];
   for (Int_t i = 0; i <= 19; i++) {
      EigenvectorPair(*cut.cteqwts, i, a1[i], a2[i]);
      cout << " bin" << i << " a1 " << a1[i] << " a2 " << a2[i] << endl;
   }
   Double_t sumpls = 0.0, summin = 0.0;
   for (Int_t i = 0; i <= 19; i++)
      AddEigenvectorPair(a1[i], a2[i], a0, sumpls, summin);
   const Double_t mindeltaA = sqrt(summin);
   const Double_t plsdeltaA = sqrt(sumpls);
   cout << "Positive PDF Error (fraction) = " << plsdeltaA << "\n";
   cout << "Negative PDF Error (fractio) = " << mindeltaA << "\n";
}

// Cross-section and acceptance ratios between named sets.
void PrintSetRatios(const StudyHalf &all, const StudyHalf &cut)
{
   cut.wts->Divide(all.wts);
   static const struct {
      Int_t bin;
      const char *label;
   } kRatioLines[4] = {
      {2, " Ratio of MRST72 to CTEQ5L PDF's:  cross section "},
      {3, " Ratio of MRST75 to MRST72 PDF's:  cross section "},
      {5, " Ratio of CTEQ6L1 to CTEQ6L PDF's:  cross section "},
      {6, " Ratio of CTEQ6M (NLO) to CTEQ5L (LO) PDF's:  cross section "},
   };
   for (const auto &line : kRatioLines)
      cout << line.label << all.wts->GetBinContent(line.bin) << " acceptance: " << cut.wts->GetBinContent(line.bin)
           << endl;
}

} // namespace MevlarkStudy

using namespace MevlarkStudy;

void Mevlark::get_pdf(Int_t index)
{
   gPassFailed = false;
   if (index < 0 || index >= kNumSets) {
      Error("Mevlark::get_pdf", "PDF set index %d is outside 0 to %d: nothing done", index, kNumSets - 1);
      gPassFailed = true;
      return;
   }
   if (myentries < 0 || myentries > kWeightTableEntries) {
      Error("Mevlark::get_pdf", "myentries is %ld, outside 0 to %ld, the size of the weight table: nothing done",
            myentries, kWeightTableEntries);
      gPassFailed = true;
      return;
   }
   if (myentries > 0 && !fChain) {
      Error("Mevlark::get_pdf", "no tree attached to read %ld entries from: nothing done", myentries);
      gPassFailed = true;
      return;
   }
   const std::vector<MevlarkLeaf> leaves = StudyLeaves(*this, false);
   if (myentries > 0 && (!MevlarkFillsMembers(MevlarkSelf(*this), leaves, "Mevlark::get_pdf") ||
                         !LeavesSwitchedOn(*this, leaves, "Mevlark::get_pdf", "nothing done"))) {
      gPassFailed = true;
      return;
   }

   cout << " Getting PDF weights for index " << index << endl;
   Dorvane *py = Dorvane::Instance();
   if (index <= 2) {
      static const Int_t kISet[3] = {4046, 3072, 3075};
      const Int_t ISet = kISet[index];
      const Int_t ngroup = ISet / 1000;
      const Int_t nset = ISet % 1000;
      cout << " ISet " << ISet << " ngroup " << ngroup << " nset " << nset;
      printf(" ngroup, nset: %3i %3i\n", ngroup, nset);
      py->Pdfset("NPTYPE", 1.0);
      py->Pdfset("NSET", Double_t(nset));
      py->Pdfset("NGROUP", Double_t(ngroup));
   }
   Kestrin *cteq6 = Kestrin::Instance();
   if (index > 2)
      cteq6->Setctq6(index <= 4 ? index : index + 95);

   Long64_t seen = 0;
   for (Int_t jentry = 0; jentry != myentries; jentry++) {
      if (!ReadEntry(*this, jentry, "Mevlark::get_pdf", leaves, seen)) {
         gPassFailed = true;
         return;
      }

      // Kinematics of the scattering: partons 4 and 5 in, pair 6 and 7 out.
      const Float_t P1 = pow(hepg_E[4], 2.0) - pow(hepg_Px[4], 2.0) - pow(hepg_Py[4], 2.0) - pow(hepg_Pz[4], 2.0);
      const Float_t P2 = pow(hepg_E[5], 2.0) - pow(hepg_Px[5], 2.0) - pow(hepg_Py[5], 2.0) - pow(hepg_Pz[5], 2.0);
      const TLorentzVector p1(hepg_Px[4], hepg_Py[4], hepg_Pz[4], hepg_E[4]);
      const TLorentzVector p2(hepg_Px[5], hepg_Py[5], hepg_Pz[5], hepg_E[5]);
      const TLorentzVector p3(hepg_Px[6], hepg_Py[6], hepg_Pz[6], hepg_E[6]);
      const TLorentzVector p4(hepg_Px[7], hepg_Py[7], hepg_Pz[7], hepg_E[7]);
      const Double_t shat = (p1 + p2).M2();
      const Double_t that = (p1 - p3).M2();
      const Double_t costhetahat = (shat / 2.0 + that) * 2.0 / shat;
      const Double_t mt1 = p3.M2();
      const Double_t mt2 = p4.M2();
      Double_t b34 = sqrt(pow(1.0 - mt1 / shat - mt2 / shat, 2.0) - 4.0 * mt1 * mt2 / (shat * shat));
      if (!(b34 > 0.0 && b34 < 10.0)) {
         cout << "shat " << shat << " that " << that << " b34 " << b34 << " costheta " << costhetahat << endl;
         b34 = 0.5;
      }
      const Double_t pthat = sqrt(shat) * b34 * sqrt(1.0 - costhetahat * costhetahat) / 2.0;
      Double_t Qscale = pthat * pthat + (Double_t(P1) + Double_t(P2) + 61250.0) / 2.0;
      if (!(Qscale > 0.0 && Qscale < 4000000.0)) {
         Qscale = 30625.0;
         cout << " pthat " << pthat << " Q2 " << Qscale << endl;
      }

      Double_t tot_pdfwt = 1.0;
      for (Int_t np = 4; np <= 5; np++) {
         const Double_t partx = (Double_t(hepg_E[np]) + fabs(Double_t(hepg_Pz[np]))) / 1960.0;
         const Int_t ptype = PartonType(hepg_ID[np], hepg_IDparent[np], np);
         Double_t pdfval;
         if (index <= 2) {
            Double_t uval, dval, usea, dsea, str, chm, bot, top, glu;
            py->Structm(partx, Qscale, uval, dval, usea, dsea, str, chm, bot, top, glu);
            pdfval = StructmDensity(ptype, partx, uval, dval, usea, dsea, str, chm, glu);
         } else {
            pdfval = cteq6->Ctq6pdf(ptype, partx, Qscale);
         }
         tot_pdfwt = tot_pdfwt * pdfval;
         if (tot_pdfwt > 50.0)
            cout << "Index " << index << " Total pdf wt " << tot_pdfwt << " parton type " << ptype << " part x "
                 << partx << endl;
      }
      Eventpdfwt[index][jentry] = Float_t(tot_pdfwt);
   }
}

void Mevlark::Loop()
{
   gStudyCompleted = false;
   BatchInterrupts interrupts;
   if (fChain == 0)
      return;
   const std::vector<MevlarkLeaf> leaves = StudyLeaves(*this, true);
   if (!MevlarkFillsMembers(MevlarkSelf(*this), leaves, "Mevlark::Loop") || !WithoutFriends(*this) ||
       !LeavesSwitchedOn(*this, leaves, "Mevlark::Loop", "nothing done, Pdferr_hists.root left as it was"))
      return;
   // The passes and the walk read exactly the files checked here.
   MevlarkInputRecord checked;
   const std::string unreadable = MevlarkCheckInput(MevlarkSelf(*this), leaves, checked);
   if (!unreadable.empty()) {
      const std::string defaults = MevlarkDefaultNote(fChain);
      Error("Mevlark::Loop", "the input cannot be read whole: nothing done, Pdferr_hists.root left as it was%s%s%s",
            unreadable.c_str(), defaults.empty() ? "" : "\n   The input is ", defaults.c_str());
      return;
   }

   const Int_t nentries = Int_t(fChain->GetEntries());
   if (nentries != checked.entries) {
      Error("Mevlark::Loop", "the input counts %d entries, its files %lld: the entry counts given to the chain differ "
                             "from its files', or a file changed while it was checked: nothing done, "
                             "Pdferr_hists.root left as it was",
            nentries, checked.entries);
      return;
   }
   if (nentries > kWeightTableEntries) {
      Error("Mevlark::Loop", "the input has %d entries, more than the %ld that the weight table holds: nothing done",
            nentries, kWeightTableEntries);
      return;
   }
   myentries = nentries;
   struct RecordInUse { // for the passes and the walk, until Loop returns
      explicit RecordInUse(const MevlarkInputRecord *record) { gCheckedInput = record; }
      ~RecordInUse() { gCheckedInput = nullptr; }
   } inUse(&checked);

   const Int_t MAXPDF = kNumSets;
   Float_t Eventpdfratio[kNumSets] = {};
   Float_t CutEventpdfratio[kNumSets] = {};
   Int_t ncutpdfevents = 0;
   StudyHalf all{"h_", " Pdfwts ", Eventpdfratio};
   StudyHalf cut{"h_cut", " Cut Events Pdfwts ", CutEventpdfratio};
   Book(all, cut);

   for (Int_t pdfnum = 0; pdfnum < MAXPDF; pdfnum++) {
      get_pdf(pdfnum);
      if (gPassFailed) {
         Error("Mevlark::Loop", "the weight pass for set %d stopped: no summary, Pdferr_hists.root left as it was",
               pdfnum);
         return;
      }
   }

   cout << myentries << "Events to process " << endl;
   Long64_t seen = 0;
   for (Int_t jentry = 0; jentry != myentries; jentry++) {
      if (!ReadEntry(*this, jentry, "Mevlark::Loop", leaves, seen)) {
         Error("Mevlark::Loop", "no summary, Pdferr_hists.root left as it was");
         return;
      }
      all.Fill(jentry);
      if (PassesCuts(*this)) {
         cut.Fill(jentry);
         ncutpdfevents++;
      }
   }

   // The file keeps the undivided profiles: both divisions come after the writes.
   PrintScaleFactors(all, cut, ncutpdfevents);
   PrintMeans(all, cut);
   const bool written = WriteOutput(all, cut);
   PrintEigenvectorError(all, cut);
   PrintSetRatios(all, cut);
   gStudyCompleted = written;
}
