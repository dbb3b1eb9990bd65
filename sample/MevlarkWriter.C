// Writes trees "Mevlark" in the layout that the event class reads: per object
// group a split TClonesArray of small TObject classes, plus the plain
// top-level leaves.  Used for the sample input and for test fixtures.
//
//   root -b -q -l -e '.L sample/MevlarkWriter.C+' -e 'WriteMevlarkSample("data", "mevlark_ttbar")'

#include "MevlarkRecord.h"

#include <TFile.h>
#include <TLorentzVector.h>
#include <TMath.h>
#include <TRandom3.h>
#include <TString.h>
#include <TSystem.h>
#include <TTree.h>
#include <TVector3.h>

#include <cstdio>
#include <cstring>
#include <iostream>

class MevlarkWriter {
public:
   // Creates file path holding a new tree "Mevlark" with every branch of the record.
   explicit MevlarkWriter(const char *path, Int_t compression = 1)
   {
      fFile = TFile::Open(path, "RECREATE", "", compression);
      if (!fFile || fFile->IsZombie()) {
         Error("MevlarkWriter", "cannot create %s", path);
         fFile = 0;
         return;
      }
      fTree = new TTree("Mevlark", "");
      for (Int_t g = 0; g < kMevlarkGroups; ++g)
         fGroups[g] = new TClonesArray(kMevlarkGroupInfo[g].className, kMevlarkGroupInfo[g].capacity);
      MevlarkBookBranches(fTree, fGroups, fPlain);
   }

   ~MevlarkWriter()
   {
      Close();
      for (Int_t g = 0; g < kMevlarkGroups; ++g)
         delete fGroups[g];
   }

   bool IsOpen() const { return fFile != 0; }

   // The collection of group name that the next Fill stores.
   TClonesArray *Group(const char *name)
   {
      const Int_t g = GroupIndex(name);
      return g < 0 ? 0 : fGroups[g];
   }

   // Object i of group name for the next Fill; the group then holds at least
   // i + 1 objects, every one of them constructed.
   TObject *At(const char *name, Int_t i)
   {
      TClonesArray *a = Group(name);
      if (!a || i < 0)
         return 0;
      for (Int_t k = a->GetEntriesFast(); k < i; ++k)
         a->ConstructedAt(k);
      return a->ConstructedAt(i);
   }

   MevlarkPlainLeaves &Plain() { return fPlain; }

   // Gives every value of the next entry its pattern value: counts[g] objects of group g.
   void FillPattern(Long64_t entry, const Int_t *counts) { MevlarkFillPattern(fGroups, fPlain, entry, counts); }

   // The same with n objects in every group, held to the group's capacity.
   void FillPatternAll(Long64_t entry, Int_t n)
   {
      Int_t counts[kMevlarkGroups];
      for (Int_t g = 0; g < kMevlarkGroups; ++g)
         counts[g] = TMath::Min(n, kMevlarkGroupInfo[g].capacity);
      FillPattern(entry, counts);
   }

   // Stores the entry and empties the collections for the next one.
   Int_t Fill()
   {
      if (!fTree)
         return -1;
      const Int_t bytes = fTree->Fill();
      for (Int_t g = 0; g < kMevlarkGroups; ++g)
         fGroups[g]->Delete(); // fresh objects: no value of this entry leaks into the next
      fPlain = MevlarkPlainLeaves();
      return bytes;
   }

   void Close()
   {
      if (!fFile)
         return;
      fFile->cd();
      fTree->Write();
      fFile->Close();
      delete fFile; // deletes the tree with it
      fFile = 0;
      fTree = 0;
   }

   static Int_t GroupIndex(const char *name)
   {
      for (Int_t g = 0; g < kMevlarkGroups; ++g)
         if (std::strcmp(kMevlarkGroupInfo[g].name, name) == 0)
            return g;
      return -1;
   }

private:
   TFile *fFile = 0;
   TTree *fTree = 0;
   TClonesArray *fGroups[kMevlarkGroups] = {};
   MevlarkPlainLeaves fPlain;
};

// ---------------------------------------------------------------------------
// Sample events: top-quark pairs from proton-antiproton collisions at 1.96 TeV.

namespace MevlarkSample {

const Double_t kBeamEnergy = 980.;
const Double_t kTopMass = 175.;
const Double_t kTopWidth = 1.5;

// Momentum fraction from a falling spectrum, about x^-0.5 (1-x)^3.
Double_t DrawX(TRandom3 &rng)
{
   while (true) {
      const Double_t x = 0.01 + 0.94 * rng.Rndm();
      if (rng.Rndm() < TMath::Power(1 - x, 3) * TMath::Sqrt(0.01 / x))
         return x;
   }
}

// Flavour of the parton taken from the proton; the antiproton gives its
// antiparticle (or a gluon to a gluon).
Int_t DrawFlavour(TRandom3 &rng, bool gluonFusion)
{
   if (gluonFusion)
      return 21;
   const Double_t r = rng.Rndm();
   if (r < 0.010)
      return 5;
   if (r < 0.025)
      return 4;
   if (r < 0.050)
      return 3;
   return r < 0.70 ? 2 : 1;
}

void SetParticle(TObject *obj, Int_t index, Int_t id, Int_t parent, const TLorentzVector &p, Float_t charge)
{
   auto *o = static_cast<Obj_hepg *>(obj);
   o->Ind = index;
   o->ID = id;
   o->IDparent = parent;
   o->Stdhep = index + 1;
   o->Charge = charge;
   o->Px = p.Px();
   o->Py = p.Py();
   o->Pz = p.Pz();
   o->E = p.E();
   o->Mass = p.M();
}

Float_t QuarkCharge(Int_t id)
{
   const Int_t a = TMath::Abs(id);
   if (a == 21)
      return 0;
   const Float_t q = (a % 2 == 0) ? 2.f / 3 : -1.f / 3;
   return id > 0 ? q : -q;
}

// One event: the beams, the two incoming partons at positions 4 and 5, the
// top pair at 6 and 7 and their decay products; returns sqrt(shat).
Double_t FillParticles(MevlarkWriter &w, TRandom3 &rng)
{
   const Double_t tau0 = TMath::Power(2 * (kTopMass + 3 * kTopWidth) / (2 * kBeamEnergy), 2);
   Double_t x1, x2;
   do {
      x1 = DrawX(rng);
      x2 = DrawX(rng);
   } while (x1 * x2 < tau0);
   const bool gluonFusion = rng.Rndm() < 0.15;
   const Int_t flavour = DrawFlavour(rng, gluonFusion);
   const Int_t anti = flavour == 21 ? 21 : -flavour;

   const TLorentzVector pBeam(0, 0, kBeamEnergy, kBeamEnergy), aBeam(0, 0, -kBeamEnergy, kBeamEnergy);
   const TLorentzVector p4(0, 0, x1 * kBeamEnergy, x1 * kBeamEnergy), p5(0, 0, -x2 * kBeamEnergy, x2 * kBeamEnergy);
   SetParticle(w.At("hepg", 0), 0, 2212, 0, pBeam, 1);
   SetParticle(w.At("hepg", 1), 1, -2212, 0, aBeam, -1);
   SetParticle(w.At("hepg", 2), 2, flavour, 2212, p4, QuarkCharge(flavour));
   SetParticle(w.At("hepg", 3), 3, anti, -2212, p5, QuarkCharge(anti));
   SetParticle(w.At("hepg", 4), 4, flavour, 2212, p4, QuarkCharge(flavour));
   SetParticle(w.At("hepg", 5), 5, anti, -2212, p5, QuarkCharge(anti));

   // Top pair: masses near 175 GeV, back to back in the parton frame.
   const TLorentzVector sum = p4 + p5;
   const Double_t rootS = sum.M();
   Double_t m1, m2;
   do {
      m1 = rng.BreitWigner(kTopMass, kTopWidth);
      m2 = rng.BreitWigner(kTopMass, kTopWidth);
   } while (m1 < 150 || m2 < 150 || m1 + m2 >= rootS);
   const Double_t e1 = (rootS * rootS + m1 * m1 - m2 * m2) / (2 * rootS);
   const Double_t p = TMath::Sqrt(e1 * e1 - m1 * m1);
   const Double_t cost = 2 * rng.Rndm() - 1, phi = TMath::TwoPi() * rng.Rndm();
   TVector3 dir;
   dir.SetMagThetaPhi(p, TMath::ACos(cost), phi);
   TLorentzVector t1(dir, e1), t2(-dir, rootS - e1);
   t1.Boost(sum.BoostVector());
   t2.Boost(sum.BoostVector());
   SetParticle(w.At("hepg", 6), 6, 6, flavour == 21 ? 21 : flavour, t1, 2.f / 3);
   SetParticle(w.At("hepg", 7), 7, -6, flavour == 21 ? 21 : flavour, t2, -2.f / 3);

   // t -> W b for both tops, split along each top's direction.
   const Double_t mW = 80.4, mB = 4.8;
   Int_t next = 8;
   for (Int_t k = 0; k < 2; ++k) {
      const TLorentzVector &top = k == 0 ? t1 : t2;
      const Double_t m = top.M();
      const Double_t eW = (m * m + mW * mW - mB * mB) / (2 * m);
      TVector3 d;
      d.SetMagThetaPhi(TMath::Sqrt(TMath::Max(0., eW * eW - mW * mW)), TMath::ACos(2 * rng.Rndm() - 1),
                       TMath::TwoPi() * rng.Rndm());
      TLorentzVector w4(d, eW), b4(-d, m - eW);
      w4.Boost(top.BoostVector());
      b4.Boost(top.BoostVector());
      const Int_t sign = k == 0 ? 1 : -1;
      SetParticle(w.At("hepg", next), next, 24 * sign, 6 * sign, w4, sign);
      ++next;
      SetParticle(w.At("hepg", next), next, 5 * sign, 6 * sign, b4, -sign / 3.f);
      ++next;
   }
   return rootS;
}

// Event summary whose lepton and jet counts, event class and missing Et let
// some but not all events pass the selection; harder scatterings give more jets.
void FillSummary(MevlarkWriter &w, TRandom3 &rng, Double_t rootS)
{
   auto *s = static_cast<Obj_summary *>(w.At("summary", 0));
   const Double_t r = rng.Rndm();
   s->fnTightLepton = r < 0.55 ? 1 : (r < 0.65 ? 2 : 0);
   s->fnLooseLepton = rng.Rndm() < 0.85 ? 0 : 1;
   const Double_t hardness = TMath::Min(1., (rootS - 350.) / 300.);
   s->fnTightJet = rng.Poisson(1.0 + 4.0 * hardness);
   s->fnLooseJet = s->fnTightJet + rng.Poisson(1.);
   s->fTopEventClass = Int_t(rng.Rndm() * 64) & ~(rng.Rndm() < 0.8 ? 8 : 0);
   s->fmuoMet = rng.Exp(35.);
   s->fmuoMetPhi = TMath::TwoPi() * rng.Rndm() - TMath::Pi();
   s->frawMet = s->fmuoMet * (0.9 + 0.2 * rng.Rndm());
   s->frawMetPhi = s->fmuoMetPhi;
   s->fnTightEle = s->fnTightLepton > 0 && rng.Rndm() < 0.5 ? 1 : 0;
   s->fnTightMuo = s->fnTightLepton - s->fnTightEle;
   s->fhadSumEt = rootS * (0.4 + 0.3 * rng.Rndm());
}

// Trigger names as real files hold them: readable text, each name ended by
// NULs, in place of the pattern bytes of the trigger-name rows.  Every name
// is at least 20 characters long, the most that Show prints of a leaf.
template <size_t Rows, size_t Length>
void NameTriggers(Char_t (&names)[Rows][Length], const char *level)
{
   static const char *const kKinds[] = {"CEM18_PT8_CES", "CMUP6_PT4_TRK", "JET20_CALO_L1",
                                        "MET25_MISS_ET", "CMX6_PT8_CSX1", "TAU8_TRK5_ISO"};
   std::memset(names, 0, sizeof names);
   for (size_t row = 0; row < Rows; ++row)
      snprintf(names[row], Length, "%s_%s_v%02d", level, kKinds[row % 6], Int_t(row / 6) + 1);
}

void FillTriggerNames(MevlarkWriter &w)
{
   TClonesArray *group = w.Group("trigName");
   if (!group || group->GetEntriesFast() == 0)
      return;
   auto *t = static_cast<Obj_trigName *>(group->At(0));
   NameTriggers(t->L1Name, "L1");
   NameTriggers(t->L2Name, "L2");
   NameTriggers(t->L3Name, "L3");
}

void FillEntry(MevlarkWriter &w, TRandom3 &rng, Int_t file, Long64_t entry)
{
   // Every group gets a few objects of pattern values; trigger names only now and then.
   Int_t counts[kMevlarkGroups];
   for (Int_t g = 0; g < kMevlarkGroups; ++g)
      counts[g] = TMath::Min(Int_t(rng.Integer(3)), kMevlarkGroupInfo[g].capacity);
   counts[MevlarkWriter::GroupIndex("evt")] = 1;
   counts[MevlarkWriter::GroupIndex("summary")] = 1;
   counts[MevlarkWriter::GroupIndex("trigName")] = entry % 50 == 0 ? 1 : 0;
   counts[MevlarkWriter::GroupIndex("hepg")] = 0;
   w.FillPattern(entry, counts);
   FillTriggerNames(w);

   auto *e = static_cast<Obj_evt *>(w.At("evt", 0));
   e->runNumber = 190000 + file;
   e->eventNumber = Int_t(entry) + 1;
   e->runSection = 1 + Int_t(entry / 100);
   const Double_t rootS = FillParticles(w, rng);
   FillSummary(w, rng, rootS);
   w.Plain().numHepgObjs = w.Group("hepg")->GetEntriesFast();
   w.Plain().numZVtxs = w.Group("zvtxs")->GetEntriesFast();
}

} // namespace MevlarkSample

// Writes the 40 files dir/stem_N-Inclusive.root (N = 1 to 40) of the sample
// input, entriesPerFile entries each, reproducibly from seed.
Int_t WriteMevlarkSample(const char *dir = "data", const char *stem = "mevlark_ttbar", Int_t entriesPerFile = 50,
                         UInt_t seed = 20261227, Int_t nfiles = 40)
{
   gSystem->mkdir(dir, kTRUE);
   TRandom3 rng(seed);
   Long64_t entry = 0;
   for (Int_t n = 1; n <= nfiles; ++n) {
      const TString path = TString::Format("%s/%s_%d-Inclusive.root", dir, stem, n);
      MevlarkWriter w(path);
      if (!w.IsOpen())
         return 1;
      for (Int_t i = 0; i < entriesPerFile; ++i, ++entry) {
         MevlarkSample::FillEntry(w, rng, n, entry);
         w.Fill();
      }
   }
   std::cout << "Wrote " << entry << " entries in " << nfiles << " files " << dir << "/" << stem
             << "_N-Inclusive.root" << std::endl;
   return 0;
}
