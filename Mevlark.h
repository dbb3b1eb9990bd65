//////////////////////////////////////////////////////////
// Mevlark: event class of the tree "Mevlark".
//
// One data member per leaf of the tree (read in member-per-leaf mode), one
// branch handle per member, the default input chain, and the PDF
// reweighting study (Loop, get_pdf in Mevlark.C).
//
// The member list, the branch names and the group capacities are generated
// from record/event_record.tsv by tools/genrecord.py: edit the table, not
// the regions marked GENERATED.
//////////////////////////////////////////////////////////

#ifndef Mevlark_h
#define Mevlark_h

#include <TROOT.h>
#include <TBranch.h>
#include <TChain.h>
#include <TEnv.h>
#include <TFile.h>
#include <TString.h>
#include <TTree.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

// Largest number of objects per entry of each object group.
// BEGIN GENERATED capacities
const Int_t kMaxevt = 1;
// Each capacity does two jobs: it sizes the arrays of its group in the class, and it is the number
// that MEVLARK_GROUPS hands to Init for the table of limits. Both use the constant, so they move
// together. A change also alters sizeof(Mevlark), so code compiled against the old value must be
// rebuilt. The limit is per entry, not per file: with 1 here, one entry may hold 0 or 1 objects.
const Int_t kMaxsummary = 1;
const Int_t kMaxprivertex = 1;
// Three objects fill the indices 0, 1 and 2. A fourth object would be stored past the end of these
// arrays and into the members declared after them, because ROOT writes as many elements as the
// entry holds and knows nothing of the array's length. That is why GetEntry, LoadTree and Show ask
// whether an entry fits before ROOT fills anything.
const Int_t kMaxzvtxs = 3;
// This is the largest capacity, and its cost is paid by each Mevlark object whether or not the
// entries come near it. The group has 16 arrays of 4-byte values, so it takes 16 * 4 * 1200 =
// 76800 bytes.
const Int_t kMaxhepg = 1200;
const Int_t kMaxmuon = 17;
// This is more than three times the muon capacity of 17, so the two groups cannot share an index.
// A subscript that runs over sltmu may reach 56, while the muon arrays end at 16. Each group has
// its own count and must be looped over with that count.
const Int_t kMaxsltmu = 57;
const Int_t kMaxcosmic = 1;
const Int_t kMaxelectron = 16;
const Int_t kMaxtau = 7;
// The jet arrays take the largest share of the object: 138 arrays of 4-byte values with 156
// elements come to 86112 bytes. Room for one more jet costs 138 * 4 = 552 bytes per Mevlark
// object.
const Int_t kMaxjet = 156;
const Int_t kMaxmet = 1;
const Int_t kMaxtopfit = 1;
// Eight groups have a capacity of 1: evt, summary, privertex, cosmic, met, topfit, trigInfo and
// trigName. Their members are still arrays, of length 1, so that the binding code can pass them by
// name like those of the larger groups. Index 0 is their one valid subscript, and it holds data of
// the current entry when the group's count is 1.
const Int_t kMaxtrigInfo = 1;
const Int_t kMaxtrigName = 1;
const Int_t kMaxl2Cal = 28;
// The three track groups have separate capacities, 193 here, 97 for secvtxtrack and 88 for
// jetprobtrack. They also have separate counts, so position i in one group says nothing about
// position i in another.
const Int_t kMaxoffltrack = 193;
const Int_t kMaxsecvtxtrack = 97;
// The capacity of an association group counts rows, not jets or tracks. It therefore has no fixed
// relation to the capacities of the jet group (156) or the offltrack group (193) and has to be
// chosen from the number of rows that an entry can hold.
const Int_t kMaxtjassoc = 160;
const Int_t kMaxtvassoc = 42;
const Int_t kMaxjetprobtrack = 88;
const Int_t kMaxjetprobTJassoc = 176;
const Int_t kMaxobsp = 321;
// END GENERATED capacities

class Mevlark {
public :
   // Null means that nothing is attached, and the methods test for that before they use the
   // pointer. The type is the base class TTree, so a single tree and a TChain go through the same
   // calls. This member and fCurrent stand before evt_, outside the block that the constructor
   // clears in one go, so the constructor sets them by hand. Copying a Mevlark copies this
   // pointer, and both objects then refer to one tree.
   TTree          *fChain;   //!pointer to the analyzed TTree or TChain
   // LoadTree compares this with the chain's present tree number to see that another file was
   // opened and the branch handles must be fetched again. A chain numbers its trees from 0, so the
   // value -1 matches none of them and makes the first successful LoadTree on a chain refresh the
   // handles. For a tree that is not a TChain it stays at -1.
   Int_t           fCurrent; //!current Tree number in a TChain

   // Declaration of leaf types
   // BEGIN GENERATED members
   Int_t           evt_;
   // The bracket after an array member names the count that says how many elements are filled.
   // Valid subscripts run from 0 to evt_ - 1, not to kMaxevt - 1. ROOT overwrites just the filled
   // part, so elements at or above the count keep whatever an earlier entry left there, and a loop
   // must stop at the count rather than at the capacity.
   UInt_t          evt_fUniqueID[kMaxevt];   //[evt_]
   // fUniqueID and fBits are the data members of ROOT's own base class TObject, and they stand
   // first in each of the 23 groups. They carry ROOT's bookkeeping of the stored object, such as
   // its status bits, and are bound here because the tree has branches for them like for any other
   // leaf.
   UInt_t          evt_fBits[kMaxevt];   //[evt_]
   // With a capacity of 1 the value is read as evt_runNumber[0], and it belongs to the current
   // entry when evt_ is 1. Before the first read it is 0, from the clearing in the constructor.
   // After an entry with evt_ equal to 0 it would still show the value of the entry read before.
   Int_t           evt_runNumber[kMaxevt];   //[evt_]
   Int_t           evt_eventNumber[kMaxevt];   //[evt_]
   Int_t           evt_runSection[kMaxevt];   //[evt_]
   Int_t           evt_CosmicOOTLow[kMaxevt];   //[evt_]
   Int_t           evt_bunchNum159[kMaxevt];   //[evt_]
   Int_t           evt_bunchNum36[kMaxevt];   //[evt_]
   // The declared type must have the size of the stored leaf, because ROOT copies the raw values
   // to the address that it was given. These nine members are Double_t, 8 bytes each. Declared as
   // Float_t they would offer 4 bytes, and each read would run over the member that follows. Init
   // hands the declared types to its checks for this reason, through MevlarkShape.
   Double_t        evt_gliveInstLumi[kMaxevt];   //[evt_]
   Double_t        evt_gliveTotalLumi[kMaxevt];   //[evt_]
   Double_t        evt_instLumi[kMaxevt];   //[evt_]
   Double_t        evt_totalLumi[kMaxevt];   //[evt_]
   Double_t        evt_scalerInstLumi[kMaxevt];   //[evt_]
   Double_t        evt_scalerTotalLumi[kMaxevt];   //[evt_]
   Double_t        evt_bunchInstLumi[kMaxevt];   //[evt_]
   Double_t        evt_gliveBunchInstLumi[kMaxevt];   //[evt_]
   Double_t        evt_bunchTotalInstLumi[kMaxevt];   //[evt_]
   Int_t           evt_creationTime[kMaxevt];   //[evt_]
   // The next group starts here. The counts are not part of the arrays: each is a single Int_t,
   // bound by its address to the branch that carries the bare group name, "summary" in this case.
   // The underscore at the end keeps the count apart from the members that begin with the same
   // prefix.
   Int_t           summary_;
   UInt_t          summary_fUniqueID[kMaxsummary];   //[summary_]
   UInt_t          summary_fBits[kMaxsummary];   //[summary_]
   Int_t           summary_fTopEventClass[kMaxsummary];   //[summary_]
   // A run of 14 integer counts, followed by Float_t values from summary_frawMet on. All 46 arrays
   // of this group have 4-byte elements, so a mix-up of Int_t and Float_t here would not overrun
   // anything; it would show up as absurd numbers, because the bits of one type would be read as
   // the other.
   Int_t           summary_fnTightEle[kMaxsummary];   //[summary_]
   Int_t           summary_fnLooseEle[kMaxsummary];   //[summary_]
   Int_t           summary_fnTightMuo[kMaxsummary];   //[summary_]
   Int_t           summary_fnLooseMuo[kMaxsummary];   //[summary_]
   Int_t           summary_fnTightTau[kMaxsummary];   //[summary_]
   Int_t           summary_fnLooseTau[kMaxsummary];   //[summary_]
   Int_t           summary_fnTightLepton[kMaxsummary];   //[summary_]
   Int_t           summary_fnLooseLepton[kMaxsummary];   //[summary_]
   Int_t           summary_fnTrackLepton[kMaxsummary];   //[summary_]
   Int_t           summary_fnUniqueTrackLepton[kMaxsummary];   //[summary_]
   Int_t           summary_fnUniqueLooseLepton[kMaxsummary];   //[summary_]
   Int_t           summary_fnUniqueDilLepton[kMaxsummary];   //[summary_]
   Int_t           summary_fnTightJet[kMaxsummary];   //[summary_]
   Int_t           summary_fnLooseJet[kMaxsummary];   //[summary_]
   // Eight pairs start here, each a value followed by the member of the same name with Phi at the
   // end: raw, vtx, muo, tl, dil, tlJet, dilJet and ljJet. The class computes none of them from
   // another, so the two members of a pair should be taken together and not mixed across pairs.
   Float_t         summary_frawMet[kMaxsummary];   //[summary_]
   Float_t         summary_frawMetPhi[kMaxsummary];   //[summary_]
   Float_t         summary_fvtxMet[kMaxsummary];   //[summary_]
   Float_t         summary_fvtxMetPhi[kMaxsummary];   //[summary_]
   Float_t         summary_fmuoMet[kMaxsummary];   //[summary_]
   Float_t         summary_fmuoMetPhi[kMaxsummary];   //[summary_]
   Float_t         summary_ftlMet[kMaxsummary];   //[summary_]
   Float_t         summary_ftlMetPhi[kMaxsummary];   //[summary_]
   Float_t         summary_fdilMet[kMaxsummary];   //[summary_]
   Float_t         summary_fdilMetPhi[kMaxsummary];   //[summary_]
   Float_t         summary_ftlJetMet[kMaxsummary];   //[summary_]
   Float_t         summary_ftlJetMetPhi[kMaxsummary];   //[summary_]
   Float_t         summary_fdilJetMet[kMaxsummary];   //[summary_]
   Float_t         summary_fdilJetMetPhi[kMaxsummary];   //[summary_]
   Float_t         summary_fljJetMet[kMaxsummary];   //[summary_]
   Float_t         summary_fljJetMetPhi[kMaxsummary];   //[summary_]
   Float_t         summary_fhadSumEt[kMaxsummary];   //[summary_]
   Float_t         summary_fhadSumEt3[kMaxsummary];   //[summary_]
   Float_t         summary_fhadCentrality[kMaxsummary];   //[summary_]
   Float_t         summary_fhadAplanarity[kMaxsummary];   //[summary_]
   Float_t         summary_fhadSphericity[kMaxsummary];   //[summary_]
   Float_t         summary_fExUnclustered[kMaxsummary];   //[summary_]
   Float_t         summary_fEyUnclustered[kMaxsummary];   //[summary_]
   // The order is the two positions first and the two errors after them, not position and error
   // side by side. The error of summary_fprimZV is therefore two members further down, in
   // summary_fprimZVerr, and that of summary_fjetZV in summary_fjetZVerr.
   Float_t         summary_fprimZV[kMaxsummary];   //[summary_]
   Float_t         summary_fjetZV[kMaxsummary];   //[summary_]
   Float_t         summary_fprimZVerr[kMaxsummary];   //[summary_]
   Float_t         summary_fjetZVerr[kMaxsummary];   //[summary_]
   Float_t         summary_fdileptonHT[kMaxsummary];   //[summary_]
   Float_t         summary_flepjetsHT[kMaxsummary];   //[summary_]
   // Holds 0 or 1. Code that takes element 0 of this group should test the count first, because
   // the arrays keep the numbers of an earlier entry when the present one has no such object, and
   // those numbers look as plausible as fresh ones.
   Int_t           privertex_;
   UInt_t          privertex_fUniqueID[kMaxprivertex];   //[privertex_]
   UInt_t          privertex_fBits[kMaxprivertex];   //[privertex_]
   Float_t         privertex_sbm_x0[kMaxprivertex];   //[privertex_]
   Float_t         privertex_sbm_y0[kMaxprivertex];   //[privertex_]
   Float_t         privertex_sbm_slx[kMaxprivertex];   //[privertex_]
   Float_t         privertex_sbm_sly[kMaxprivertex];   //[privertex_]
   Float_t         privertex_cbm_x0[kMaxprivertex];   //[privertex_]
   Float_t         privertex_cbm_y0[kMaxprivertex];   //[privertex_]
   Float_t         privertex_cbm_slx[kMaxprivertex];   //[privertex_]
   Float_t         privertex_cbm_sly[kMaxprivertex];   //[privertex_]
   Float_t         privertex_x[kMaxprivertex];   //[privertex_]
   Float_t         privertex_y[kMaxprivertex];   //[privertex_]
   Float_t         privertex_z[kMaxprivertex];   //[privertex_]
   // Six numbers are enough for a symmetric 3 by 3 matrix. The three diagonal elements come first
   // (xx, yy, zz), then the upper ones (xy, xz, yz), which is not the row order xx, xy, xz, yy,
   // yz, zz. To fill a full matrix, element [1][0] takes the same value as [0][1], which is covxy.
   Float_t         privertex_covxx[kMaxprivertex];   //[privertex_]
   Float_t         privertex_covyy[kMaxprivertex];   //[privertex_]
   Float_t         privertex_covzz[kMaxprivertex];   //[privertex_]
   Float_t         privertex_covxy[kMaxprivertex];   //[privertex_]
   Float_t         privertex_covxz[kMaxprivertex];   //[privertex_]
   Float_t         privertex_covyz[kMaxprivertex];   //[privertex_]
   Float_t         privertex_mcx[kMaxprivertex];   //[privertex_]
   Float_t         privertex_mcy[kMaxprivertex];   //[privertex_]
   Float_t         privertex_mcz[kMaxprivertex];   //[privertex_]
   Float_t         privertex_SecVtxVx[kMaxprivertex];   //[privertex_]
   Float_t         privertex_SecVtxVy[kMaxprivertex];   //[privertex_]
   Float_t         privertex_SecVtxVz[kMaxprivertex];   //[privertex_]
   // The same arrangement as for covxx to covyz, with digits in place of letters: 11, 22 and 33 on
   // the diagonal, then 12, 13 and 23. Copying the six in declaration order into a packed matrix
   // that expects 11, 12, 13, 22, 23, 33 would put four of them in the wrong place.
   Float_t         privertex_SecVtxC11[kMaxprivertex];   //[privertex_]
   Float_t         privertex_SecVtxC22[kMaxprivertex];   //[privertex_]
   Float_t         privertex_SecVtxC33[kMaxprivertex];   //[privertex_]
   Float_t         privertex_SecVtxC12[kMaxprivertex];   //[privertex_]
   Float_t         privertex_SecVtxC13[kMaxprivertex];   //[privertex_]
   Float_t         privertex_SecVtxC23[kMaxprivertex];   //[privertex_]
   Int_t           privertex_nPrimeVtxTracks[kMaxprivertex];   //[privertex_]
   Float_t         privertex_primeVtxCharge[kMaxprivertex];   //[privertex_]
   Float_t         privertex_primeVtxChiSq[kMaxprivertex];   //[privertex_]
   // The degrees of freedom are stored as Float_t, like the chi-square before them. A ratio of the
   // two needs a test for zero first: floating-point division by zero does not stop the program
   // but yields infinity or NaN, and a NaN fails each ordinary comparison in a later cut.
   Float_t         privertex_primeVtxNdof[kMaxprivertex];   //[privertex_]
   // The first group that can hold more than one object. The arrays of a group run in parallel:
   // for i below zvtxs_, zvtxs_z_pos[i], zvtxs_z_err[i], zvtxs_n_trk[i] and the rest describe the
   // same object, so sorting one of them alone would break the correspondence. Sort a list of
   // indices instead.
   Int_t           zvtxs_;
   UInt_t          zvtxs_fUniqueID[kMaxzvtxs];   //[zvtxs_]
   UInt_t          zvtxs_fBits[kMaxzvtxs];   //[zvtxs_]
   Float_t         zvtxs_z_pos[kMaxzvtxs];   //[zvtxs_]
   Float_t         zvtxs_z_err[kMaxzvtxs];   //[zvtxs_]
   Int_t           zvtxs_n_trk[kMaxzvtxs];   //[zvtxs_]
   Float_t         zvtxs_sum_pt[kMaxzvtxs];   //[zvtxs_]
   Int_t           zvtxs_quality[kMaxzvtxs];   //[zvtxs_]
   // A leaf of its own with its own branch, separate from the count zvtxs_. The class does not set
   // one from the other. The number of filled elements in the arrays is zvtxs_, since that is the
   // count ROOT works with, so it is the bound to use in loops over zvtxs members. The same holds
   // for the other num members and their groups.
   Int_t           numZVtxs;
   // Counts up to 1200 objects. At that size, nested loops over the group matter: comparing each
   // object with each other one takes up to 1200 * 1199 / 2 = 719400 pairs for one entry.
   Int_t           hepg_;
   UInt_t          hepg_fUniqueID[kMaxhepg];   //[hepg_]
   UInt_t          hepg_fBits[kMaxhepg];   //[hepg_]
   Int_t           hepg_Ind[kMaxhepg];   //[hepg_]
   Int_t           hepg_ID[kMaxhepg];   //[hepg_]
   Int_t           hepg_IDparent[kMaxhepg];   //[hepg_]
   Int_t           hepg_Stdhep[kMaxhepg];   //[hepg_]
   // These four integers, like hepg_Ind and hepg_IDparent, arrive as they stand in the file, and
   // no method here compares them with hepg_. Where one is used as a subscript, test that it lies
   // between 0 and hepg_ - 1 first. A value such as -1 would otherwise read memory in front of the
   // array, which is another member and gives no error.
   Int_t           hepg_Mo1[kMaxhepg];   //[hepg_]
   Int_t           hepg_Mo2[kMaxhepg];   //[hepg_]
   Int_t           hepg_Da1[kMaxhepg];   //[hepg_]
   Int_t           hepg_Da2[kMaxhepg];   //[hepg_]
   Float_t         hepg_Charge[kMaxhepg];   //[hepg_]
   // Momentum components, energy and mass are separate leaves in single precision. A mass
   // recomputed as the root of E*E - p*p loses digits when E is much larger than the mass, because
   // two nearly equal numbers are subtracted, and the difference can even come out below zero. The
   // stored hepg_Mass does not suffer from that.
   Float_t         hepg_Px[kMaxhepg];   //[hepg_]
   Float_t         hepg_Py[kMaxhepg];   //[hepg_]
   Float_t         hepg_Pz[kMaxhepg];   //[hepg_]
   Float_t         hepg_E[kMaxhepg];   //[hepg_]
   Float_t         hepg_Mass[kMaxhepg];   //[hepg_]
   Int_t           numHepgObjs;
   // The count for 119 arrays, of three shapes: one 4-byte value per object, one byte per object,
   // and four 4-byte values per object. Together they take 13192 bytes: 89 arrays of 68 bytes, 26
   // of 272 bytes and 4 of 17 bytes.
   Int_t           muon_;
   UInt_t          muon_fUniqueID[kMaxmuon];   //[muon_]
   UInt_t          muon_fBits[kMaxmuon];   //[muon_]
   Int_t           muon_ViewType[kMaxmuon];   //[muon_]
   Int_t           muon_muontype[kMaxmuon];   //[muon_]
   Int_t           muon_Fiducial[kMaxmuon];   //[muon_]
   Int_t           muon_trkLink[kMaxmuon];   //[muon_]
   Int_t           muon_TrkFiducial[kMaxmuon];   //[muon_]
   // Nine values in three sets of D, X and Z, for the prefixes Cmu, Cmp and Cmx. The sets are
   // complete here, but other members with these prefixes are not: there is a muon_CmuDz and a
   // muon_CmxDz further down and no muon_CmpDz. Code that builds names from prefix and suffix has
   // to allow for the gap.
   Float_t         muon_CmuFidD[kMaxmuon];   //[muon_]
   Float_t         muon_CmuFidX[kMaxmuon];   //[muon_]
   Float_t         muon_CmuFidZ[kMaxmuon];   //[muon_]
   Float_t         muon_CmpFidD[kMaxmuon];   //[muon_]
   Float_t         muon_CmpFidX[kMaxmuon];   //[muon_]
   Float_t         muon_CmpFidZ[kMaxmuon];   //[muon_]
   Float_t         muon_CmxFidD[kMaxmuon];   //[muon_]
   Float_t         muon_CmxFidX[kMaxmuon];   //[muon_]
   Float_t         muon_CmxFidZ[kMaxmuon];   //[muon_]
   // One byte per object, used as a flag: test it against 0. UChar_t is a character type in C++,
   // so sending it to std::cout prints the character with that code, which is invisible for 0 or
   // 1. Convert it to Int_t before printing.
   UChar_t         muon_inBluebeam[kMaxmuon];   //[muon_]
   UChar_t         muon_inMiniskirt[kMaxmuon];   //[muon_]
   UChar_t         muon_inKeystone[kMaxmuon];   //[muon_]
   Float_t         muon_En[kMaxmuon];   //[muon_]
   // Four families of momentum members exist for the same object: these plain ones, those ending
   // in Corr, those starting with BC and those starting with Raw. Each is a set of leaves of its
   // own and no method converts between them. A calculation should stay within one family; muon_Px
   // with muon_BCPy, for instance, does not form one vector.
   Float_t         muon_P[kMaxmuon];   //[muon_]
   Float_t         muon_Px[kMaxmuon];   //[muon_]
   Float_t         muon_Py[kMaxmuon];   //[muon_]
   Float_t         muon_Pz[kMaxmuon];   //[muon_]
   Float_t         muon_Pt[kMaxmuon];   //[muon_]
   Float_t         muon_Eta[kMaxmuon];   //[muon_]
   Float_t         muon_Phi0[kMaxmuon];   //[muon_]
   Float_t         muon_Z0[kMaxmuon];   //[muon_]
   // The charge is a Float_t in the muon and electron groups but an Int_t in offltrack_Charge.
   // Comparing the two is possible, since whole numbers this small are exact in Float_t, but the
   // declared type must follow the leaf and cannot be made uniform across the groups.
   Float_t         muon_Charge[kMaxmuon];   //[muon_]
   Float_t         muon_D0[kMaxmuon];   //[muon_]
   // The order in this family is Pt, Px, Py, Pz and then P. The other three families begin with P
   // and put Pt after Pz. Copying members from one family to another by position would therefore
   // exchange components without any complaint from the compiler, as all are Float_t arrays of the
   // same length.
   Float_t         muon_PtCorr[kMaxmuon];   //[muon_]
   Float_t         muon_PxCorr[kMaxmuon];   //[muon_]
   Float_t         muon_PyCorr[kMaxmuon];   //[muon_]
   Float_t         muon_PzCorr[kMaxmuon];   //[muon_]
   Float_t         muon_PCorr[kMaxmuon];   //[muon_]
   // This family covers the momentum, direction, Z0 and charge, and has no D0 member. The same
   // quantities with the same prefix exist in the electron and offltrack groups. There, too, the
   // values are read from the tree and not derived from the plain ones.
   Float_t         muon_BCP[kMaxmuon];   //[muon_]
   Float_t         muon_BCPx[kMaxmuon];   //[muon_]
   Float_t         muon_BCPy[kMaxmuon];   //[muon_]
   Float_t         muon_BCPz[kMaxmuon];   //[muon_]
   Float_t         muon_BCPt[kMaxmuon];   //[muon_]
   Float_t         muon_BCEta[kMaxmuon];   //[muon_]
   Float_t         muon_BCPhi0[kMaxmuon];   //[muon_]
   Float_t         muon_BCZ0[kMaxmuon];   //[muon_]
   Float_t         muon_BCCharge[kMaxmuon];   //[muon_]
   // The Raw family repeats the members of the BC family in the same order, from P to Charge, so
   // the two can be compared member by member. For one object i the difference muon_Pt[i] -
   // muon_RawPt[i] compares two stored values; nothing in the class enforces a relation between
   // them.
   Float_t         muon_RawP[kMaxmuon];   //[muon_]
   Float_t         muon_RawPx[kMaxmuon];   //[muon_]
   Float_t         muon_RawPy[kMaxmuon];   //[muon_]
   Float_t         muon_RawPz[kMaxmuon];   //[muon_]
   Float_t         muon_RawPt[kMaxmuon];   //[muon_]
   Float_t         muon_RawEta[kMaxmuon];   //[muon_]
   Float_t         muon_RawPhi0[kMaxmuon];   //[muon_]
   Float_t         muon_RawZ0[kMaxmuon];   //[muon_]
   Float_t         muon_RawCharge[kMaxmuon];   //[muon_]
   Int_t           muon_TrkSiHits[kMaxmuon];   //[muon_]
   Int_t           muon_TrkAxHits[kMaxmuon];   //[muon_]
   Int_t           muon_TrkStHits[kMaxmuon];   //[muon_]
   Int_t           muon_TrkAxSeg[kMaxmuon];   //[muon_]
   Int_t           muon_TrkStSeg[kMaxmuon];   //[muon_]
   Float_t         muon_TrkRedChi2CT[kMaxmuon];   //[muon_]
   Int_t           muon_TrkID[kMaxmuon];   //[muon_]
   Int_t           muon_TrkIDOrig[kMaxmuon];   //[muon_]
   Float_t         muon_HadEnergy[kMaxmuon];   //[muon_]
   Float_t         muon_EmEnergy[kMaxmuon];   //[muon_]
   Float_t         muon_EventZVertex[kMaxmuon];   //[muon_]
   Float_t         muon_DeltaZVertex[kMaxmuon];   //[muon_]
   Float_t         muon_Isol[kMaxmuon];   //[muon_]
   // The order is Em, Had, Total for 4 and then Em, Had, Total for 7. In the electron group the
   // same six names come as Total, Em, Had, each with 4 and 7 side by side. Refer to them by name
   // when code is carried from one group to the other.
   Float_t         muon_EmIsol4[kMaxmuon];   //[muon_]
   Float_t         muon_HadIsol4[kMaxmuon];   //[muon_]
   Float_t         muon_TotalIsol4[kMaxmuon];   //[muon_]
   Float_t         muon_EmIsol7[kMaxmuon];   //[muon_]
   Float_t         muon_HadIsol7[kMaxmuon];   //[muon_]
   Float_t         muon_TotalIsol7[kMaxmuon];   //[muon_]
   Float_t         muon_TrkIsol[kMaxmuon];   //[muon_]
   Float_t         muon_CmuDx[kMaxmuon];   //[muon_]
   Float_t         muon_CmuDz[kMaxmuon];   //[muon_]
   Float_t         muon_CmuDphi[kMaxmuon];   //[muon_]
   Float_t         muon_CmpDx[kMaxmuon];   //[muon_]
   Float_t         muon_CmpDphi[kMaxmuon];   //[muon_]
   Float_t         muon_CmxDx[kMaxmuon];   //[muon_]
   Float_t         muon_CmxDz[kMaxmuon];   //[muon_]
   Float_t         muon_CmxDphi[kMaxmuon];   //[muon_]
   Float_t         muon_BmuDx[kMaxmuon];   //[muon_]
   // Four values for each object. The inner length is fixed by the stored class, so it is part of
   // the branch name, "muon.Dx[4]", and the declared 4 has to agree with it. Values lie object by
   // object: the one for object 3, slot 2 is number 3 * 4 + 2 = 14 from the start. A different
   // inner length would shift everything after the first object.
   Float_t         muon_Dx[kMaxmuon][4];   //[muon_]
   Int_t           muon_Wedge[kMaxmuon][4];   //[muon_]
   Int_t           muon_Side[kMaxmuon][4];   //[muon_]
   Int_t           muon_NumAssHits[kMaxmuon][4];   //[muon_]
   // Eleven members with one value per object stand between the first four arrays with four slots
   // and the other 22. The order follows the record table and not the shape, so the inner length
   // has to be read from each declaration instead of being inferred from a neighbour.
   Float_t         muon_CheckEn[kMaxmuon];   //[muon_]
   Float_t         muon_CheckPx[kMaxmuon];   //[muon_]
   Float_t         muon_CheckPy[kMaxmuon];   //[muon_]
   Float_t         muon_CheckPz[kMaxmuon];   //[muon_]
   Float_t         muon_CheckZ0[kMaxmuon];   //[muon_]
   Float_t         muon_CheckZ0Err[kMaxmuon];   //[muon_]
   Float_t         muon_CheckD0[kMaxmuon];   //[muon_]
   Int_t           muon_CheckTrkId[kMaxmuon];   //[muon_]
   Int_t           muon_CutCode[kMaxmuon];   //[muon_]
   Float_t         muon_OrvelLLK[kMaxmuon];   //[muon_]
   // The fourth byte-sized flag of this group, apart from the three further up. It takes 17 bytes,
   // so the Float_t array after it starts at the next multiple of 4 and the compiler leaves a gap
   // between them. This is one reason why the members are addressed by name and not by computed
   // offsets.
   UChar_t         muon_goodForCMXTrig[kMaxmuon];   //[muon_]
   // The second and longer run of arrays with four slots per object starts here, 22 in number and
   // 272 bytes each. All four slots exist for each object, whether or not they carry a meaningful
   // value, so a loop over slots runs from 0 to 3 while the loop over objects ends at muon_.
   Float_t         muon_Dz[kMaxmuon][4];   //[muon_]
   Float_t         muon_Dphi[kMaxmuon][4];   //[muon_]
   Float_t         muon_Dtheta[kMaxmuon][4];   //[muon_]
   Float_t         muon_ChiSqX[kMaxmuon][4];   //[muon_]
   Float_t         muon_ChiSqZ[kMaxmuon][4];   //[muon_]
   Float_t         muon_ChiSqXPos[kMaxmuon][4];   //[muon_]
   Float_t         muon_ChiSqZPos[kMaxmuon][4];   //[muon_]
   Int_t           muon_NumCntrHits[kMaxmuon][4];   //[muon_]
   Int_t           muon_HitPatt[kMaxmuon][4];   //[muon_]
   Int_t           muon_NumChamberHits[kMaxmuon][4];   //[muon_]
   // Twelve arrays that make four sets of X, Y and Z: Pos, Dir, TrkPos and TrkDir. For object i
   // and slot k, the three components of one set share both subscripts, as in muon_PosX[i][k],
   // muon_PosY[i][k] and muon_PosZ[i][k].
   Float_t         muon_PosX[kMaxmuon][4];   //[muon_]
   Float_t         muon_PosY[kMaxmuon][4];   //[muon_]
   Float_t         muon_PosZ[kMaxmuon][4];   //[muon_]
   Float_t         muon_DirX[kMaxmuon][4];   //[muon_]
   Float_t         muon_DirY[kMaxmuon][4];   //[muon_]
   Float_t         muon_DirZ[kMaxmuon][4];   //[muon_]
   Float_t         muon_TrkPosX[kMaxmuon][4];   //[muon_]
   Float_t         muon_TrkPosY[kMaxmuon][4];   //[muon_]
   Float_t         muon_TrkPosZ[kMaxmuon][4];   //[muon_]
   Float_t         muon_TrkDirX[kMaxmuon][4];   //[muon_]
   Float_t         muon_TrkDirY[kMaxmuon][4];   //[muon_]
   Float_t         muon_TrkDirZ[kMaxmuon][4];   //[muon_]
   // The name of such a counter cannot be derived from the group's name by a rule: muon goes with
   // numMuObjs, electron with numEmObjs, offltrack with numOfflTracks and tjassoc with numTJAssoc.
   // The evt, summary, privertex, cosmic, trigInfo and trigName groups have none.
   Int_t           numMuObjs;
   // A text leaf that belongs to the entry and not to an object, hence no count in brackets. The
   // 40 bytes include the terminating null, so a text of 39 characters is the longest that fits.
   // The same 40 is given for this member in MEVLARK_STRINGS, which Init turns into a table of
   // limits; the two numbers must agree.
   Char_t          muoViewDescr1[40];
   Char_t          muoViewDescr2[40];
   Char_t          muoViewDescr3[40];
   Char_t          muoViewDescr4[40];
   Char_t          muoViewDescr5[40];
   // The count for 67 arrays. Ten of them have four slots per object, three have 2-byte elements,
   // and the remaining 54 hold one 4-byte value per object. In all the group takes 21774 bytes.
   Int_t           sltmu_;
   UInt_t          sltmu_fUniqueID[kMaxsltmu];   //[sltmu_]
   UInt_t          sltmu_fBits[kMaxsltmu];   //[sltmu_]
   // Three 2-byte integers. They cover -32768 to 32767 and are widened to Int_t as soon as they
   // enter an expression, so comparing them with an Int_t works as expected. The type has to stay
   // Short_t: ROOT packs the values of this leaf 2 bytes apart, and an Int_t array would receive
   // two of them in each element.
   Short_t         sltmu_jetid[kMaxsltmu];   //[sltmu_]
   Short_t         sltmu_trkid[kMaxsltmu];   //[sltmu_]
   Short_t         sltmu_muid[kMaxsltmu];   //[sltmu_]
   Int_t           sltmu_jetCollType[kMaxsltmu];   //[sltmu_]
   Float_t         sltmu_dRclstJet[kMaxsltmu];   //[sltmu_]
   Float_t         sltmu_ptRel[kMaxsltmu];   //[sltmu_]
   // Nine pairs of a Float_t sum and an Int_t count. They run through 06, 04 and 02, and within
   // each through no suffix, C1 and C2. The types alternate from one member to the next, so
   // treating the block as one array of 18 numbers would misread half of them.
   Float_t         sltmu_sumPt06[kMaxsltmu];   //[sltmu_]
   Int_t           sltmu_nTrkJet06[kMaxsltmu];   //[sltmu_]
   Float_t         sltmu_sumPt06C1[kMaxsltmu];   //[sltmu_]
   Int_t           sltmu_nTrkJet06C1[kMaxsltmu];   //[sltmu_]
   Float_t         sltmu_sumPt06C2[kMaxsltmu];   //[sltmu_]
   Int_t           sltmu_nTrkJet06C2[kMaxsltmu];   //[sltmu_]
   Float_t         sltmu_sumPt04[kMaxsltmu];   //[sltmu_]
   Int_t           sltmu_nTrkJet04[kMaxsltmu];   //[sltmu_]
   Float_t         sltmu_sumPt04C1[kMaxsltmu];   //[sltmu_]
   Int_t           sltmu_nTrkJet04C1[kMaxsltmu];   //[sltmu_]
   Float_t         sltmu_sumPt04C2[kMaxsltmu];   //[sltmu_]
   Int_t           sltmu_nTrkJet04C2[kMaxsltmu];   //[sltmu_]
   Float_t         sltmu_sumPt02[kMaxsltmu];   //[sltmu_]
   Int_t           sltmu_nTrkJet02[kMaxsltmu];   //[sltmu_]
   Float_t         sltmu_sumPt02C1[kMaxsltmu];   //[sltmu_]
   Int_t           sltmu_nTrkJet02C1[kMaxsltmu];   //[sltmu_]
   Float_t         sltmu_sumPt02C2[kMaxsltmu];   //[sltmu_]
   Int_t           sltmu_nTrkJet02C2[kMaxsltmu];   //[sltmu_]
   Float_t         sltmu_emE[kMaxsltmu];   //[sltmu_]
   Float_t         sltmu_hadE[kMaxsltmu];   //[sltmu_]
   // The spelling is part of the branch name, "sltmu.neightborEmE", and ROOT finds a branch by its
   // exact text. The member and handle names repeat it. Changing the string in MEVLARK_BRANCHES
   // would leave the member without a branch and so at zero, while the program would still
   // compile.
   Float_t         sltmu_neightborEmE[kMaxsltmu];   //[sltmu_]
   Float_t         sltmu_neightborHadE[kMaxsltmu];   //[sltmu_]
   Float_t         sltmu_coneR4Et[kMaxsltmu];   //[sltmu_]
   Int_t           sltmu_fiducial[kMaxsltmu];   //[sltmu_]
   Float_t         sltmu_cmuFidSig[kMaxsltmu];   //[sltmu_]
   Float_t         sltmu_cmpFidSig[kMaxsltmu];   //[sltmu_]
   Float_t         sltmu_cmxFidSig[kMaxsltmu];   //[sltmu_]
   Int_t           sltmu_fiducialSig[kMaxsltmu];   //[sltmu_]
   Int_t           sltmu_isTaggable[kMaxsltmu];   //[sltmu_]
   Int_t           sltmu_isTagged[kMaxsltmu];   //[sltmu_]
   // nUsedVar and usedVar are both single integers per object, although the names may suggest a
   // number and a list. There is no array behind usedVar to loop over with nUsedVar as the bound.
   Int_t           sltmu_nUsedVar[kMaxsltmu];   //[sltmu_]
   Int_t           sltmu_usedVar[kMaxsltmu];   //[sltmu_]
   Float_t         sltmu_likelihood[kMaxsltmu];   //[sltmu_]
   // Fourteen values, not the same set for each prefix: six for Cmu, three for Cmp and five for
   // Cmx. Cmp has no Dz and no Chi2Z, and Hits exists for Cmu alone. A fixed step from a Cmu
   // member to its Cmx counterpart therefore does not exist.
   Float_t         sltmu_pullCmuDx[kMaxsltmu];   //[sltmu_]
   Float_t         sltmu_pullCmuDz[kMaxsltmu];   //[sltmu_]
   Float_t         sltmu_pullCmuDphi[kMaxsltmu];   //[sltmu_]
   Float_t         sltmu_pullCmuHits[kMaxsltmu];   //[sltmu_]
   Float_t         sltmu_pullCmuChi2X[kMaxsltmu];   //[sltmu_]
   Float_t         sltmu_pullCmuChi2Z[kMaxsltmu];   //[sltmu_]
   Float_t         sltmu_pullCmpDx[kMaxsltmu];   //[sltmu_]
   Float_t         sltmu_pullCmpDphi[kMaxsltmu];   //[sltmu_]
   Float_t         sltmu_pullCmpChi2X[kMaxsltmu];   //[sltmu_]
   Float_t         sltmu_pullCmxDx[kMaxsltmu];   //[sltmu_]
   Float_t         sltmu_pullCmxDz[kMaxsltmu];   //[sltmu_]
   Float_t         sltmu_pullCmxDphi[kMaxsltmu];   //[sltmu_]
   Float_t         sltmu_pullCmxChi2X[kMaxsltmu];   //[sltmu_]
   Float_t         sltmu_pullCmxChi2Z[kMaxsltmu];   //[sltmu_]
   Float_t         sltmu_phiCot[kMaxsltmu];   //[sltmu_]
   Float_t         sltmu_etaCot[kMaxsltmu];   //[sltmu_]
   // Ten arrays with four slots per object, 57 * 4 * 4 = 912 bytes each. The value of object i in
   // slot k is sltmu_radLengths[i][k], with i below sltmu_ and k below 4. Exchanging the
   // subscripts compiles just as well and reads another object's values.
   Float_t         sltmu_radLengths[kMaxsltmu][4];   //[sltmu_]
   Float_t         sltmu_absLengths[kMaxsltmu][4];   //[sltmu_]
   Float_t         sltmu_eLoss[kMaxsltmu][4];   //[sltmu_]
   Float_t         sltmu_extPosX[kMaxsltmu][4];   //[sltmu_]
   Float_t         sltmu_extPosY[kMaxsltmu][4];   //[sltmu_]
   Float_t         sltmu_extPosZ[kMaxsltmu][4];   //[sltmu_]
   Float_t         sltmu_extDirX[kMaxsltmu][4];   //[sltmu_]
   Float_t         sltmu_extDirY[kMaxsltmu][4];   //[sltmu_]
   Float_t         sltmu_extDirZ[kMaxsltmu][4];   //[sltmu_]
   Float_t         sltmu_dist[kMaxsltmu][4];   //[sltmu_]
   Int_t           numSltMuObjs;
   // One object at most, but with 82 arrays. For nearly half of them a second subscript counts two
   // sides of that object, so the first subscript is 0 throughout and the second one is the index
   // that varies.
   Int_t           cosmic_;
   UInt_t          cosmic_fUniqueID[kMaxcosmic];   //[cosmic_]
   UInt_t          cosmic_fBits[kMaxcosmic];   //[cosmic_]
   Int_t           cosmic_cosmicBit[kMaxcosmic];   //[cosmic_]
   // Nineteen byte flags in a row, from hasCosmicRay to hasOOTCaloE. They are separate leaves, and
   // the integer cosmic_cosmicBit before them is one more. The class neither packs the flags into
   // that integer nor unpacks it, so agreement between them is a property of the input.
   UChar_t         cosmic_hasCosmicRay[kMaxcosmic];   //[cosmic_]
   UChar_t         cosmic_hasFewTracks[kMaxcosmic];   //[cosmic_]
   UChar_t         cosmic_hasLargeD0[kMaxcosmic];   //[cosmic_]
   UChar_t         cosmic_hasLargeZ0[kMaxcosmic];   //[cosmic_]
   UChar_t         cosmic_hasAcolTrack[kMaxcosmic];   //[cosmic_]
   UChar_t         cosmic_hasOOTEnergy[kMaxcosmic];   //[cosmic_]
   UChar_t         cosmic_hasOOTScintillators[kMaxcosmic];   //[cosmic_]
   UChar_t         cosmic_hasNoVertex[kMaxcosmic];   //[cosmic_]
   UChar_t         cosmic_hasLargeDz[kMaxcosmic];   //[cosmic_]
   UChar_t         cosmic_hasLargeDPhiMuStub[kMaxcosmic];   //[cosmic_]
   UChar_t         cosmic_isMuonNothing[kMaxcosmic];   //[cosmic_]
   UChar_t         cosmic_isMuonStub[kMaxcosmic];   //[cosmic_]
   UChar_t         cosmic_isMuonTrack[kMaxcosmic];   //[cosmic_]
   UChar_t         cosmic_isMuonMuon[kMaxcosmic];   //[cosmic_]
   UChar_t         cosmic_hasOOTTof[kMaxcosmic];   //[cosmic_]
   UChar_t         cosmic_hasNotOutgoingPair[kMaxcosmic];   //[cosmic_]
   UChar_t         cosmic_hasLowEmFrac[kMaxcosmic];   //[cosmic_]
   UChar_t         cosmic_hasLowQFrac[kMaxcosmic];   //[cosmic_]
   UChar_t         cosmic_hasOOTCaloE[kMaxcosmic];   //[cosmic_]
   // The count of legs and the two slots of the arrays further down are independent in this class.
   // Those arrays have exactly two slots, so a loop bounded by this value also needs the bound 2:
   // for a value of 3 it must still stop after slot 1.
   Int_t           cosmic_nLegs[kMaxcosmic];   //[cosmic_]
   Float_t         cosmic_deltaTdc[kMaxcosmic];   //[cosmic_]
   Float_t         cosmic_deltaTof[kMaxcosmic];   //[cosmic_]
   Float_t         cosmic_dPhiMuStub[kMaxcosmic];   //[cosmic_]
   Float_t         cosmic_acollinearity[kMaxcosmic];   //[cosmic_]
   Float_t         cosmic_d0Rho[kMaxcosmic];   //[cosmic_]
   Float_t         cosmic_d0Beta[kMaxcosmic];   //[cosmic_]
   Float_t         cosmic_dPhi[kMaxcosmic];   //[cosmic_]
   Float_t         cosmic_sumEta[kMaxcosmic];   //[cosmic_]
   Float_t         cosmic_seedZ[kMaxcosmic];   //[cosmic_]
   Float_t         cosmic_seedZErr[kMaxcosmic];   //[cosmic_]
   Float_t         cosmic_nTrkZVtx[kMaxcosmic];   //[cosmic_]
   Float_t         cosmic_meanZVtx[kMaxcosmic];   //[cosmic_]
   Float_t         cosmic_meanZVtxErr[kMaxcosmic];   //[cosmic_]
   // From here on most members have two slots for the one object, and the same second subscript
   // belongs to the same slot across them: cosmic_pt[0][1] goes with cosmic_phi[0][1] and
   // cosmic_z0[0][1]. The branch names carry the "[2]", while the names of members and handles do
   // not.
   Int_t           cosmic_muoLnk[kMaxcosmic][2];   //[cosmic_]
   Int_t           cosmic_trkLnk[kMaxcosmic][2];   //[cosmic_]
   Int_t           cosmic_trackId[kMaxcosmic][2];   //[cosmic_]
   Float_t         cosmic_pt[kMaxcosmic][2];   //[cosmic_]
   Float_t         cosmic_crv[kMaxcosmic][2];   //[cosmic_]
   Float_t         cosmic_cot[kMaxcosmic][2];   //[cosmic_]
   Float_t         cosmic_phi[kMaxcosmic][2];   //[cosmic_]
   Float_t         cosmic_eta[kMaxcosmic][2];   //[cosmic_]
   Float_t         cosmic_z0[kMaxcosmic][2];   //[cosmic_]
   Float_t         cosmic_d0[kMaxcosmic][2];   //[cosmic_]
   Float_t         cosmic_d0C[kMaxcosmic][2];   //[cosmic_]
   Int_t           cosmic_charge[kMaxcosmic][2];   //[cosmic_]
   Float_t         cosmic_algo[kMaxcosmic][2];   //[cosmic_]
   Float_t         cosmic_deltaT0[kMaxcosmic][2];   //[cosmic_]
   Float_t         cosmic_errorDeltaT0[kMaxcosmic][2];   //[cosmic_]
   Float_t         cosmic_deltaBetaInv[kMaxcosmic][2];   //[cosmic_]
   Float_t         cosmic_errorDeltaBetaInv[kMaxcosmic][2];   //[cosmic_]
   // Eight arrays with two fixed subscripts after the object's. The branch name lists both, as in
   // "cosmic.fitT0[2][2]". The last subscript varies fastest in memory, so the four values lie in
   // the order [0][0], [0][1], [1][0], [1][1], and element [0][1][0] is number 2 from the start.
   Float_t         cosmic_fitT0[kMaxcosmic][2][2];   //[cosmic_]
   Float_t         cosmic_fitdT0[kMaxcosmic][2][2];   //[cosmic_]
   Float_t         cosmic_fitCrdT0[kMaxcosmic][2][2];   //[cosmic_]
   Float_t         cosmic_fitChi2[kMaxcosmic][2][2];   //[cosmic_]
   Float_t         cosmic_fitdChi2[kMaxcosmic][2][2];   //[cosmic_]
   Float_t         cosmic_fitDir[kMaxcosmic][2][2];   //[cosmic_]
   Int_t           cosmic_fitNCOTH[kMaxcosmic][2][2];   //[cosmic_]
   Int_t           cosmic_fitNCOTHExp[kMaxcosmic][2][2];   //[cosmic_]
   Float_t         cosmic_emE[kMaxcosmic][2];   //[cosmic_]
   Float_t         cosmic_hadE[kMaxcosmic][2];   //[cosmic_]
   Float_t         cosmic_hadTDC[kMaxcosmic][2];   //[cosmic_]
   Float_t         cosmic_ngbrEmE[kMaxcosmic][2];   //[cosmic_]
   Float_t         cosmic_ngbrHadE[kMaxcosmic][2];   //[cosmic_]
   Float_t         cosmic_ngbrHadTDC[kMaxcosmic][2];   //[cosmic_]
   Float_t         cosmic_stubPhi[kMaxcosmic][2];   //[cosmic_]
   Float_t         cosmic_tof[kMaxcosmic][2];   //[cosmic_]
   Float_t         cosmic_tofMethod[kMaxcosmic][2];   //[cosmic_]
   Float_t         cosmic_csp[kMaxcosmic][2];   //[cosmic_]
   Float_t         cosmic_csx[kMaxcosmic][2];   //[cosmic_]
   // Ten byte flags with the same two slots as the values above. A flag such as
   // cosmic_validTof[0][k] is to be looked at for the slot k whose value is used, since the value
   // arrays contain a number in both slots in any case and the number alone does not tell whether
   // it means anything.
   UChar_t         cosmic_validLeg[kMaxcosmic][2];   //[cosmic_]
   UChar_t         cosmic_validTrack[kMaxcosmic][2];   //[cosmic_]
   UChar_t         cosmic_validStub[kMaxcosmic][2];   //[cosmic_]
   UChar_t         cosmic_validEnergy[kMaxcosmic][2];   //[cosmic_]
   UChar_t         cosmic_validHadTdc[kMaxcosmic][2];   //[cosmic_]
   UChar_t         cosmic_validTof[kMaxcosmic][2];   //[cosmic_]
   UChar_t         cosmic_validCsp[kMaxcosmic][2];   //[cosmic_]
   UChar_t         cosmic_validCsx[kMaxcosmic][2];   //[cosmic_]
   UChar_t         cosmic_trackLessMuon[kMaxcosmic][2];   //[cosmic_]
   UChar_t         cosmic_stubLessMuon[kMaxcosmic][2];   //[cosmic_]
   // The count for 190 arrays, the largest number of members in any group. Their capacity is just
   // 16, however, so the group takes 12112 bytes, about a seventh of the jet group. Memory follows
   // capacity times members, while the time to bind and look up branches follows the number of
   // members alone.
   Int_t           electron_;
   UInt_t          electron_fUniqueID[kMaxelectron];   //[electron_]
   UInt_t          electron_fBits[kMaxelectron];   //[electron_]
   Int_t           electron_CollType[kMaxelectron];   //[electron_]
   Int_t           electron_Region[kMaxelectron];   //[electron_]
   Int_t           electron_Conversion[kMaxelectron];   //[electron_]
   Int_t           electron_trkLink[kMaxelectron];   //[electron_]
   Int_t           electron_phxTrkLink[kMaxelectron];   //[electron_]
   // Seven quantities in three versions each, 21 members, ordered by quantity and then by version:
   // En, RawEn, CluEn, then Px, RawPx, CluPx and so on to Eta. One version therefore occupies each
   // third member, unlike the muon group, where the members of one version stand together.
   Float_t         electron_En[kMaxelectron];   //[electron_]
   Float_t         electron_RawEn[kMaxelectron];   //[electron_]
   Float_t         electron_CluEn[kMaxelectron];   //[electron_]
   Float_t         electron_Px[kMaxelectron];   //[electron_]
   Float_t         electron_RawPx[kMaxelectron];   //[electron_]
   Float_t         electron_CluPx[kMaxelectron];   //[electron_]
   Float_t         electron_Py[kMaxelectron];   //[electron_]
   Float_t         electron_RawPy[kMaxelectron];   //[electron_]
   Float_t         electron_CluPy[kMaxelectron];   //[electron_]
   Float_t         electron_Pz[kMaxelectron];   //[electron_]
   Float_t         electron_RawPz[kMaxelectron];   //[electron_]
   Float_t         electron_CluPz[kMaxelectron];   //[electron_]
   Float_t         electron_Et[kMaxelectron];   //[electron_]
   Float_t         electron_RawEt[kMaxelectron];   //[electron_]
   Float_t         electron_CluEt[kMaxelectron];   //[electron_]
   Float_t         electron_Phi[kMaxelectron];   //[electron_]
   Float_t         electron_RawPhi[kMaxelectron];   //[electron_]
   Float_t         electron_CluPhi[kMaxelectron];   //[electron_]
   Float_t         electron_Eta[kMaxelectron];   //[electron_]
   Float_t         electron_RawEta[kMaxelectron];   //[electron_]
   Float_t         electron_CluEta[kMaxelectron];   //[electron_]
   Float_t         electron_Clu_totEt_jetZ[kMaxelectron];   //[electron_]
   Float_t         electron_Clu_phi_jetZ[kMaxelectron];   //[electron_]
   Int_t           electron_TrkSiHits[kMaxelectron];   //[electron_]
   Int_t           electron_TrkAxHits[kMaxelectron];   //[electron_]
   Int_t           electron_TrkStHits[kMaxelectron];   //[electron_]
   Int_t           electron_TrkAxSeg[kMaxelectron];   //[electron_]
   Int_t           electron_TrkStSeg[kMaxelectron];   //[electron_]
   // Nine quantities in the versions Trk, BC and RawTrk, 27 members ordered by quantity. The last
   // triple breaks the naming: electron_Charge stands where a name with Trk would be expected,
   // followed by electron_BCCharge and electron_RawTrkCharge. There is no electron_TrkCharge to
   // look for.
   Float_t         electron_TrkP[kMaxelectron];   //[electron_]
   Float_t         electron_BCP[kMaxelectron];   //[electron_]
   Float_t         electron_RawTrkP[kMaxelectron];   //[electron_]
   Float_t         electron_TrkPx[kMaxelectron];   //[electron_]
   Float_t         electron_BCPx[kMaxelectron];   //[electron_]
   Float_t         electron_RawTrkPx[kMaxelectron];   //[electron_]
   Float_t         electron_TrkPy[kMaxelectron];   //[electron_]
   Float_t         electron_BCPy[kMaxelectron];   //[electron_]
   Float_t         electron_RawTrkPy[kMaxelectron];   //[electron_]
   Float_t         electron_TrkPz[kMaxelectron];   //[electron_]
   Float_t         electron_BCPz[kMaxelectron];   //[electron_]
   Float_t         electron_RawTrkPz[kMaxelectron];   //[electron_]
   Float_t         electron_TrkPt[kMaxelectron];   //[electron_]
   Float_t         electron_BCPt[kMaxelectron];   //[electron_]
   Float_t         electron_RawTrkPt[kMaxelectron];   //[electron_]
   Float_t         electron_TrkEta[kMaxelectron];   //[electron_]
   Float_t         electron_BCEta[kMaxelectron];   //[electron_]
   Float_t         electron_RawTrkEta[kMaxelectron];   //[electron_]
   Float_t         electron_TrkPhi0[kMaxelectron];   //[electron_]
   Float_t         electron_BCPhi0[kMaxelectron];   //[electron_]
   Float_t         electron_RawTrkPhi0[kMaxelectron];   //[electron_]
   Float_t         electron_TrkZ0[kMaxelectron];   //[electron_]
   Float_t         electron_BCZ0[kMaxelectron];   //[electron_]
   Float_t         electron_RawTrkZ0[kMaxelectron];   //[electron_]
   Float_t         electron_Charge[kMaxelectron];   //[electron_]
   Float_t         electron_BCCharge[kMaxelectron];   //[electron_]
   Float_t         electron_RawTrkCharge[kMaxelectron];   //[electron_]
   Float_t         electron_TrkD0[kMaxelectron];   //[electron_]
   Int_t           electron_TrkID[kMaxelectron];   //[electron_]
   Int_t           electron_TrkIDOrig[kMaxelectron];   //[electron_]
   Int_t           electron_Fiducial[kMaxelectron];   //[electron_]
   Int_t           electron_TrkFiducial[kMaxelectron];   //[electron_]
   Float_t         electron_EtaDet[kMaxelectron];   //[electron_]
   Float_t         electron_EtaEvent[kMaxelectron];   //[electron_]
   Float_t         electron_HadEt[kMaxelectron];   //[electron_]
   Float_t         electron_TotalEt[kMaxelectron];   //[electron_]
   Float_t         electron_Hadem[kMaxelectron];   //[electron_]
   Float_t         electron_EmEt[kMaxelectron];   //[electron_]
   Float_t         electron_HadEn[kMaxelectron];   //[electron_]
   Float_t         electron_TotalEn[kMaxelectron];   //[electron_]
   // Here the order is Total, Em, Had, each for 4 and then 7. It differs from the muon group,
   // which lists Em, Had and Total for 4 before it turns to 7.
   Float_t         electron_TotalIsol4[kMaxelectron];   //[electron_]
   Float_t         electron_TotalIsol7[kMaxelectron];   //[electron_]
   Float_t         electron_EmIsol4[kMaxelectron];   //[electron_]
   Float_t         electron_EmIsol7[kMaxelectron];   //[electron_]
   Float_t         electron_HadIsol4[kMaxelectron];   //[electron_]
   Float_t         electron_HadIsol7[kMaxelectron];   //[electron_]
   Float_t         electron_PprEn[kMaxelectron];   //[electron_]
   Int_t           electron_Pem3x3FitTow[kMaxelectron];   //[electron_]
   Float_t         electron_Pem3x3DetEta[kMaxelectron];   //[electron_]
   Float_t         electron_Pem3x3Phi[kMaxelectron];   //[electron_]
   Float_t         electron_Pem3x3FitEn[kMaxelectron];   //[electron_]
   Float_t         electron_Pem3x3Chisq[kMaxelectron];   //[electron_]
   // A single integer per object. The Pes2d members that follow hold one value per object and are
   // not lists of that length, so this number is no bound for a loop over them.
   Int_t           electron_NumPes2d[kMaxelectron];   //[electron_]
   Float_t         electron_Pes2dEta[kMaxelectron];   //[electron_]
   Float_t         electron_Pes2dPhi[kMaxelectron];   //[electron_]
   Float_t         electron_Pes2dX[kMaxelectron];   //[electron_]
   Float_t         electron_Pes2dY[kMaxelectron];   //[electron_]
   Float_t         electron_Pes2d5by9U[kMaxelectron];   //[electron_]
   Float_t         electron_Pes2d5by9V[kMaxelectron];   //[electron_]
   Float_t         electron_Pes2dEn[kMaxelectron];   //[electron_]
   Float_t         electron_ClosestPes2d5by9U[kMaxelectron];   //[electron_]
   Float_t         electron_ClosestPes2d5by9V[kMaxelectron];   //[electron_]
   Float_t         electron_ClosestPes2dEn[kMaxelectron];   //[electron_]
   Float_t         electron_LshrTrk[kMaxelectron];   //[electron_]
   Float_t         electron_Lshr3[kMaxelectron];   //[electron_]
   Float_t         electron_Lshr2[kMaxelectron];   //[electron_]
   Float_t         electron_Isol[kMaxelectron];   //[electron_]
   Float_t         electron_LeakE[kMaxelectron];   //[electron_]
   Float_t         electron_EP[kMaxelectron];   //[electron_]
   Float_t         electron_EventZVertex[kMaxelectron];   //[electron_]
   Float_t         electron_DeltaZVertex[kMaxelectron];   //[electron_]
   Float_t         electron_TrkCESx[kMaxelectron];   //[electron_]
   Float_t         electron_BestCESx[kMaxelectron];   //[electron_]
   Float_t         electron_DeltaX[kMaxelectron];   //[electron_]
   Float_t         electron_TrkCESz[kMaxelectron];   //[electron_]
   Float_t         electron_BestCESz[kMaxelectron];   //[electron_]
   Float_t         electron_DeltaZ[kMaxelectron];   //[electron_]
   Float_t         electron_StripChi2[kMaxelectron];   //[electron_]
   Float_t         electron_WireChi2[kMaxelectron];   //[electron_]
   Float_t         electron_TrkIsol[kMaxelectron];   //[electron_]
   Int_t           electron_Towers[kMaxelectron];   //[electron_]
   Int_t           electron_Tracks[kMaxelectron];   //[electron_]
   Int_t           electron_SeedEta[kMaxelectron];   //[electron_]
   Int_t           electron_SeedPhi[kMaxelectron];   //[electron_]
   Float_t         electron_SeedEn[kMaxelectron];   //[electron_]
   Float_t         electron_SeedEt[kMaxelectron];   //[electron_]
   // The Pho members, 23 from PhoZV to PhoHadem, are a further set of values for the same object
   // index. Several repeat names known from the plain members, such as Et, Phi, Eta and Hadem, but
   // they are leaves of their own. All are Float_t except PhoN3D, which is an integer.
   Float_t         electron_PhoZV[kMaxelectron];   //[electron_]
   Float_t         electron_PhoRawEn[kMaxelectron];   //[electron_]
   Float_t         electron_PhoRawEt[kMaxelectron];   //[electron_]
   Float_t         electron_PhoEt[kMaxelectron];   //[electron_]
   Float_t         electron_PhoPhi[kMaxelectron];   //[electron_]
   Float_t         electron_PhoEta[kMaxelectron];   //[electron_]
   Float_t         electron_PhoCESx[kMaxelectron];   //[electron_]
   Float_t         electron_PhoCESz[kMaxelectron];   //[electron_]
   Float_t         electron_PhoEneStrip[kMaxelectron];   //[electron_]
   Float_t         electron_PhoEneWire[kMaxelectron];   //[electron_]
   Float_t         electron_PhoStripChi2[kMaxelectron];   //[electron_]
   Float_t         electron_PhoWireChi2[kMaxelectron];   //[electron_]
   Float_t         electron_PhoCES2x[kMaxelectron];   //[electron_]
   Float_t         electron_PhoCES2z[kMaxelectron];   //[electron_]
   Float_t         electron_PhoEneStrip2[kMaxelectron];   //[electron_]
   Float_t         electron_PhoEneWire2[kMaxelectron];   //[electron_]
   Float_t         electron_PhoCesSlide[kMaxelectron];   //[electron_]
   Int_t           electron_PhoN3D[kMaxelectron];   //[electron_]
   Float_t         electron_PhoPt[kMaxelectron];   //[electron_]
   Float_t         electron_PhoIsol[kMaxelectron];   //[electron_]
   Float_t         electron_PhoTrkIsol[kMaxelectron];   //[electron_]
   Float_t         electron_PhoLshr[kMaxelectron];   //[electron_]
   Float_t         electron_PhoHadem[kMaxelectron];   //[electron_]
   Float_t         electron_RawEnergyWire[kMaxelectron];   //[electron_]
   Float_t         electron_RawEnergyStrip[kMaxelectron];   //[electron_]
   Float_t         electron_FitEnergyWire[kMaxelectron];   //[electron_]
   Float_t         electron_FitEnergyStrip[kMaxelectron];   //[electron_]
   // Nine integers follow that come in pairs of side and module, with electron_CPR standing alone
   // between the CES and the CPR pairs. A module number is complete only with the side that
   // belongs to it: CESmodule goes with CESside, and TrkCESmodule with TrkCESside.
   Int_t           electron_CESside[kMaxelectron];   //[electron_]
   Int_t           electron_CESmodule[kMaxelectron];   //[electron_]
   Int_t           electron_TrkCESside[kMaxelectron];   //[electron_]
   Int_t           electron_TrkCESmodule[kMaxelectron];   //[electron_]
   Int_t           electron_CPR[kMaxelectron];   //[electron_]
   Int_t           electron_CPRside[kMaxelectron];   //[electron_]
   Int_t           electron_CPRmodule[kMaxelectron];   //[electron_]
   Int_t           electron_TrkCPRside[kMaxelectron];   //[electron_]
   Int_t           electron_TrkCPRmodule[kMaxelectron];   //[electron_]
   Float_t         electron_CPRx[kMaxelectron];   //[electron_]
   Float_t         electron_DeltaXCPR[kMaxelectron];   //[electron_]
   Float_t         electron_RawEnergyCPR[kMaxelectron];   //[electron_]
   Float_t         electron_TrkCPRx[kMaxelectron];   //[electron_]
   Float_t         electron_TrkCPRz[kMaxelectron];   //[electron_]
   Float_t         electron_TrkCPRphi[kMaxelectron];   //[electron_]
   Float_t         electron_TrkCPReta[kMaxelectron];   //[electron_]
   Float_t         electron_WidthWire[kMaxelectron];   //[electron_]
   Float_t         electron_WidthStrip[kMaxelectron];   //[electron_]
   Float_t         electron_CheckEn[kMaxelectron];   //[electron_]
   Float_t         electron_CheckPx[kMaxelectron];   //[electron_]
   Float_t         electron_CheckPy[kMaxelectron];   //[electron_]
   Float_t         electron_CheckPz[kMaxelectron];   //[electron_]
   Float_t         electron_CheckZ0[kMaxelectron];   //[electron_]
   Float_t         electron_CheckZ0Err[kMaxelectron];   //[electron_]
   Int_t           electron_CheckConv[kMaxelectron];   //[electron_]
   Int_t           electron_CheckTrkId[kMaxelectron];   //[electron_]
   Int_t           electron_CutCode[kMaxelectron];   //[electron_]
   Int_t           electron_PhxTrkSiHits[kMaxelectron];   //[electron_]
   Float_t         electron_PhxTrkP[kMaxelectron];   //[electron_]
   Float_t         electron_PhxTrkPx[kMaxelectron];   //[electron_]
   Float_t         electron_PhxTrkPy[kMaxelectron];   //[electron_]
   Float_t         electron_PhxTrkPz[kMaxelectron];   //[electron_]
   Float_t         electron_PhxTrkPt[kMaxelectron];   //[electron_]
   Float_t         electron_PhxTrkEta[kMaxelectron];   //[electron_]
   Float_t         electron_PhxTrkPhi0[kMaxelectron];   //[electron_]
   Float_t         electron_PhxTrkZ0[kMaxelectron];   //[electron_]
   Float_t         electron_PhxCharge[kMaxelectron];   //[electron_]
   Float_t         electron_PhxTrkD0[kMaxelectron];   //[electron_]
   // The one byte-sized member among the 190 arrays of this group. It holds 16 bytes, one for each
   // possible object, and is tested against 0. Reading it as an Int_t array would join four
   // objects into one number.
   UChar_t         electron_PhxMatch[kMaxelectron];   //[electron_]
   Int_t           electron_PhxCotMatchID[kMaxelectron];   //[electron_]
   Float_t         electron_PhxDrTrkPes[kMaxelectron];   //[electron_]
   Float_t         electron_OrvelLLK[kMaxelectron];   //[electron_]
   // The prefix is Em although the arrays are called electron. Loops over the electron arrays use
   // electron_ as the bound, because that is the count ROOT fills along with them. This counter is
   // a separate leaf, and no method checks that the two are equal.
   Int_t           numEmObjs;
   // Five text members follow, like those after the muon group. A C string is compared with strcmp
   // or through TString or std::string; == between two such members compares their addresses and
   // is false for different members even if the texts agree.
   Char_t          eleViewDescr1[40];
   Char_t          eleViewDescr2[40];
   Char_t          eleViewDescr3[40];
   Char_t          eleViewDescr4[40];
   Char_t          eleViewDescr5[40];
   // The count for 96 arrays. Most have one value per object, and 27 have five slots per object.
   // With a capacity of 7 the whole group stays below 6 kB.
   Int_t           tau_;
   UInt_t          tau_fUniqueID[kMaxtau];   //[tau_]
   UInt_t          tau_fBits[kMaxtau];   //[tau_]
   Int_t           tau_ntowers[kMaxtau];   //[tau_]
   Int_t           tau_nclumptowers[kMaxtau];   //[tau_]
   // This number and the other track counts are leaves of their own and are not limited by the
   // class to the five slots that tau_tracklinks offers. An object may state more tracks than
   // there are slots.
   Int_t           tau_ntrks[kMaxtau];   //[tau_]
   Int_t           tau_ntrks10deg[kMaxtau];   //[tau_]
   Int_t           tau_ntrks30deg[kMaxtau];   //[tau_]
   Int_t           tau_ntrks10to30deg[kMaxtau];   //[tau_]
   Int_t           tau_charge10deg[kMaxtau];   //[tau_]
   Int_t           tau_nwrongvtxtrk10deg[kMaxtau];   //[tau_]
   Int_t           tau_npi0s[kMaxtau];   //[tau_]
   Int_t           tau_nmustubs[kMaxtau];   //[tau_]
   Int_t           tau_nmuhits[kMaxtau];   //[tau_]
   Float_t         tau_px[kMaxtau];   //[tau_]
   Float_t         tau_py[kMaxtau];   //[tau_]
   Float_t         tau_pz[kMaxtau];   //[tau_]
   Float_t         tau_e[kMaxtau];   //[tau_]
   Float_t         tau_pxtrk[kMaxtau];   //[tau_]
   Float_t         tau_pytrk[kMaxtau];   //[tau_]
   Float_t         tau_pztrk[kMaxtau];   //[tau_]
   Float_t         tau_etrk[kMaxtau];   //[tau_]
   Float_t         tau_pxvis[kMaxtau];   //[tau_]
   Float_t         tau_pyvis[kMaxtau];   //[tau_]
   Float_t         tau_pzvis[kMaxtau];   //[tau_]
   Float_t         tau_evis[kMaxtau];   //[tau_]
   Float_t         tau_emfrac[kMaxtau];   //[tau_]
   Float_t         tau_clusterdeteta[kMaxtau];   //[tau_]
   Float_t         tau_seedtrkdeteta[kMaxtau];   //[tau_]
   Float_t         tau_clustereta[kMaxtau];   //[tau_]
   Float_t         tau_clusterphi[kMaxtau];   //[tau_]
   Float_t         tau_etaeta[kMaxtau];   //[tau_]
   Float_t         tau_phiphi[kMaxtau];   //[tau_]
   Float_t         tau_delr[kMaxtau];   //[tau_]
   Float_t         tau_emenergy[kMaxtau];   //[tau_]
   Float_t         tau_hadenergy[kMaxtau];   //[tau_]
   Float_t         tau_emet[kMaxtau];   //[tau_]
   Float_t         tau_hadet[kMaxtau];   //[tau_]
   Float_t         tau_caloetiso[kMaxtau];   //[tau_]
   Float_t         tau_calohadetiso[kMaxtau];   //[tau_]
   Float_t         tau_caloemetiso[kMaxtau];   //[tau_]
   Float_t         tau_refvtxz[kMaxtau];   //[tau_]
   Float_t         tau_trackspt[kMaxtau];   //[tau_]
   Float_t         tau_trkscalarptsum[kMaxtau];   //[tau_]
   Float_t         tau_tracksmass[kMaxtau];   //[tau_]
   Float_t         tau_trackseta[kMaxtau];   //[tau_]
   Float_t         tau_tracksphi[kMaxtau];   //[tau_]
   Float_t         tau_trackiso[kMaxtau];   //[tau_]
   Float_t         tau_seedtrkvz[kMaxtau];   //[tau_]
   Float_t         tau_seedtrkpt[kMaxtau];   //[tau_]
   Float_t         tau_angleseedtocluster[kMaxtau];   //[tau_]
   Float_t         tau_phiseedtocluster[kMaxtau];   //[tau_]
   Float_t         tau_etaseedtocluster[kMaxtau];   //[tau_]
   Float_t         tau_pi0trackmass[kMaxtau];   //[tau_]
   Float_t         tau_pi0trackpt[kMaxtau];   //[tau_]
   Int_t           tau_trkindex[kMaxtau];   //[tau_]
   Float_t         tau_et[kMaxtau];   //[tau_]
   Float_t         tau_ep[kMaxtau];   //[tau_]
   Float_t         tau_ep_vis[kMaxtau];   //[tau_]
   Float_t         tau_zces[kMaxtau];   //[tau_]
   Float_t         tau_d0[kMaxtau];   //[tau_]
   // Five slots per object, fixed. A loop over them needs both bounds: the count that applies and
   // 5. For a count of 7 the loop covers the slots 0 to 4, and subscript 5 would already be the
   // first slot of the next object. For a count of 2, the slots 2 to 4 exist but need not hold
   // anything useful.
   Int_t           tau_tracklinks[kMaxtau][5];   //[tau_]
   Int_t           tau_tracknaxialhits[kMaxtau][5];   //[tau_]
   Int_t           tau_tracknstereohits[kMaxtau][5];   //[tau_]
   Int_t           tau_cutword[kMaxtau];   //[tau_]
   Float_t         tau_conesize[kMaxtau];   //[tau_]
   Float_t         tau_ehadoverp[kMaxtau];   //[tau_]
   Float_t         tau_calomass[kMaxtau];   //[tau_]
   Int_t           tau_ntracksincone[kMaxtau];   //[tau_]
   Int_t           tau_chargeincone[kMaxtau];   //[tau_]
   Int_t           tau_nisotracks[kMaxtau];   //[tau_]
   Int_t           tau_nisopi0s[kMaxtau];   //[tau_]
   Int_t           tau_taugrouplikes[kMaxtau];   //[tau_]
   // The first of 24 arrays with five slots for each object. tau_npi0s is an independent integer,
   // so std::min(tau_npi0s[i], 5) is a suitable bound for the slot index. The same slot index k
   // belongs together across the 24 arrays, from tau_pi0eta[i][k] to tau_pi0wire2chi2[i][k].
   Float_t         tau_pi0eta[kMaxtau][5];   //[tau_]
   Float_t         tau_pi0phi[kMaxtau][5];   //[tau_]
   Float_t         tau_pi0e[kMaxtau][5];   //[tau_]
   Float_t         tau_pi0px[kMaxtau][5];   //[tau_]
   Float_t         tau_pi0py[kMaxtau][5];   //[tau_]
   Float_t         tau_pi0pz[kMaxtau][5];   //[tau_]
   Float_t         tau_pi0pt[kMaxtau][5];   //[tau_]
   Float_t         tau_pi0detectorz[kMaxtau][5];   //[tau_]
   // Sixteen arrays in four sets, strip1, strip2, wire1 and wire2, each with rawenergy, fitpos,
   // width and chi2 in that order. The digit is part of the name and no subscript: strip1 and
   // strip2 are different members, and a loop over the two has to list them.
   Float_t         tau_pi0strip1rawenergy[kMaxtau][5];   //[tau_]
   Float_t         tau_pi0strip1fitpos[kMaxtau][5];   //[tau_]
   Float_t         tau_pi0strip1width[kMaxtau][5];   //[tau_]
   Float_t         tau_pi0strip1chi2[kMaxtau][5];   //[tau_]
   Float_t         tau_pi0strip2rawenergy[kMaxtau][5];   //[tau_]
   Float_t         tau_pi0strip2fitpos[kMaxtau][5];   //[tau_]
   Float_t         tau_pi0strip2width[kMaxtau][5];   //[tau_]
   Float_t         tau_pi0strip2chi2[kMaxtau][5];   //[tau_]
   Float_t         tau_pi0wire1rawenergy[kMaxtau][5];   //[tau_]
   Float_t         tau_pi0wire1fitpos[kMaxtau][5];   //[tau_]
   Float_t         tau_pi0wire1width[kMaxtau][5];   //[tau_]
   Float_t         tau_pi0wire1chi2[kMaxtau][5];   //[tau_]
   Float_t         tau_pi0wire2rawenergy[kMaxtau][5];   //[tau_]
   Float_t         tau_pi0wire2fitpos[kMaxtau][5];   //[tau_]
   Float_t         tau_pi0wire2width[kMaxtau][5];   //[tau_]
   Float_t         tau_pi0wire2chi2[kMaxtau][5];   //[tau_]
   Int_t           numTauObjs;
   // The count that bounds 138 arrays. Its capacity is 156, so an entry with 156 jets has valid
   // subscripts 0 to 155, and one with 157 is refused as a whole instead of being shortened. The
   // refusal shows as 0 from GetEntry and as kMevlarkCapacityExceeded from LoadTree.
   Int_t           jet_;
   UInt_t          jet_fUniqueID[kMaxjet];   //[jet_]
   UInt_t          jet_fBits[kMaxjet];   //[jet_]
   Int_t           jet_CollType[kMaxjet];   //[jet_]
   Float_t         jet_Px[kMaxjet];   //[jet_]
   Float_t         jet_Py[kMaxjet];   //[jet_]
   Float_t         jet_Pz[kMaxjet];   //[jet_]
   Float_t         jet_En[kMaxjet];   //[jet_]
   Float_t         jet_EtaDetector[kMaxjet];   //[jet_]
   Float_t         jet_GuardEnergy[kMaxjet];   //[jet_]
   Float_t         jet_EmFraction[kMaxjet];   //[jet_]
   Float_t         jet_CentroidEta[kMaxjet];   //[jet_]
   Float_t         jet_CentroidPhi[kMaxjet];   //[jet_]
   Float_t         jet_EtaMoment[kMaxjet];   //[jet_]
   Float_t         jet_PhiMoment[kMaxjet];   //[jet_]
   Float_t         jet_EtaPhiMoment[kMaxjet];   //[jet_]
   Float_t         jet_CentroidEt[kMaxjet];   //[jet_]
   Float_t         jet_TotP[kMaxjet];   //[jet_]
   Float_t         jet_TotPt[kMaxjet];   //[jet_]
   Float_t         jet_Pt[kMaxjet];   //[jet_]
   // The square is stored next to jet_Pt as a leaf of its own, and the same is done for the mass
   // with jet_MassSquared. The class does not derive one from the other. A test for equality
   // between jet_Pt[i] * jet_Pt[i] and this member can fail through rounding, so compare with a
   // tolerance.
   Float_t         jet_PtSquared[kMaxjet];   //[jet_]
   Float_t         jet_TotEt[kMaxjet];   //[jet_]
   Float_t         jet_Et[kMaxjet];   //[jet_]
   Float_t         jet_Eta[kMaxjet];   //[jet_]
   Float_t         jet_Theta[kMaxjet];   //[jet_]
   Float_t         jet_Phi[kMaxjet];   //[jet_]
   // Unlike jet_PtSquared, this member comes before the plain value. A squared mass computed from
   // energy and momentum can be slightly negative through rounding, and the square root of a
   // negative number is NaN, so test the sign before taking a root.
   Float_t         jet_MassSquared[kMaxjet];   //[jet_]
   Float_t         jet_Mass[kMaxjet];   //[jet_]
   Float_t         jet_Rapidity[kMaxjet];   //[jet_]
   // The first of 41 members with the prefix secv, which are repeated in the same order with the
   // prefix secvLoose. All 82 are Float_t, including those that look like flags or counts. Small
   // whole numbers are exact in Float_t, so a comparison with 1 works, but a bound for a loop
   // should be converted to Int_t.
   Float_t         jet_secvTag[kMaxjet];   //[jet_]
   Float_t         jet_secvPass[kMaxjet];   //[jet_]
   Float_t         jet_secvCharge[kMaxjet];   //[jet_]
   Float_t         jet_secvL3d[kMaxjet];   //[jet_]
   Float_t         jet_secvDl3d[kMaxjet];   //[jet_]
   Float_t         jet_secvL2d[kMaxjet];   //[jet_]
   Float_t         jet_secvDl2d[kMaxjet];   //[jet_]
   Float_t         jet_secvLzd[kMaxjet];   //[jet_]
   Float_t         jet_secvDlzd[kMaxjet];   //[jet_]
   Float_t         jet_secvChisq[kMaxjet];   //[jet_]
   Float_t         jet_secvChisqr[kMaxjet];   //[jet_]
   Float_t         jet_secvChisqz[kMaxjet];   //[jet_]
   Float_t         jet_secvNtrk[kMaxjet];   //[jet_]
   Float_t         jet_secvNdtrk[kMaxjet];   //[jet_]
   Float_t         jet_secvNvtrk[kMaxjet];   //[jet_]
   Float_t         jet_secvMass[kMaxjet];   //[jet_]
   Float_t         jet_secvPt[kMaxjet];   //[jet_]
   Float_t         jet_secvPxVtx[kMaxjet];   //[jet_]
   Float_t         jet_secvPyVtx[kMaxjet];   //[jet_]
   Float_t         jet_secvPzVtx[kMaxjet];   //[jet_]
   Float_t         jet_secvEVtx[kMaxjet];   //[jet_]
   Float_t         jet_secvX[kMaxjet];   //[jet_]
   Float_t         jet_secvY[kMaxjet];   //[jet_]
   Float_t         jet_secvZ[kMaxjet];   //[jet_]
   // Six elements in the order of the privertex covariance: the diagonal XX, YY and ZZ first, then
   // XY, XZ and YZ. The off-diagonal ones may be negative, so a square root makes sense for the
   // first three at most.
   Float_t         jet_secvXXerr[kMaxjet];   //[jet_]
   Float_t         jet_secvYYerr[kMaxjet];   //[jet_]
   Float_t         jet_secvZZerr[kMaxjet];   //[jet_]
   Float_t         jet_secvXYerr[kMaxjet];   //[jet_]
   Float_t         jet_secvXZerr[kMaxjet];   //[jet_]
   Float_t         jet_secvYZerr[kMaxjet];   //[jet_]
   Float_t         jet_secvNPass1Tracks[kMaxjet];   //[jet_]
   Float_t         jet_secvNPass2Tracks[kMaxjet];   //[jet_]
   Float_t         jet_secvDz[kMaxjet];   //[jet_]
   Float_t         jet_secvPtSec[kMaxjet];   //[jet_]
   Float_t         jet_secvPtRelSec[kMaxjet];   //[jet_]
   Float_t         jet_secvPlRelSec[kMaxjet];   //[jet_]
   Float_t         jet_secvESeed[kMaxjet];   //[jet_]
   Float_t         jet_secvPxSeed[kMaxjet];   //[jet_]
   Float_t         jet_secvPySeed[kMaxjet];   //[jet_]
   Float_t         jet_secvPzSeed[kMaxjet];   //[jet_]
   Float_t         jet_secvNLeptons[kMaxjet];   //[jet_]
   // The loose set starts here and mirrors the 41 members from jet_secvTag to jet_secvNLeptons one
   // for one. A loop or helper that handles one set can serve the other if it is given the arrays,
   // since types and lengths are the same: Float_t with 156 elements.
   Float_t         jet_secvLooseTag[kMaxjet];   //[jet_]
   Float_t         jet_secvLoosePass[kMaxjet];   //[jet_]
   Float_t         jet_secvLooseCharge[kMaxjet];   //[jet_]
   Float_t         jet_secvLooseL3d[kMaxjet];   //[jet_]
   Float_t         jet_secvLooseDl3d[kMaxjet];   //[jet_]
   Float_t         jet_secvLooseL2d[kMaxjet];   //[jet_]
   Float_t         jet_secvLooseDl2d[kMaxjet];   //[jet_]
   Float_t         jet_secvLooseLzd[kMaxjet];   //[jet_]
   Float_t         jet_secvLooseDlzd[kMaxjet];   //[jet_]
   Float_t         jet_secvLooseChisq[kMaxjet];   //[jet_]
   Float_t         jet_secvLooseChisqr[kMaxjet];   //[jet_]
   Float_t         jet_secvLooseChisqz[kMaxjet];   //[jet_]
   Float_t         jet_secvLooseNtrk[kMaxjet];   //[jet_]
   Float_t         jet_secvLooseNdtrk[kMaxjet];   //[jet_]
   Float_t         jet_secvLooseNvtrk[kMaxjet];   //[jet_]
   Float_t         jet_secvLooseMass[kMaxjet];   //[jet_]
   Float_t         jet_secvLoosePt[kMaxjet];   //[jet_]
   Float_t         jet_secvLoosePxVtx[kMaxjet];   //[jet_]
   Float_t         jet_secvLoosePyVtx[kMaxjet];   //[jet_]
   Float_t         jet_secvLoosePzVtx[kMaxjet];   //[jet_]
   Float_t         jet_secvLooseEVtx[kMaxjet];   //[jet_]
   Float_t         jet_secvLooseX[kMaxjet];   //[jet_]
   Float_t         jet_secvLooseY[kMaxjet];   //[jet_]
   Float_t         jet_secvLooseZ[kMaxjet];   //[jet_]
   Float_t         jet_secvLooseXXerr[kMaxjet];   //[jet_]
   Float_t         jet_secvLooseYYerr[kMaxjet];   //[jet_]
   Float_t         jet_secvLooseZZerr[kMaxjet];   //[jet_]
   Float_t         jet_secvLooseXYerr[kMaxjet];   //[jet_]
   Float_t         jet_secvLooseXZerr[kMaxjet];   //[jet_]
   Float_t         jet_secvLooseYZerr[kMaxjet];   //[jet_]
   Float_t         jet_secvLooseNPass1Tracks[kMaxjet];   //[jet_]
   Float_t         jet_secvLooseNPass2Tracks[kMaxjet];   //[jet_]
   Float_t         jet_secvLooseDz[kMaxjet];   //[jet_]
   Float_t         jet_secvLoosePtSec[kMaxjet];   //[jet_]
   Float_t         jet_secvLoosePtRelSec[kMaxjet];   //[jet_]
   Float_t         jet_secvLoosePlRelSec[kMaxjet];   //[jet_]
   Float_t         jet_secvLooseESeed[kMaxjet];   //[jet_]
   Float_t         jet_secvLoosePxSeed[kMaxjet];   //[jet_]
   Float_t         jet_secvLoosePySeed[kMaxjet];   //[jet_]
   Float_t         jet_secvLoosePzSeed[kMaxjet];   //[jet_]
   Float_t         jet_secvLooseNLeptons[kMaxjet];   //[jet_]
   Float_t         jet_drB[kMaxjet];   //[jet_]
   Float_t         jet_drC[kMaxjet];   //[jet_]
   Int_t           jet_NTracks[kMaxjet];   //[jet_]
   // This count is separate from jet_NTracks just before it, and the jpb members also have their
   // own Et, Eta and Phi. The members with this prefix describe the same jet index i, but their
   // values should be taken from this set and not combined with jet_Et or jet_NTracks without a
   // reason.
   Int_t           jet_jpbNTracks[kMaxjet];   //[jet_]
   Float_t         jet_jpbJetEt[kMaxjet];   //[jet_]
   Float_t         jet_jpbJetEta[kMaxjet];   //[jet_]
   Float_t         jet_jpbJetPhi[kMaxjet];   //[jet_]
   Int_t           jet_jpbHFTag[kMaxjet];   //[jet_]
   Int_t           jet_jpbHFHepId[kMaxjet];   //[jet_]
   Float_t         jet_jpbHFdR[kMaxjet];   //[jet_]
   // Three blocks of six follow, for RP, RZ and 3D. Each has the values unsign, pos and neg as
   // Float_t and then three Int_t counts, without suffix, Pos and Neg. The third count of a block
   // thus belongs to the third value, for example jet_jpbNGdRPTrkNeg to jet_jpbRPneg.
   Float_t         jet_jpbRPunsign[kMaxjet];   //[jet_]
   Float_t         jet_jpbRPpos[kMaxjet];   //[jet_]
   Float_t         jet_jpbRPneg[kMaxjet];   //[jet_]
   Int_t           jet_jpbNGdRPTrk[kMaxjet];   //[jet_]
   Int_t           jet_jpbNGdRPTrkPos[kMaxjet];   //[jet_]
   Int_t           jet_jpbNGdRPTrkNeg[kMaxjet];   //[jet_]
   Float_t         jet_jpbRZunsign[kMaxjet];   //[jet_]
   Float_t         jet_jpbRZpos[kMaxjet];   //[jet_]
   Float_t         jet_jpbRZneg[kMaxjet];   //[jet_]
   Int_t           jet_jpbNGdRZTrk[kMaxjet];   //[jet_]
   Int_t           jet_jpbNGdRZTrkPos[kMaxjet];   //[jet_]
   Int_t           jet_jpbNGdRZTrkNeg[kMaxjet];   //[jet_]
   Float_t         jet_jpb3Dunsign[kMaxjet];   //[jet_]
   Float_t         jet_jpb3Dpos[kMaxjet];   //[jet_]
   Float_t         jet_jpb3Dneg[kMaxjet];   //[jet_]
   Int_t           jet_jpbNGd3DTrk[kMaxjet];   //[jet_]
   Int_t           jet_jpbNGd3DTrkPos[kMaxjet];   //[jet_]
   Int_t           jet_jpbNGd3DTrkNeg[kMaxjet];   //[jet_]
   Int_t           numJetObjs;
   // Fifteen text members of 40 bytes, numbered from 1 to 15. They are separate members and not
   // one array of texts, so a loop over the number needs a small table of pointers to them.
   // Walking from one to the next by adding 40 to the address would rely on their layout.
   Char_t          jetCollDescr1[40];
   Char_t          jetCollDescr2[40];
   Char_t          jetCollDescr3[40];
   Char_t          jetCollDescr4[40];
   Char_t          jetCollDescr5[40];
   Char_t          jetCollDescr6[40];
   Char_t          jetCollDescr7[40];
   Char_t          jetCollDescr8[40];
   Char_t          jetCollDescr9[40];
   Char_t          jetCollDescr10[40];
   Char_t          jetCollDescr11[40];
   Char_t          jetCollDescr12[40];
   Char_t          jetCollDescr13[40];
   Char_t          jetCollDescr14[40];
   Char_t          jetCollDescr15[40];
   // The count of a group with nine arrays. Its name differs from the member met_Met by more than
   // case: met_ is the number of objects, 0 or 1, and met_Met[0] is the stored value. Both convert
   // to a floating-point number, so the compiler does not object when one is typed for the other.
   Int_t           met_;
   UInt_t          met_fUniqueID[kMaxmet];   //[met_]
   UInt_t          met_fBits[kMaxmet];   //[met_]
   Float_t         met_Met[kMaxmet];   //[met_]
   Float_t         met_Phi[kMaxmet];   //[met_]
   Float_t         met_ZV[kMaxmet];   //[met_]
   Float_t         met_ESum[kMaxmet];   //[met_]
   Float_t         met_EtSum[kMaxmet];   //[met_]
   Float_t         met_ExSum[kMaxmet];   //[met_]
   Float_t         met_EySum[kMaxmet];   //[met_]
   Int_t           numMetObjs;
   // One object at most, with seven arrays of four slots at the end of the group. The count is 0
   // for an entry without such an object, and the arrays then keep the numbers of an earlier
   // entry, so a selection on topfit_Chi2[0] needs the test on this count in front.
   Int_t           topfit_;
   UInt_t          topfit_fUniqueID[kMaxtopfit];   //[topfit_]
   UInt_t          topfit_fBits[kMaxtopfit];   //[topfit_]
   Float_t         topfit_Chi2[kMaxtopfit];   //[topfit_]
   Float_t         topfit_Mass[kMaxtopfit];   //[topfit_]
   Float_t         topfit_ErrPa[kMaxtopfit];   //[topfit_]
   Float_t         topfit_ErrPl[kMaxtopfit];   //[topfit_]
   Float_t         topfit_ErrMi[kMaxtopfit];   //[topfit_]
   Int_t           topfit_config[kMaxtopfit];   //[topfit_]
   Int_t           topfit_tagok[kMaxtopfit];   //[topfit_]
   // Seven arrays with four slots, 28 numbers for the one object. The slot index is shared, so
   // topfit_jettheta[0][k], topfit_jetphi[0][k] and the five pt and sigma members belong to the
   // same k. That index runs from 0 to 3 and is unrelated to the index of the jet group, which can
   // go up to 155.
   Float_t         topfit_jettheta[kMaxtopfit][4];   //[topfit_]
   Float_t         topfit_jetphi[kMaxtopfit][4];   //[topfit_]
   Float_t         topfit_jetptraw[kMaxtopfit][4];   //[topfit_]
   Float_t         topfit_jetptgeneric[kMaxtopfit][4];   //[topfit_]
   Float_t         topfit_jetptgg[kMaxtopfit][4];   //[topfit_]
   Float_t         topfit_jetsigma[kMaxtopfit][4];   //[topfit_]
   Float_t         topfit_jetptout[kMaxtopfit][4];   //[topfit_]
   Int_t           numTopFitObjs;
   // A counter without arrays of its own: there is no group called topfitbtag. It follows
   // numTopFitObjs and does not bound anything in the topfit group, whose filled length is
   // topfit_.
   Int_t           numTopFitBtags;
   Int_t           trigInfo_;
   UInt_t          trigInfo_fUniqueID[kMaxtrigInfo];   //[trigInfo_]
   UInt_t          trigInfo_fBits[kMaxtrigInfo];   //[trigInfo_]
   // The order of the variants changes between the levels. For L1 the NoPS words come first and
   // the PS words second, while for L2 the plain words come first and the NoPS words second. The
   // L3 words have one variant. A word should therefore be chosen by its full name.
   Int_t           trigInfo_L1W1NoPS[kMaxtrigInfo];   //[trigInfo_]
   Int_t           trigInfo_L1W2NoPS[kMaxtrigInfo];   //[trigInfo_]
   Int_t           trigInfo_L1W1PS[kMaxtrigInfo];   //[trigInfo_]
   Int_t           trigInfo_L1W2PS[kMaxtrigInfo];   //[trigInfo_]
   Int_t           trigInfo_L2W1[kMaxtrigInfo];   //[trigInfo_]
   Int_t           trigInfo_L2W2[kMaxtrigInfo];   //[trigInfo_]
   Int_t           trigInfo_L2W3[kMaxtrigInfo];   //[trigInfo_]
   Int_t           trigInfo_L2W4[kMaxtrigInfo];   //[trigInfo_]
   Int_t           trigInfo_L2W1NoPS[kMaxtrigInfo];   //[trigInfo_]
   Int_t           trigInfo_L2W2NoPS[kMaxtrigInfo];   //[trigInfo_]
   Int_t           trigInfo_L2W3NoPS[kMaxtrigInfo];   //[trigInfo_]
   Int_t           trigInfo_L2W4NoPS[kMaxtrigInfo];   //[trigInfo_]
   Int_t           trigInfo_L3W1[kMaxtrigInfo];   //[trigInfo_]
   Int_t           trigInfo_L3W2[kMaxtrigInfo];   //[trigInfo_]
   Int_t           trigInfo_L3W3[kMaxtrigInfo];   //[trigInfo_]
   Int_t           trigInfo_L3W4[kMaxtrigInfo];   //[trigInfo_]
   Int_t           trigInfo_L3W5[kMaxtrigInfo];   //[trigInfo_]
   Int_t           trigInfo_L3W6[kMaxtrigInfo];   //[trigInfo_]
   Int_t           trigInfo_L1sumetW1[kMaxtrigInfo];   //[trigInfo_]
   Int_t           trigInfo_L1sumetW2[kMaxtrigInfo];   //[trigInfo_]
   Int_t           trigInfo_L1cal[kMaxtrigInfo];   //[trigInfo_]
   Int_t           trigInfo_L1mu[kMaxtrigInfo];   //[trigInfo_]
   Int_t           trigInfo_L1trk[kMaxtrigInfo];   //[trigInfo_]
   Int_t           trigInfo_L1bsc[kMaxtrigInfo];   //[trigInfo_]
   // The trigger words are signed Int_t. When bits are taken out of one, convert it to UInt_t
   // first: with the highest bit set the number is negative, and shifting a negative number right
   // fills in ones from the left, so a test of the shifted value against a small number would
   // fail.
   Int_t           trigInfo_summaryWord[kMaxtrigInfo];   //[trigInfo_]
   // The numbering of these ten texts starts at 0 and ends at 9. The other text members, for muo,
   // ele, jet and otrk, start at 1. A common helper that turns a number into a member has to take
   // this difference into account.
   Char_t          trigBitDescr0[40];
   Char_t          trigBitDescr1[40];
   Char_t          trigBitDescr2[40];
   Char_t          trigBitDescr3[40];
   Char_t          trigBitDescr4[40];
   Char_t          trigBitDescr5[40];
   Char_t          trigBitDescr6[40];
   Char_t          trigBitDescr7[40];
   Char_t          trigBitDescr8[40];
   Char_t          trigBitDescr9[40];
   // A group with one object at most, whose arrays are tables with fixed lengths of 64, 128 and
   // 256. The first subscript is 0 and the second one selects the line of the table.
   Int_t           trigName_;
   UInt_t          trigName_fUniqueID[kMaxtrigName];   //[trigName_]
   UInt_t          trigName_fBits[kMaxtrigName];   //[trigName_]
   Int_t           trigName_RunNumber[kMaxtrigName];   //[trigName_]
   Int_t           trigName_NumL1Triggers[kMaxtrigName];   //[trigName_]
   Int_t           trigName_NumL2Triggers[kMaxtrigName];   //[trigName_]
   Int_t           trigName_NumL3Triggers[kMaxtrigName];   //[trigName_]
   // One integer for each line of the L1 table. Line k here goes with line k of trigName_L1Name,
   // and the same pairing holds for L2 and L3. The lengths double from level to level, so the
   // three cannot be swept with one common bound: 128 lines would run past the end of the L1
   // table.
   Int_t           trigName_L1Bit[kMaxtrigName][64];   //[trigName_]
   Int_t           trigName_L2Bit[kMaxtrigName][128];   //[trigName_]
   Int_t           trigName_L3Bit[kMaxtrigName][256];   //[trigName_]
   // A table of 64 texts of 64 bytes. trigName_L1Name[0][k] is the k-th text and can be passed
   // where a const char * is expected. A bounded format such as %.64s stops at the end of the line
   // even if no terminating null is in it. These names are inside a group, so they are not listed
   // in MEVLARK_STRINGS, which covers the 40 free-standing texts.
   Char_t          trigName_L1Name[kMaxtrigName][64][64];   //[trigName_]
   Char_t          trigName_L2Name[kMaxtrigName][128][64];   //[trigName_]
   // The largest single member: 256 lines of 64 bytes make 16384 bytes for one object, and the
   // three name tables together take 28672 bytes. They are read with each entry as long as their
   // branches are active. Switching them off with SetBranchStatus saves that work, and GetEntry
   // respects the switch.
   Char_t          trigName_L3Name[kMaxtrigName][256][64];   //[trigName_]
   Int_t           l2Cal_;
   UInt_t          l2Cal_fUniqueID[kMaxl2Cal];   //[l2Cal_]
   UInt_t          l2Cal_fBits[kMaxl2Cal];   //[l2Cal_]
   // The six values of this group are integers throughout, including the two whose names start
   // with et, while Et values elsewhere in the record are Float_t. Dividing two of them is integer
   // division: 3 / 4 gives 0. Convert one operand to Float_t or Double_t for a ratio.
   Int_t           l2Cal_etEmL2[kMaxl2Cal];   //[l2Cal_]
   Int_t           l2Cal_etHadL2[kMaxl2Cal];   //[l2Cal_]
   Int_t           l2Cal_ntowL2[kMaxl2Cal];   //[l2Cal_]
   Int_t           l2Cal_phiL2[kMaxl2Cal];   //[l2Cal_]
   Int_t           l2Cal_etaL2[kMaxl2Cal];   //[l2Cal_]
   Int_t           l2Cal_typL2[kMaxl2Cal];   //[l2Cal_]
   Int_t           numL2CalObjs;
   // The count for 72 arrays with up to 193 objects, 60988 bytes in all. It is the third largest
   // block of the object after the jet and hepg groups.
   Int_t           offltrack_;
   UInt_t          offltrack_fUniqueID[kMaxoffltrack];   //[offltrack_]
   UInt_t          offltrack_fBits[kMaxoffltrack];   //[offltrack_]
   Int_t           offltrack_Alg[kMaxoffltrack];   //[offltrack_]
   Int_t           offltrack_CollType[kMaxoffltrack];   //[offltrack_]
   Int_t           offltrack_PassesDefTrkCut[kMaxoffltrack];   //[offltrack_]
   Int_t           offltrack_ObspId[kMaxoffltrack];   //[offltrack_]
   Float_t         offltrack_Pt[kMaxoffltrack];   //[offltrack_]
   // Track numbers are Int_t here but UInt_t in secvtxtrack_tId and jetprobtrack_tId. They are
   // also not positions: the array position of a track is the loop index i, and a track with a
   // given number has to be searched for among the first offltrack_ elements.
   Int_t           offltrack_Id[kMaxoffltrack];   //[offltrack_]
   Int_t           offltrack_IdOrig[kMaxoffltrack];   //[offltrack_]
   Int_t           offltrack_NumCTHitsAx[kMaxoffltrack];   //[offltrack_]
   Int_t           offltrack_NumCTHitsSt[kMaxoffltrack];   //[offltrack_]
   Int_t           offltrack_NumAxSeg[kMaxoffltrack];   //[offltrack_]
   Int_t           offltrack_NumStSeg[kMaxoffltrack];   //[offltrack_]
   // Eight integers per object, the one array of this group with a second subscript. The eight of
   // object i lie next to each other, so offltrack_NumCTHits[i] is a pointer to them and can be
   // given to a function that adds up eight numbers.
   Int_t           offltrack_NumCTHits[kMaxoffltrack][8];   //[offltrack_]
   Float_t         offltrack_Lambda[kMaxoffltrack];   //[offltrack_]
   Float_t         offltrack_Curv[kMaxoffltrack];   //[offltrack_]
   Float_t         offltrack_Z0[kMaxoffltrack];   //[offltrack_]
   Float_t         offltrack_D0[kMaxoffltrack];   //[offltrack_]
   Float_t         offltrack_D0C[kMaxoffltrack];   //[offltrack_]
   Float_t         offltrack_Phi0[kMaxoffltrack];   //[offltrack_]
   Float_t         offltrack_Eta[kMaxoffltrack];   //[offltrack_]
   Int_t           offltrack_Charge[kMaxoffltrack];   //[offltrack_]
   Float_t         offltrack_chi2[kMaxoffltrack];   //[offltrack_]
   Float_t         offltrack_chi2CT[kMaxoffltrack];   //[offltrack_]
   Float_t         offltrack_BCP[kMaxoffltrack];   //[offltrack_]
   Float_t         offltrack_BCPx[kMaxoffltrack];   //[offltrack_]
   Float_t         offltrack_BCPy[kMaxoffltrack];   //[offltrack_]
   Float_t         offltrack_BCPz[kMaxoffltrack];   //[offltrack_]
   Float_t         offltrack_BCPt[kMaxoffltrack];   //[offltrack_]
   Float_t         offltrack_BCEta[kMaxoffltrack];   //[offltrack_]
   Float_t         offltrack_BCPhi0[kMaxoffltrack];   //[offltrack_]
   Float_t         offltrack_BCZ0[kMaxoffltrack];   //[offltrack_]
   // An Int_t, like offltrack_Charge, while the BCCharge members of the muon and electron groups
   // are Float_t. The prefix promises the same quantity, not the same type.
   Int_t           offltrack_BCCharge[kMaxoffltrack];   //[offltrack_]
   Int_t           offltrack_SIHits[kMaxoffltrack];   //[offltrack_]
   Int_t           offltrack_SIFit[kMaxoffltrack];   //[offltrack_]
   Int_t           offltrack_SIGoodHitX[kMaxoffltrack];   //[offltrack_]
   Int_t           offltrack_SIGoodHitZ[kMaxoffltrack];   //[offltrack_]
   Int_t           offltrack_SIGoodHitZ90[kMaxoffltrack];   //[offltrack_]
   Int_t           offltrack_SIID[kMaxoffltrack];   //[offltrack_]
   // A second set of track parameters with the prefix SI stands beside the plain ones. The order
   // is Phi, D0, Pt, Z, then the two sig members with Z before D0, then Cot. Since ZSig and D0sig
   // are in the reverse order of Z and D0, pairing value and uncertainty by position would go
   // wrong.
   Float_t         offltrack_SIPhi[kMaxoffltrack];   //[offltrack_]
   Float_t         offltrack_SID0[kMaxoffltrack];   //[offltrack_]
   Float_t         offltrack_SIPt[kMaxoffltrack];   //[offltrack_]
   Float_t         offltrack_SIZ[kMaxoffltrack];   //[offltrack_]
   Float_t         offltrack_SIZsig[kMaxoffltrack];   //[offltrack_]
   Float_t         offltrack_SID0sig[kMaxoffltrack];   //[offltrack_]
   Float_t         offltrack_SICot[kMaxoffltrack];   //[offltrack_]
   Float_t         offltrack_SIChis[kMaxoffltrack];   //[offltrack_]
   Int_t           offltrack_SITotHitX[kMaxoffltrack];   //[offltrack_]
   Int_t           offltrack_SITotHitZ[kMaxoffltrack];   //[offltrack_]
   Int_t           offltrack_SITotHitZ90[kMaxoffltrack];   //[offltrack_]
   // Fifteen elements of a symmetric 5 by 5 matrix in Cot, Crv, Z0, D0 and Phi0. Each pair of
   // parameters appears once, with the earlier one in that list named first: 5 + 4 + 3 + 2 + 1 =
   // 15. For the element of D0 and Cot take offltrack_ErrCotD0; a member called ErrD0Cot does not
   // exist.
   Float_t         offltrack_ErrCotCot[kMaxoffltrack];   //[offltrack_]
   Float_t         offltrack_ErrCotCrv[kMaxoffltrack];   //[offltrack_]
   Float_t         offltrack_ErrCotZ0[kMaxoffltrack];   //[offltrack_]
   Float_t         offltrack_ErrCotD0[kMaxoffltrack];   //[offltrack_]
   Float_t         offltrack_ErrCotPhi0[kMaxoffltrack];   //[offltrack_]
   Float_t         offltrack_ErrCrvCrv[kMaxoffltrack];   //[offltrack_]
   Float_t         offltrack_ErrCrvZ0[kMaxoffltrack];   //[offltrack_]
   Float_t         offltrack_ErrCrvD0[kMaxoffltrack];   //[offltrack_]
   Float_t         offltrack_ErrCrvPhi0[kMaxoffltrack];   //[offltrack_]
   Float_t         offltrack_ErrZ0Z0[kMaxoffltrack];   //[offltrack_]
   Float_t         offltrack_ErrZ0D0[kMaxoffltrack];   //[offltrack_]
   Float_t         offltrack_ErrZ0Phi0[kMaxoffltrack];   //[offltrack_]
   Float_t         offltrack_ErrD0D0[kMaxoffltrack];   //[offltrack_]
   Float_t         offltrack_ErrD0Phi0[kMaxoffltrack];   //[offltrack_]
   Float_t         offltrack_ErrPhi0Phi0[kMaxoffltrack];   //[offltrack_]
   Float_t         offltrack_CalEmTower[kMaxoffltrack];   //[offltrack_]
   Float_t         offltrack_CalHadTower[kMaxoffltrack];   //[offltrack_]
   Float_t         offltrack_CalEm3x3Iso[kMaxoffltrack];   //[offltrack_]
   Float_t         offltrack_CalHad3x3Iso[kMaxoffltrack];   //[offltrack_]
   Int_t           offltrack_SiExpectedLayers[kMaxoffltrack];   //[offltrack_]
   Float_t         offltrack_trkIsol[kMaxoffltrack];   //[offltrack_]
   Float_t         offltrack_corrD0[kMaxoffltrack];   //[offltrack_]
   // The last integer before the texts of this group. It is bound like the counts, by address and
   // without a capacity, since a single number cannot overflow its member. It takes no part in the
   // limit table, which has one line for each of the 23 groups.
   Int_t           numOfflTracks;
   Char_t          otrkCollDescr1[40];
   Char_t          otrkCollDescr2[40];
   Char_t          otrkCollDescr3[40];
   Char_t          otrkCollDescr4[40];
   Char_t          otrkCollDescr5[40];
   // The count for 86 arrays. Seventeen of them hold one byte per object, one holds 15 values per
   // object, and the other 68 hold one 4-byte value. The total is 33853 bytes.
   Int_t           secvtxtrack_;
   UInt_t          secvtxtrack_fUniqueID[kMaxsecvtxtrack];   //[secvtxtrack_]
   UInt_t          secvtxtrack_fBits[kMaxsecvtxtrack];   //[secvtxtrack_]
   Int_t           secvtxtrack_alg[kMaxsecvtxtrack];   //[secvtxtrack_]
   // Six hit counts in the order x, z, Sz, x_ISL, Sz_ISL, x_L00. The six sNHit members further
   // down use the order X, SZ, Z, X_ISL, SZ_ISL, X_L00, with the second and third exchanged. The
   // upper and lower case of the suffixes differs as well.
   Int_t           secvtxtrack_tNGoodHitx[kMaxsecvtxtrack];   //[secvtxtrack_]
   Int_t           secvtxtrack_tNGoodHitz[kMaxsecvtxtrack];   //[secvtxtrack_]
   Int_t           secvtxtrack_tNGoodHitSz[kMaxsecvtxtrack];   //[secvtxtrack_]
   Int_t           secvtxtrack_tNGoodHitx_ISL[kMaxsecvtxtrack];   //[secvtxtrack_]
   Int_t           secvtxtrack_tNGoodHitSz_ISL[kMaxsecvtxtrack];   //[secvtxtrack_]
   Int_t           secvtxtrack_tNGoodHitx_L00[kMaxsecvtxtrack];   //[secvtxtrack_]
   // Unsigned, in contrast to offltrack_Id. When an Int_t is compared with a UInt_t, C++ converts
   // the signed side: -1 becomes 4294967295. A marker value of -1 in one group would thus never
   // equal an ordinary number here, and an ordering comparison with it gives the opposite of what
   // it seems to say.
   UInt_t          secvtxtrack_tId[kMaxsecvtxtrack];   //[secvtxtrack_]
   UInt_t          secvtxtrack_tIdDerived[kMaxsecvtxtrack];   //[secvtxtrack_]
   UInt_t          secvtxtrack_tIdOrig[kMaxsecvtxtrack];   //[secvtxtrack_]
   Int_t           secvtxtrack_trkLink[kMaxsecvtxtrack];   //[secvtxtrack_]
   Float_t         secvtxtrack_sPt[kMaxsecvtxtrack];   //[secvtxtrack_]
   Float_t         secvtxtrack_tEta[kMaxsecvtxtrack];   //[secvtxtrack_]
   // Five parameters in the order Cur, Phi0, D0, Z0, Cot, followed by five members with an E added
   // in the same order. This order differs from that of the offltrack error elements, which begins
   // with Cot. The fifteen numbers of secvtxtrack_tCov are a further leaf, and the class relates
   // none of these to one another.
   Float_t         secvtxtrack_tCur[kMaxsecvtxtrack];   //[secvtxtrack_]
   Float_t         secvtxtrack_tPhi0[kMaxsecvtxtrack];   //[secvtxtrack_]
   Float_t         secvtxtrack_tD0[kMaxsecvtxtrack];   //[secvtxtrack_]
   Float_t         secvtxtrack_tZ0[kMaxsecvtxtrack];   //[secvtxtrack_]
   Float_t         secvtxtrack_tCot[kMaxsecvtxtrack];   //[secvtxtrack_]
   Float_t         secvtxtrack_tCurE[kMaxsecvtxtrack];   //[secvtxtrack_]
   Float_t         secvtxtrack_tPhi0E[kMaxsecvtxtrack];   //[secvtxtrack_]
   Float_t         secvtxtrack_tD0E[kMaxsecvtxtrack];   //[secvtxtrack_]
   Float_t         secvtxtrack_tZ0E[kMaxsecvtxtrack];   //[secvtxtrack_]
   Float_t         secvtxtrack_tCotE[kMaxsecvtxtrack];   //[secvtxtrack_]
   // Three pairs of a value and the member with an s appended: D0, Z0 and B0. Here value and
   // companion alternate, whereas the t members just above list the five values first and the five
   // companions after them.
   Float_t         secvtxtrack_sD0[kMaxsecvtxtrack];   //[secvtxtrack_]
   Float_t         secvtxtrack_sD0s[kMaxsecvtxtrack];   //[secvtxtrack_]
   Float_t         secvtxtrack_sZ0[kMaxsecvtxtrack];   //[secvtxtrack_]
   Float_t         secvtxtrack_sZ0s[kMaxsecvtxtrack];   //[secvtxtrack_]
   Float_t         secvtxtrack_sB0[kMaxsecvtxtrack];   //[secvtxtrack_]
   Float_t         secvtxtrack_sB0s[kMaxsecvtxtrack];   //[secvtxtrack_]
   Float_t         secvtxtrack_sChi2X[kMaxsecvtxtrack];   //[secvtxtrack_]
   Int_t           secvtxtrack_sNHitX[kMaxsecvtxtrack];   //[secvtxtrack_]
   Int_t           secvtxtrack_sNHitSZ[kMaxsecvtxtrack];   //[secvtxtrack_]
   Int_t           secvtxtrack_sNHitZ[kMaxsecvtxtrack];   //[secvtxtrack_]
   Int_t           secvtxtrack_sNHitX_ISL[kMaxsecvtxtrack];   //[secvtxtrack_]
   Int_t           secvtxtrack_sNHitSZ_ISL[kMaxsecvtxtrack];   //[secvtxtrack_]
   Int_t           secvtxtrack_sNHitX_L00[kMaxsecvtxtrack];   //[secvtxtrack_]
   Int_t           secvtxtrack_sType[kMaxsecvtxtrack];   //[secvtxtrack_]
   Int_t           secvtxtrack_nCotHits[kMaxsecvtxtrack];   //[secvtxtrack_]
   // The two keys differ in type: the first is an Int_t, the second a Float_t. Both have 4 bytes,
   // so exchanging the types would not disturb the memory around them but would turn the values
   // into nonsense. A Float_t key holds whole numbers exactly up to 16777216, which matters if it
   // is compared for equality.
   Int_t           secvtxtrack_tKey1[kMaxsecvtxtrack];   //[secvtxtrack_]
   Float_t         secvtxtrack_tKey2[kMaxsecvtxtrack];   //[secvtxtrack_]
   // Twelve byte flags: six for Good, Pass1, Pass2, GoodZ, Used and Vee, then the same six with
   // Loose placed before the final Track. The flags for the two sets are independent leaves, so a
   // true value in one does not imply one in the other as far as this class is concerned.
   UChar_t         secvtxtrack_tIsGoodTrack[kMaxsecvtxtrack];   //[secvtxtrack_]
   UChar_t         secvtxtrack_tIsPass1Track[kMaxsecvtxtrack];   //[secvtxtrack_]
   UChar_t         secvtxtrack_tIsPass2Track[kMaxsecvtxtrack];   //[secvtxtrack_]
   UChar_t         secvtxtrack_tIsGoodZTrack[kMaxsecvtxtrack];   //[secvtxtrack_]
   UChar_t         secvtxtrack_tIsUsedTrack[kMaxsecvtxtrack];   //[secvtxtrack_]
   UChar_t         secvtxtrack_tIsVeeTrack[kMaxsecvtxtrack];   //[secvtxtrack_]
   UChar_t         secvtxtrack_tIsGoodLooseTrack[kMaxsecvtxtrack];   //[secvtxtrack_]
   UChar_t         secvtxtrack_tIsPass1LooseTrack[kMaxsecvtxtrack];   //[secvtxtrack_]
   UChar_t         secvtxtrack_tIsPass2LooseTrack[kMaxsecvtxtrack];   //[secvtxtrack_]
   UChar_t         secvtxtrack_tIsGoodZLooseTrack[kMaxsecvtxtrack];   //[secvtxtrack_]
   UChar_t         secvtxtrack_tIsUsedLooseTrack[kMaxsecvtxtrack];   //[secvtxtrack_]
   UChar_t         secvtxtrack_tIsVeeLooseTrack[kMaxsecvtxtrack];   //[secvtxtrack_]
   Int_t           secvtxtrack_tNSharedHits[kMaxsecvtxtrack];   //[secvtxtrack_]
   Int_t           secvtxtrack_tMaxClusterLength[kMaxsecvtxtrack];   //[secvtxtrack_]
   Int_t           secvtxtrack_tMaxClusterLengthPhi[kMaxsecvtxtrack];   //[secvtxtrack_]
   Int_t           secvtxtrack_tMaxClusterLengthZ[kMaxsecvtxtrack];   //[secvtxtrack_]
   Int_t           secvtxtrack_tMaxClusterLengthSas[kMaxsecvtxtrack];   //[secvtxtrack_]
   Int_t           secvtxtrack_tNIntersections[kMaxsecvtxtrack];   //[secvtxtrack_]
   Int_t           secvtxtrack_tNGoodLayers[kMaxsecvtxtrack];   //[secvtxtrack_]
   Int_t           secvtxtrack_tNErrors[kMaxsecvtxtrack];   //[secvtxtrack_]
   // Three integers for one view and three with a Z at the end for the other, both in the order
   // hit pattern, error layers, integrated layers. The two sets keep to that order, so a helper
   // that takes the three arrays of one set works for the other.
   Int_t           secvtxtrack_tHitPattern[kMaxsecvtxtrack];   //[secvtxtrack_]
   Int_t           secvtxtrack_tErrorLayers[kMaxsecvtxtrack];   //[secvtxtrack_]
   Int_t           secvtxtrack_tIntegratedLayers[kMaxsecvtxtrack];   //[secvtxtrack_]
   Int_t           secvtxtrack_tHitPatternZ[kMaxsecvtxtrack];   //[secvtxtrack_]
   Int_t           secvtxtrack_tErrorLayersZ[kMaxsecvtxtrack];   //[secvtxtrack_]
   Int_t           secvtxtrack_tIntegratedLayersZ[kMaxsecvtxtrack];   //[secvtxtrack_]
   Int_t           secvtxtrack_tNMissedLayers[kMaxsecvtxtrack];   //[secvtxtrack_]
   Int_t           secvtxtrack_tNMissedLayersZ[kMaxsecvtxtrack];   //[secvtxtrack_]
   Int_t           secvtxtrack_tNMissedLayersISL[kMaxsecvtxtrack];   //[secvtxtrack_]
   Int_t           secvtxtrack_tNMissedLayersZISL[kMaxsecvtxtrack];   //[secvtxtrack_]
   Int_t           secvtxtrack_tNMissedLayersL00[kMaxsecvtxtrack];   //[secvtxtrack_]
   // The five members do not follow the order x, z, sz used for the good-hit counts: they come as
   // ISLsz, ISLx, sz, z, x. Each is one integer per object.
   Int_t           secvtxtrack_tWhyBadISLsz[kMaxsecvtxtrack];   //[secvtxtrack_]
   Int_t           secvtxtrack_tWhyBadISLx[kMaxsecvtxtrack];   //[secvtxtrack_]
   Int_t           secvtxtrack_tWhyBadsz[kMaxsecvtxtrack];   //[secvtxtrack_]
   Int_t           secvtxtrack_tWhyBadz[kMaxsecvtxtrack];   //[secvtxtrack_]
   Int_t           secvtxtrack_tWhyBadx[kMaxsecvtxtrack];   //[secvtxtrack_]
   UChar_t         secvtxtrack_tIsLepton[kMaxsecvtxtrack];   //[secvtxtrack_]
   UChar_t         secvtxtrack_tIsSvt[kMaxsecvtxtrack];   //[secvtxtrack_]
   UChar_t         secvtxtrack_tIsSuggested[kMaxsecvtxtrack];   //[secvtxtrack_]
   UChar_t         secvtxtrack_tIsRequired[kMaxsecvtxtrack];   //[secvtxtrack_]
   UChar_t         secvtxtrack_tIsSkipped[kMaxsecvtxtrack];   //[secvtxtrack_]
   Int_t           secvtxtrack_tGenpIndex[kMaxsecvtxtrack];   //[secvtxtrack_]
   // Fifteen values per object, 97 * 15 * 4 = 5820 bytes, the largest member of this group. The
   // subscripts of the second dimension run from 0 to 14. The branch name is
   // "secvtxtrack.tCov[15]", so the number in the declaration, the number in that text and the
   // stored layout have to be the same.
   Float_t         secvtxtrack_tCov[kMaxsecvtxtrack][15];   //[secvtxtrack_]
   Int_t           secvtxtrack_is_HFdaughter[kMaxsecvtxtrack];   //[secvtxtrack_]
   Int_t           numSecvtxTracks;
   // The count of rows in a table of associations. Row i consists of tjassoc_jetid[i],
   // tjassoc_trkid[i] and tjassoc_acode[i]. One jetid may stand in several rows, so collecting
   // what belongs to it means going through all tjassoc_ rows; stopping at the first match would
   // find one partner.
   Int_t           tjassoc_;
   UInt_t          tjassoc_fUniqueID[kMaxtjassoc];   //[tjassoc_]
   UInt_t          tjassoc_fBits[kMaxtjassoc];   //[tjassoc_]
   // Both numbers of a row are Short_t. The class does not test them against the count of another
   // group, so code that uses one as a subscript has to check it is not negative and lies below
   // the count that applies, in the same entry.
   Short_t         tjassoc_jetid[kMaxtjassoc];   //[tjassoc_]
   Short_t         tjassoc_trkid[kMaxtjassoc];   //[tjassoc_]
   Short_t         tjassoc_acode[kMaxtjassoc];   //[tjassoc_]
   Int_t           numTJAssoc;
   // The same form as tjassoc, with vtxid in place of jetid and without a code. The capacity is 42
   // rows, which is small against the 193 tracks an entry may hold, so one should expect tracks
   // for which no row is found and handle that case.
   Int_t           tvassoc_;
   UInt_t          tvassoc_fUniqueID[kMaxtvassoc];   //[tvassoc_]
   UInt_t          tvassoc_fBits[kMaxtvassoc];   //[tvassoc_]
   Short_t         tvassoc_vtxid[kMaxtvassoc];   //[tvassoc_]
   Short_t         tvassoc_trkid[kMaxtvassoc];   //[tvassoc_]
   Int_t           numTVAssoc;
   // The count for 32 arrays of 4-byte values with up to 88 objects, 11264 bytes in all. The
   // position in this group is not the position in offltrack or secvtxtrack.
   Int_t           jetprobtrack_;
   UInt_t          jetprobtrack_fUniqueID[kMaxjetprobtrack];   //[jetprobtrack_]
   UInt_t          jetprobtrack_fBits[kMaxjetprobtrack];   //[jetprobtrack_]
   UInt_t          jetprobtrack_tId[kMaxjetprobtrack];   //[jetprobtrack_]
   Float_t         jetprobtrack_tPt[kMaxjetprobtrack];   //[jetprobtrack_]
   Float_t         jetprobtrack_tTheta[kMaxjetprobtrack];   //[jetprobtrack_]
   Float_t         jetprobtrack_tEta[kMaxjetprobtrack];   //[jetprobtrack_]
   Float_t         jetprobtrack_tPhi0[kMaxjetprobtrack];   //[jetprobtrack_]
   Int_t           jetprobtrack_tNSvxLayer[kMaxjetprobtrack];   //[jetprobtrack_]
   Int_t           jetprobtrack_tNSvxHit[kMaxjetprobtrack];   //[jetprobtrack_]
   Int_t           jetprobtrack_tNSvxPhiHit[kMaxjetprobtrack];   //[jetprobtrack_]
   Int_t           jetprobtrack_tNSvxStHit[kMaxjetprobtrack];   //[jetprobtrack_]
   Int_t           jetprobtrack_tNSvxZHit[kMaxjetprobtrack];   //[jetprobtrack_]
   Int_t           jetprobtrack_tTotNSvxRPhiHit[kMaxjetprobtrack];   //[jetprobtrack_]
   Int_t           jetprobtrack_tTotNGdSvxRPhiHit[kMaxjetprobtrack];   //[jetprobtrack_]
   // Value, error and Sign member follow each other here, first for D0 and then for Z0. A division
   // by the error needs a test for zero; the result would otherwise be infinite and pass any cut
   // of the form greater than.
   Float_t         jetprobtrack_tD0[kMaxjetprobtrack];   //[jetprobtrack_]
   Float_t         jetprobtrack_tD0Err[kMaxjetprobtrack];   //[jetprobtrack_]
   Float_t         jetprobtrack_tSignD0[kMaxjetprobtrack];   //[jetprobtrack_]
   Float_t         jetprobtrack_tZ0[kMaxjetprobtrack];   //[jetprobtrack_]
   Float_t         jetprobtrack_tZ0Err[kMaxjetprobtrack];   //[jetprobtrack_]
   Float_t         jetprobtrack_tSignZ0[kMaxjetprobtrack];   //[jetprobtrack_]
   Float_t         jetprobtrack_tProbRPhi[kMaxjetprobtrack];   //[jetprobtrack_]
   Float_t         jetprobtrack_tProbRZ[kMaxjetprobtrack];   //[jetprobtrack_]
   Float_t         jetprobtrack_tProb3D[kMaxjetprobtrack];   //[jetprobtrack_]
   Int_t           jetprobtrack_tNCotHit[kMaxjetprobtrack];   //[jetprobtrack_]
   Int_t           jetprobtrack_tNCotAxHit[kMaxjetprobtrack];   //[jetprobtrack_]
   Int_t           jetprobtrack_tNCotStHit[kMaxjetprobtrack];   //[jetprobtrack_]
   // Six integers that serve as quality and flag values, for RPhi and RZ in turn. They are Int_t,
   // whereas the flags of secvtxtrack are bytes, so these can be printed without conversion.
   Int_t           jetprobtrack_tTrackQtyRPhi[kMaxjetprobtrack];   //[jetprobtrack_]
   Int_t           jetprobtrack_tTrackQtyRZ[kMaxjetprobtrack];   //[jetprobtrack_]
   Int_t           jetprobtrack_tLongLiveFlagRPhi[kMaxjetprobtrack];   //[jetprobtrack_]
   Int_t           jetprobtrack_tLongLiveFlagRZ[kMaxjetprobtrack];   //[jetprobtrack_]
   Int_t           jetprobtrack_tIsGoodRPhi[kMaxjetprobtrack];   //[jetprobtrack_]
   Int_t           jetprobtrack_tIsGoodRZ[kMaxjetprobtrack];   //[jetprobtrack_]
   Int_t           numJetProbTracks;
   // A second table of pairs, with jetid and trkid but no code member, so it cannot be handled by
   // a routine that also expects tjassoc_acode. Its capacity is 176 rows against 160 for tjassoc,
   // and its rows are counted separately.
   Int_t           jetprobTJassoc_;
   UInt_t          jetprobTJassoc_fUniqueID[kMaxjetprobTJassoc];   //[jetprobTJassoc_]
   UInt_t          jetprobTJassoc_fBits[kMaxjetprobTJassoc];   //[jetprobTJassoc_]
   Short_t         jetprobTJassoc_jetid[kMaxjetprobTJassoc];   //[jetprobTJassoc_]
   Short_t         jetprobTJassoc_trkid[kMaxjetprobTJassoc];   //[jetprobTJassoc_]
   Int_t           numJetProbTJAssoc;
   // The count for the last group in the record: 25 arrays with up to 321 objects. Ten of them are
   // in double precision, so the group takes 44940 bytes, more than the secvtxtrack group with its
   // 86 arrays.
   Int_t           obsp_;
   UInt_t          obsp_fUniqueID[kMaxobsp];   //[obsp_]
   UInt_t          obsp_fBits[kMaxobsp];   //[obsp_]
   Int_t           obsp_index[kMaxobsp];   //[obsp_]
   Int_t           obsp_vrqid[kMaxobsp];   //[obsp_]
   Int_t           obsp_hepglink[kMaxobsp];   //[obsp_]
   Int_t           obsp_dkmode[kMaxobsp];   //[obsp_]
   // Double precision, unlike the momentum members of the other groups. The fourth member of the
   // set is the mass and not the energy, so the energy has to be computed as the root of px*px +
   // py*py + pz*pz + m*m. In the hepg group both E and Mass are stored.
   Double_t        obsp_px[kMaxobsp];   //[obsp_]
   Double_t        obsp_py[kMaxobsp];   //[obsp_]
   Double_t        obsp_pz[kMaxobsp];   //[obsp_]
   Double_t        obsp_m[kMaxobsp];   //[obsp_]
   Double_t        obsp_qcharge[kMaxobsp];   //[obsp_]
   Double_t        obsp_path[kMaxobsp];   //[obsp_]
   // This number and obsp_hepglink, obsp_jmo1, obsp_jda1 and obsp_jda2 are passed on as read. When
   // a chain of such references is followed in a loop, test each step for its range and limit the
   // number of steps, for instance to obsp_, because a value that points back to an earlier object
   // would keep the loop running for ever.
   Int_t           obsp_motherid[kMaxobsp];   //[obsp_]
   Int_t           obsp_nda[kMaxobsp];   //[obsp_]
   Double_t        obsp_Vx[kMaxobsp];   //[obsp_]
   Double_t        obsp_Vy[kMaxobsp];   //[obsp_]
   Double_t        obsp_Vz[kMaxobsp];   //[obsp_]
   Double_t        obsp_Vt[kMaxobsp];   //[obsp_]
   Int_t           obsp_is_bdaughter[kMaxobsp];   //[obsp_]
   Int_t           obsp_is_cdaughter[kMaxobsp];   //[obsp_]
   Int_t           obsp_beauty[kMaxobsp];   //[obsp_]
   Int_t           obsp_charm[kMaxobsp];   //[obsp_]
   Int_t           obsp_jmo1[kMaxobsp];   //[obsp_]
   Int_t           obsp_jda1[kMaxobsp];   //[obsp_]
   Int_t           obsp_jda2[kMaxobsp];   //[obsp_]
   // The last of the members that the tree fills; the branch handles come next. The clearing in
   // the constructor runs on from here into the handles, including any bytes the compiler leaves
   // between them for alignment. A new member put between the two regions would be cleared with
   // them, so it must be of a plain type without a constructor.
   Int_t           numObspObjs;
   // END GENERATED members

   // List of branches
   // BEGIN GENERATED handles
   TBranch        *b_evt_;   //!
   // A handle points into the tree that is loaded now and is replaced when the chain moves to
   // another file. A copy of it kept by the caller then points to a branch that is gone. The
   // handle is null when the file lacks the branch or the chain has no tree, so test it before
   // use. The mark behind the member tells ROOT not to store it.
   TBranch        *b_evt_fUniqueID;   //!
   TBranch        *b_evt_fBits;   //!
   TBranch        *b_evt_runNumber;   //!
   TBranch        *b_evt_eventNumber;   //!
   TBranch        *b_evt_runSection;   //!
   TBranch        *b_evt_CosmicOOTLow;   //!
   TBranch        *b_evt_bunchNum159;   //!
   TBranch        *b_evt_bunchNum36;   //!
   TBranch        *b_evt_gliveInstLumi;   //!
   TBranch        *b_evt_gliveTotalLumi;   //!
   TBranch        *b_evt_instLumi;   //!
   TBranch        *b_evt_totalLumi;   //!
   TBranch        *b_evt_scalerInstLumi;   //!
   TBranch        *b_evt_scalerTotalLumi;   //!
   TBranch        *b_evt_bunchInstLumi;   //!
   TBranch        *b_evt_gliveBunchInstLumi;   //!
   TBranch        *b_evt_bunchTotalInstLumi;   //!
   TBranch        *b_evt_creationTime;   //!
   // The handle of the group's count. Together with the capacity it is listed in MEVLARK_GROUPS.
   // To read single branches through handles, read this one along with the arrays that are wanted,
   // so that the count and the array contents come from the same entry.
   TBranch        *b_summary_;   //!
   TBranch        *b_summary_fUniqueID;   //!
   TBranch        *b_summary_fBits;   //!
   TBranch        *b_summary_fTopEventClass;   //!
   TBranch        *b_summary_fnTightEle;   //!
   TBranch        *b_summary_fnLooseEle;   //!
   TBranch        *b_summary_fnTightMuo;   //!
   TBranch        *b_summary_fnLooseMuo;   //!
   TBranch        *b_summary_fnTightTau;   //!
   TBranch        *b_summary_fnLooseTau;   //!
   TBranch        *b_summary_fnTightLepton;   //!
   TBranch        *b_summary_fnLooseLepton;   //!
   TBranch        *b_summary_fnTrackLepton;   //!
   TBranch        *b_summary_fnUniqueTrackLepton;   //!
   TBranch        *b_summary_fnUniqueLooseLepton;   //!
   TBranch        *b_summary_fnUniqueDilLepton;   //!
   TBranch        *b_summary_fnTightJet;   //!
   TBranch        *b_summary_fnLooseJet;   //!
   TBranch        *b_summary_frawMet;   //!
   TBranch        *b_summary_frawMetPhi;   //!
   TBranch        *b_summary_fvtxMet;   //!
   TBranch        *b_summary_fvtxMetPhi;   //!
   TBranch        *b_summary_fmuoMet;   //!
   TBranch        *b_summary_fmuoMetPhi;   //!
   TBranch        *b_summary_ftlMet;   //!
   TBranch        *b_summary_ftlMetPhi;   //!
   TBranch        *b_summary_fdilMet;   //!
   TBranch        *b_summary_fdilMetPhi;   //!
   TBranch        *b_summary_ftlJetMet;   //!
   TBranch        *b_summary_ftlJetMetPhi;   //!
   TBranch        *b_summary_fdilJetMet;   //!
   TBranch        *b_summary_fdilJetMetPhi;   //!
   TBranch        *b_summary_fljJetMet;   //!
   TBranch        *b_summary_fljJetMetPhi;   //!
   TBranch        *b_summary_fhadSumEt;   //!
   TBranch        *b_summary_fhadSumEt3;   //!
   TBranch        *b_summary_fhadCentrality;   //!
   TBranch        *b_summary_fhadAplanarity;   //!
   TBranch        *b_summary_fhadSphericity;   //!
   TBranch        *b_summary_fExUnclustered;   //!
   TBranch        *b_summary_fEyUnclustered;   //!
   TBranch        *b_summary_fprimZV;   //!
   TBranch        *b_summary_fjetZV;   //!
   TBranch        *b_summary_fprimZVerr;   //!
   TBranch        *b_summary_fjetZVerr;   //!
   TBranch        *b_summary_fdileptonHT;   //!
   TBranch        *b_summary_flepjetsHT;   //!
   // The handles stand in the order of the members, one for each of the 1195. Their names are the
   // member names with b_ in front, also for the counts, which gives b_privertex_ with an
   // underscore at the end. Init turns the handle's name into text for its table, so renaming a
   // handle changes that text too.
   TBranch        *b_privertex_;   //!
   TBranch        *b_privertex_fUniqueID;   //!
   TBranch        *b_privertex_fBits;   //!
   TBranch        *b_privertex_sbm_x0;   //!
   TBranch        *b_privertex_sbm_y0;   //!
   TBranch        *b_privertex_sbm_slx;   //!
   TBranch        *b_privertex_sbm_sly;   //!
   TBranch        *b_privertex_cbm_x0;   //!
   TBranch        *b_privertex_cbm_y0;   //!
   TBranch        *b_privertex_cbm_slx;   //!
   TBranch        *b_privertex_cbm_sly;   //!
   TBranch        *b_privertex_x;   //!
   TBranch        *b_privertex_y;   //!
   TBranch        *b_privertex_z;   //!
   TBranch        *b_privertex_covxx;   //!
   TBranch        *b_privertex_covyy;   //!
   TBranch        *b_privertex_covzz;   //!
   TBranch        *b_privertex_covxy;   //!
   TBranch        *b_privertex_covxz;   //!
   TBranch        *b_privertex_covyz;   //!
   TBranch        *b_privertex_mcx;   //!
   TBranch        *b_privertex_mcy;   //!
   TBranch        *b_privertex_mcz;   //!
   TBranch        *b_privertex_SecVtxVx;   //!
   TBranch        *b_privertex_SecVtxVy;   //!
   TBranch        *b_privertex_SecVtxVz;   //!
   TBranch        *b_privertex_SecVtxC11;   //!
   TBranch        *b_privertex_SecVtxC22;   //!
   TBranch        *b_privertex_SecVtxC33;   //!
   TBranch        *b_privertex_SecVtxC12;   //!
   TBranch        *b_privertex_SecVtxC13;   //!
   TBranch        *b_privertex_SecVtxC23;   //!
   TBranch        *b_privertex_nPrimeVtxTracks;   //!
   TBranch        *b_privertex_primeVtxCharge;   //!
   TBranch        *b_privertex_primeVtxChiSq;   //!
   TBranch        *b_privertex_primeVtxNdof;   //!
   TBranch        *b_zvtxs_;   //!
   TBranch        *b_zvtxs_fUniqueID;   //!
   TBranch        *b_zvtxs_fBits;   //!
   TBranch        *b_zvtxs_z_pos;   //!
   TBranch        *b_zvtxs_z_err;   //!
   TBranch        *b_zvtxs_n_trk;   //!
   TBranch        *b_zvtxs_sum_pt;   //!
   TBranch        *b_zvtxs_quality;   //!
   TBranch        *b_numZVtxs;   //!
   TBranch        *b_hepg_;   //!
   TBranch        *b_hepg_fUniqueID;   //!
   TBranch        *b_hepg_fBits;   //!
   TBranch        *b_hepg_Ind;   //!
   TBranch        *b_hepg_ID;   //!
   TBranch        *b_hepg_IDparent;   //!
   TBranch        *b_hepg_Stdhep;   //!
   TBranch        *b_hepg_Mo1;   //!
   TBranch        *b_hepg_Mo2;   //!
   TBranch        *b_hepg_Da1;   //!
   TBranch        *b_hepg_Da2;   //!
   TBranch        *b_hepg_Charge;   //!
   TBranch        *b_hepg_Px;   //!
   TBranch        *b_hepg_Py;   //!
   TBranch        *b_hepg_Pz;   //!
   TBranch        *b_hepg_E;   //!
   TBranch        *b_hepg_Mass;   //!
   // Handles of the single counters are reached in the same way as the others. Reading this branch
   // alone does not fill hepg_ or any array, because it is a branch of its own at the top of the
   // tree.
   TBranch        *b_numHepgObjs;   //!
   TBranch        *b_muon_;   //!
   TBranch        *b_muon_fUniqueID;   //!
   TBranch        *b_muon_fBits;   //!
   TBranch        *b_muon_ViewType;   //!
   TBranch        *b_muon_muontype;   //!
   TBranch        *b_muon_Fiducial;   //!
   TBranch        *b_muon_trkLink;   //!
   TBranch        *b_muon_TrkFiducial;   //!
   TBranch        *b_muon_CmuFidD;   //!
   TBranch        *b_muon_CmuFidX;   //!
   TBranch        *b_muon_CmuFidZ;   //!
   TBranch        *b_muon_CmpFidD;   //!
   TBranch        *b_muon_CmpFidX;   //!
   TBranch        *b_muon_CmpFidZ;   //!
   TBranch        *b_muon_CmxFidD;   //!
   TBranch        *b_muon_CmxFidX;   //!
   TBranch        *b_muon_CmxFidZ;   //!
   TBranch        *b_muon_inBluebeam;   //!
   TBranch        *b_muon_inMiniskirt;   //!
   TBranch        *b_muon_inKeystone;   //!
   TBranch        *b_muon_En;   //!
   TBranch        *b_muon_P;   //!
   TBranch        *b_muon_Px;   //!
   TBranch        *b_muon_Py;   //!
   TBranch        *b_muon_Pz;   //!
   TBranch        *b_muon_Pt;   //!
   TBranch        *b_muon_Eta;   //!
   TBranch        *b_muon_Phi0;   //!
   TBranch        *b_muon_Z0;   //!
   TBranch        *b_muon_Charge;   //!
   TBranch        *b_muon_D0;   //!
   TBranch        *b_muon_PtCorr;   //!
   TBranch        *b_muon_PxCorr;   //!
   TBranch        *b_muon_PyCorr;   //!
   TBranch        *b_muon_PzCorr;   //!
   TBranch        *b_muon_PCorr;   //!
   TBranch        *b_muon_BCP;   //!
   TBranch        *b_muon_BCPx;   //!
   TBranch        *b_muon_BCPy;   //!
   TBranch        *b_muon_BCPz;   //!
   TBranch        *b_muon_BCPt;   //!
   TBranch        *b_muon_BCEta;   //!
   TBranch        *b_muon_BCPhi0;   //!
   TBranch        *b_muon_BCZ0;   //!
   TBranch        *b_muon_BCCharge;   //!
   TBranch        *b_muon_RawP;   //!
   TBranch        *b_muon_RawPx;   //!
   TBranch        *b_muon_RawPy;   //!
   TBranch        *b_muon_RawPz;   //!
   TBranch        *b_muon_RawPt;   //!
   TBranch        *b_muon_RawEta;   //!
   TBranch        *b_muon_RawPhi0;   //!
   TBranch        *b_muon_RawZ0;   //!
   TBranch        *b_muon_RawCharge;   //!
   TBranch        *b_muon_TrkSiHits;   //!
   TBranch        *b_muon_TrkAxHits;   //!
   TBranch        *b_muon_TrkStHits;   //!
   TBranch        *b_muon_TrkAxSeg;   //!
   TBranch        *b_muon_TrkStSeg;   //!
   TBranch        *b_muon_TrkRedChi2CT;   //!
   TBranch        *b_muon_TrkID;   //!
   TBranch        *b_muon_TrkIDOrig;   //!
   TBranch        *b_muon_HadEnergy;   //!
   TBranch        *b_muon_EmEnergy;   //!
   TBranch        *b_muon_EventZVertex;   //!
   TBranch        *b_muon_DeltaZVertex;   //!
   TBranch        *b_muon_Isol;   //!
   TBranch        *b_muon_EmIsol4;   //!
   TBranch        *b_muon_HadIsol4;   //!
   TBranch        *b_muon_TotalIsol4;   //!
   TBranch        *b_muon_EmIsol7;   //!
   TBranch        *b_muon_HadIsol7;   //!
   TBranch        *b_muon_TotalIsol7;   //!
   TBranch        *b_muon_TrkIsol;   //!
   TBranch        *b_muon_CmuDx;   //!
   TBranch        *b_muon_CmuDz;   //!
   TBranch        *b_muon_CmuDphi;   //!
   TBranch        *b_muon_CmpDx;   //!
   TBranch        *b_muon_CmpDphi;   //!
   TBranch        *b_muon_CmxDx;   //!
   TBranch        *b_muon_CmxDz;   //!
   TBranch        *b_muon_CmxDphi;   //!
   TBranch        *b_muon_BmuDx;   //!
   // The branch behind this handle is called "muon.Dx[4]", with the length as part of the name.
   // Looking for "muon.Dx" in code that asks the tree by name is a different request. The handle
   // spares the caller the question, because Notify has already looked up the full text.
   TBranch        *b_muon_Dx;   //!
   TBranch        *b_muon_Wedge;   //!
   TBranch        *b_muon_Side;   //!
   TBranch        *b_muon_NumAssHits;   //!
   TBranch        *b_muon_CheckEn;   //!
   TBranch        *b_muon_CheckPx;   //!
   TBranch        *b_muon_CheckPy;   //!
   TBranch        *b_muon_CheckPz;   //!
   TBranch        *b_muon_CheckZ0;   //!
   TBranch        *b_muon_CheckZ0Err;   //!
   TBranch        *b_muon_CheckD0;   //!
   TBranch        *b_muon_CheckTrkId;   //!
   TBranch        *b_muon_CutCode;   //!
   TBranch        *b_muon_OrvelLLK;   //!
   TBranch        *b_muon_goodForCMXTrig;   //!
   TBranch        *b_muon_Dz;   //!
   TBranch        *b_muon_Dphi;   //!
   TBranch        *b_muon_Dtheta;   //!
   TBranch        *b_muon_ChiSqX;   //!
   TBranch        *b_muon_ChiSqZ;   //!
   TBranch        *b_muon_ChiSqXPos;   //!
   TBranch        *b_muon_ChiSqZPos;   //!
   TBranch        *b_muon_NumCntrHits;   //!
   TBranch        *b_muon_HitPatt;   //!
   TBranch        *b_muon_NumChamberHits;   //!
   TBranch        *b_muon_PosX;   //!
   TBranch        *b_muon_PosY;   //!
   TBranch        *b_muon_PosZ;   //!
   TBranch        *b_muon_DirX;   //!
   TBranch        *b_muon_DirY;   //!
   TBranch        *b_muon_DirZ;   //!
   TBranch        *b_muon_TrkPosX;   //!
   TBranch        *b_muon_TrkPosY;   //!
   TBranch        *b_muon_TrkPosZ;   //!
   TBranch        *b_muon_TrkDirX;   //!
   TBranch        *b_muon_TrkDirY;   //!
   TBranch        *b_muon_TrkDirZ;   //!
   TBranch        *b_numMuObjs;   //!
   // Text branches have handles as well, and MEVLARK_STRINGS lists each with its length. A text
   // that rarely changes still costs a read per entry when GetEntry is used; reading it through
   // its handle when the file changes is an alternative.
   TBranch        *b_muoViewDescr1;   //!
   TBranch        *b_muoViewDescr2;   //!
   TBranch        *b_muoViewDescr3;   //!
   TBranch        *b_muoViewDescr4;   //!
   TBranch        *b_muoViewDescr5;   //!
   TBranch        *b_sltmu_;   //!
   TBranch        *b_sltmu_fUniqueID;   //!
   TBranch        *b_sltmu_fBits;   //!
   TBranch        *b_sltmu_jetid;   //!
   TBranch        *b_sltmu_trkid;   //!
   TBranch        *b_sltmu_muid;   //!
   TBranch        *b_sltmu_jetCollType;   //!
   TBranch        *b_sltmu_dRclstJet;   //!
   TBranch        *b_sltmu_ptRel;   //!
   TBranch        *b_sltmu_sumPt06;   //!
   TBranch        *b_sltmu_nTrkJet06;   //!
   TBranch        *b_sltmu_sumPt06C1;   //!
   TBranch        *b_sltmu_nTrkJet06C1;   //!
   TBranch        *b_sltmu_sumPt06C2;   //!
   TBranch        *b_sltmu_nTrkJet06C2;   //!
   TBranch        *b_sltmu_sumPt04;   //!
   TBranch        *b_sltmu_nTrkJet04;   //!
   TBranch        *b_sltmu_sumPt04C1;   //!
   TBranch        *b_sltmu_nTrkJet04C1;   //!
   TBranch        *b_sltmu_sumPt04C2;   //!
   TBranch        *b_sltmu_nTrkJet04C2;   //!
   TBranch        *b_sltmu_sumPt02;   //!
   TBranch        *b_sltmu_nTrkJet02;   //!
   TBranch        *b_sltmu_sumPt02C1;   //!
   TBranch        *b_sltmu_nTrkJet02C1;   //!
   TBranch        *b_sltmu_sumPt02C2;   //!
   TBranch        *b_sltmu_nTrkJet02C2;   //!
   TBranch        *b_sltmu_emE;   //!
   TBranch        *b_sltmu_hadE;   //!
   TBranch        *b_sltmu_neightborEmE;   //!
   TBranch        *b_sltmu_neightborHadE;   //!
   TBranch        *b_sltmu_coneR4Et;   //!
   TBranch        *b_sltmu_fiducial;   //!
   TBranch        *b_sltmu_cmuFidSig;   //!
   TBranch        *b_sltmu_cmpFidSig;   //!
   TBranch        *b_sltmu_cmxFidSig;   //!
   TBranch        *b_sltmu_fiducialSig;   //!
   TBranch        *b_sltmu_isTaggable;   //!
   TBranch        *b_sltmu_isTagged;   //!
   TBranch        *b_sltmu_nUsedVar;   //!
   TBranch        *b_sltmu_usedVar;   //!
   TBranch        *b_sltmu_likelihood;   //!
   TBranch        *b_sltmu_pullCmuDx;   //!
   TBranch        *b_sltmu_pullCmuDz;   //!
   TBranch        *b_sltmu_pullCmuDphi;   //!
   TBranch        *b_sltmu_pullCmuHits;   //!
   TBranch        *b_sltmu_pullCmuChi2X;   //!
   TBranch        *b_sltmu_pullCmuChi2Z;   //!
   TBranch        *b_sltmu_pullCmpDx;   //!
   TBranch        *b_sltmu_pullCmpDphi;   //!
   TBranch        *b_sltmu_pullCmpChi2X;   //!
   TBranch        *b_sltmu_pullCmxDx;   //!
   TBranch        *b_sltmu_pullCmxDz;   //!
   TBranch        *b_sltmu_pullCmxDphi;   //!
   TBranch        *b_sltmu_pullCmxChi2X;   //!
   TBranch        *b_sltmu_pullCmxChi2Z;   //!
   TBranch        *b_sltmu_phiCot;   //!
   TBranch        *b_sltmu_etaCot;   //!
   TBranch        *b_sltmu_radLengths;   //!
   TBranch        *b_sltmu_absLengths;   //!
   TBranch        *b_sltmu_eLoss;   //!
   TBranch        *b_sltmu_extPosX;   //!
   TBranch        *b_sltmu_extPosY;   //!
   TBranch        *b_sltmu_extPosZ;   //!
   TBranch        *b_sltmu_extDirX;   //!
   TBranch        *b_sltmu_extDirY;   //!
   TBranch        *b_sltmu_extDirZ;   //!
   TBranch        *b_sltmu_dist;   //!
   TBranch        *b_numSltMuObjs;   //!
   // A null handle here means that the present file has no such branch. Since Notify writes all
   // handles on each call, a handle can be null for one file of a chain and valid for the next, so
   // a test made once before the event loop is not enough.
   TBranch        *b_cosmic_;   //!
   TBranch        *b_cosmic_fUniqueID;   //!
   TBranch        *b_cosmic_fBits;   //!
   TBranch        *b_cosmic_cosmicBit;   //!
   TBranch        *b_cosmic_hasCosmicRay;   //!
   TBranch        *b_cosmic_hasFewTracks;   //!
   TBranch        *b_cosmic_hasLargeD0;   //!
   TBranch        *b_cosmic_hasLargeZ0;   //!
   TBranch        *b_cosmic_hasAcolTrack;   //!
   TBranch        *b_cosmic_hasOOTEnergy;   //!
   TBranch        *b_cosmic_hasOOTScintillators;   //!
   TBranch        *b_cosmic_hasNoVertex;   //!
   TBranch        *b_cosmic_hasLargeDz;   //!
   TBranch        *b_cosmic_hasLargeDPhiMuStub;   //!
   TBranch        *b_cosmic_isMuonNothing;   //!
   TBranch        *b_cosmic_isMuonStub;   //!
   TBranch        *b_cosmic_isMuonTrack;   //!
   TBranch        *b_cosmic_isMuonMuon;   //!
   TBranch        *b_cosmic_hasOOTTof;   //!
   TBranch        *b_cosmic_hasNotOutgoingPair;   //!
   TBranch        *b_cosmic_hasLowEmFrac;   //!
   TBranch        *b_cosmic_hasLowQFrac;   //!
   TBranch        *b_cosmic_hasOOTCaloE;   //!
   TBranch        *b_cosmic_nLegs;   //!
   TBranch        *b_cosmic_deltaTdc;   //!
   TBranch        *b_cosmic_deltaTof;   //!
   TBranch        *b_cosmic_dPhiMuStub;   //!
   TBranch        *b_cosmic_acollinearity;   //!
   TBranch        *b_cosmic_d0Rho;   //!
   TBranch        *b_cosmic_d0Beta;   //!
   TBranch        *b_cosmic_dPhi;   //!
   TBranch        *b_cosmic_sumEta;   //!
   TBranch        *b_cosmic_seedZ;   //!
   TBranch        *b_cosmic_seedZErr;   //!
   TBranch        *b_cosmic_nTrkZVtx;   //!
   TBranch        *b_cosmic_meanZVtx;   //!
   TBranch        *b_cosmic_meanZVtxErr;   //!
   TBranch        *b_cosmic_muoLnk;   //!
   TBranch        *b_cosmic_trkLnk;   //!
   TBranch        *b_cosmic_trackId;   //!
   TBranch        *b_cosmic_pt;   //!
   TBranch        *b_cosmic_crv;   //!
   TBranch        *b_cosmic_cot;   //!
   TBranch        *b_cosmic_phi;   //!
   TBranch        *b_cosmic_eta;   //!
   TBranch        *b_cosmic_z0;   //!
   TBranch        *b_cosmic_d0;   //!
   TBranch        *b_cosmic_d0C;   //!
   TBranch        *b_cosmic_charge;   //!
   TBranch        *b_cosmic_algo;   //!
   TBranch        *b_cosmic_deltaT0;   //!
   TBranch        *b_cosmic_errorDeltaT0;   //!
   TBranch        *b_cosmic_deltaBetaInv;   //!
   TBranch        *b_cosmic_errorDeltaBetaInv;   //!
   TBranch        *b_cosmic_fitT0;   //!
   TBranch        *b_cosmic_fitdT0;   //!
   TBranch        *b_cosmic_fitCrdT0;   //!
   TBranch        *b_cosmic_fitChi2;   //!
   TBranch        *b_cosmic_fitdChi2;   //!
   TBranch        *b_cosmic_fitDir;   //!
   TBranch        *b_cosmic_fitNCOTH;   //!
   TBranch        *b_cosmic_fitNCOTHExp;   //!
   TBranch        *b_cosmic_emE;   //!
   TBranch        *b_cosmic_hadE;   //!
   TBranch        *b_cosmic_hadTDC;   //!
   TBranch        *b_cosmic_ngbrEmE;   //!
   TBranch        *b_cosmic_ngbrHadE;   //!
   TBranch        *b_cosmic_ngbrHadTDC;   //!
   TBranch        *b_cosmic_stubPhi;   //!
   TBranch        *b_cosmic_tof;   //!
   TBranch        *b_cosmic_tofMethod;   //!
   TBranch        *b_cosmic_csp;   //!
   TBranch        *b_cosmic_csx;   //!
   TBranch        *b_cosmic_validLeg;   //!
   TBranch        *b_cosmic_validTrack;   //!
   TBranch        *b_cosmic_validStub;   //!
   TBranch        *b_cosmic_validEnergy;   //!
   TBranch        *b_cosmic_validHadTdc;   //!
   TBranch        *b_cosmic_validTof;   //!
   TBranch        *b_cosmic_validCsp;   //!
   TBranch        *b_cosmic_validCsx;   //!
   TBranch        *b_cosmic_trackLessMuon;   //!
   TBranch        *b_cosmic_stubLessMuon;   //!
   // The 191 handles from here to b_electron_OrvelLLK take 1528 bytes with 8-byte pointers.
   // Looking them up is what costs time: Notify asks the tree by name for each one whenever the
   // chain moves to another file.
   TBranch        *b_electron_;   //!
   TBranch        *b_electron_fUniqueID;   //!
   TBranch        *b_electron_fBits;   //!
   TBranch        *b_electron_CollType;   //!
   TBranch        *b_electron_Region;   //!
   TBranch        *b_electron_Conversion;   //!
   TBranch        *b_electron_trkLink;   //!
   TBranch        *b_electron_phxTrkLink;   //!
   TBranch        *b_electron_En;   //!
   TBranch        *b_electron_RawEn;   //!
   TBranch        *b_electron_CluEn;   //!
   TBranch        *b_electron_Px;   //!
   TBranch        *b_electron_RawPx;   //!
   TBranch        *b_electron_CluPx;   //!
   TBranch        *b_electron_Py;   //!
   TBranch        *b_electron_RawPy;   //!
   TBranch        *b_electron_CluPy;   //!
   TBranch        *b_electron_Pz;   //!
   TBranch        *b_electron_RawPz;   //!
   TBranch        *b_electron_CluPz;   //!
   TBranch        *b_electron_Et;   //!
   TBranch        *b_electron_RawEt;   //!
   TBranch        *b_electron_CluEt;   //!
   TBranch        *b_electron_Phi;   //!
   TBranch        *b_electron_RawPhi;   //!
   TBranch        *b_electron_CluPhi;   //!
   TBranch        *b_electron_Eta;   //!
   TBranch        *b_electron_RawEta;   //!
   TBranch        *b_electron_CluEta;   //!
   TBranch        *b_electron_Clu_totEt_jetZ;   //!
   TBranch        *b_electron_Clu_phi_jetZ;   //!
   TBranch        *b_electron_TrkSiHits;   //!
   TBranch        *b_electron_TrkAxHits;   //!
   TBranch        *b_electron_TrkStHits;   //!
   TBranch        *b_electron_TrkAxSeg;   //!
   TBranch        *b_electron_TrkStSeg;   //!
   TBranch        *b_electron_TrkP;   //!
   TBranch        *b_electron_BCP;   //!
   TBranch        *b_electron_RawTrkP;   //!
   TBranch        *b_electron_TrkPx;   //!
   TBranch        *b_electron_BCPx;   //!
   TBranch        *b_electron_RawTrkPx;   //!
   TBranch        *b_electron_TrkPy;   //!
   TBranch        *b_electron_BCPy;   //!
   TBranch        *b_electron_RawTrkPy;   //!
   TBranch        *b_electron_TrkPz;   //!
   TBranch        *b_electron_BCPz;   //!
   TBranch        *b_electron_RawTrkPz;   //!
   TBranch        *b_electron_TrkPt;   //!
   TBranch        *b_electron_BCPt;   //!
   TBranch        *b_electron_RawTrkPt;   //!
   TBranch        *b_electron_TrkEta;   //!
   TBranch        *b_electron_BCEta;   //!
   TBranch        *b_electron_RawTrkEta;   //!
   TBranch        *b_electron_TrkPhi0;   //!
   TBranch        *b_electron_BCPhi0;   //!
   TBranch        *b_electron_RawTrkPhi0;   //!
   TBranch        *b_electron_TrkZ0;   //!
   TBranch        *b_electron_BCZ0;   //!
   TBranch        *b_electron_RawTrkZ0;   //!
   TBranch        *b_electron_Charge;   //!
   TBranch        *b_electron_BCCharge;   //!
   TBranch        *b_electron_RawTrkCharge;   //!
   TBranch        *b_electron_TrkD0;   //!
   TBranch        *b_electron_TrkID;   //!
   TBranch        *b_electron_TrkIDOrig;   //!
   TBranch        *b_electron_Fiducial;   //!
   TBranch        *b_electron_TrkFiducial;   //!
   TBranch        *b_electron_EtaDet;   //!
   TBranch        *b_electron_EtaEvent;   //!
   TBranch        *b_electron_HadEt;   //!
   TBranch        *b_electron_TotalEt;   //!
   TBranch        *b_electron_Hadem;   //!
   TBranch        *b_electron_EmEt;   //!
   TBranch        *b_electron_HadEn;   //!
   TBranch        *b_electron_TotalEn;   //!
   TBranch        *b_electron_TotalIsol4;   //!
   TBranch        *b_electron_TotalIsol7;   //!
   TBranch        *b_electron_EmIsol4;   //!
   TBranch        *b_electron_EmIsol7;   //!
   TBranch        *b_electron_HadIsol4;   //!
   TBranch        *b_electron_HadIsol7;   //!
   TBranch        *b_electron_PprEn;   //!
   TBranch        *b_electron_Pem3x3FitTow;   //!
   TBranch        *b_electron_Pem3x3DetEta;   //!
   TBranch        *b_electron_Pem3x3Phi;   //!
   TBranch        *b_electron_Pem3x3FitEn;   //!
   TBranch        *b_electron_Pem3x3Chisq;   //!
   TBranch        *b_electron_NumPes2d;   //!
   TBranch        *b_electron_Pes2dEta;   //!
   TBranch        *b_electron_Pes2dPhi;   //!
   TBranch        *b_electron_Pes2dX;   //!
   TBranch        *b_electron_Pes2dY;   //!
   TBranch        *b_electron_Pes2d5by9U;   //!
   TBranch        *b_electron_Pes2d5by9V;   //!
   TBranch        *b_electron_Pes2dEn;   //!
   TBranch        *b_electron_ClosestPes2d5by9U;   //!
   TBranch        *b_electron_ClosestPes2d5by9V;   //!
   TBranch        *b_electron_ClosestPes2dEn;   //!
   TBranch        *b_electron_LshrTrk;   //!
   TBranch        *b_electron_Lshr3;   //!
   TBranch        *b_electron_Lshr2;   //!
   TBranch        *b_electron_Isol;   //!
   TBranch        *b_electron_LeakE;   //!
   TBranch        *b_electron_EP;   //!
   TBranch        *b_electron_EventZVertex;   //!
   TBranch        *b_electron_DeltaZVertex;   //!
   TBranch        *b_electron_TrkCESx;   //!
   TBranch        *b_electron_BestCESx;   //!
   TBranch        *b_electron_DeltaX;   //!
   TBranch        *b_electron_TrkCESz;   //!
   TBranch        *b_electron_BestCESz;   //!
   TBranch        *b_electron_DeltaZ;   //!
   TBranch        *b_electron_StripChi2;   //!
   TBranch        *b_electron_WireChi2;   //!
   TBranch        *b_electron_TrkIsol;   //!
   TBranch        *b_electron_Towers;   //!
   TBranch        *b_electron_Tracks;   //!
   TBranch        *b_electron_SeedEta;   //!
   TBranch        *b_electron_SeedPhi;   //!
   TBranch        *b_electron_SeedEn;   //!
   TBranch        *b_electron_SeedEt;   //!
   TBranch        *b_electron_PhoZV;   //!
   TBranch        *b_electron_PhoRawEn;   //!
   TBranch        *b_electron_PhoRawEt;   //!
   TBranch        *b_electron_PhoEt;   //!
   TBranch        *b_electron_PhoPhi;   //!
   TBranch        *b_electron_PhoEta;   //!
   TBranch        *b_electron_PhoCESx;   //!
   TBranch        *b_electron_PhoCESz;   //!
   TBranch        *b_electron_PhoEneStrip;   //!
   TBranch        *b_electron_PhoEneWire;   //!
   TBranch        *b_electron_PhoStripChi2;   //!
   TBranch        *b_electron_PhoWireChi2;   //!
   TBranch        *b_electron_PhoCES2x;   //!
   TBranch        *b_electron_PhoCES2z;   //!
   TBranch        *b_electron_PhoEneStrip2;   //!
   TBranch        *b_electron_PhoEneWire2;   //!
   TBranch        *b_electron_PhoCesSlide;   //!
   TBranch        *b_electron_PhoN3D;   //!
   TBranch        *b_electron_PhoPt;   //!
   TBranch        *b_electron_PhoIsol;   //!
   TBranch        *b_electron_PhoTrkIsol;   //!
   TBranch        *b_electron_PhoLshr;   //!
   TBranch        *b_electron_PhoHadem;   //!
   TBranch        *b_electron_RawEnergyWire;   //!
   TBranch        *b_electron_RawEnergyStrip;   //!
   TBranch        *b_electron_FitEnergyWire;   //!
   TBranch        *b_electron_FitEnergyStrip;   //!
   TBranch        *b_electron_CESside;   //!
   TBranch        *b_electron_CESmodule;   //!
   TBranch        *b_electron_TrkCESside;   //!
   TBranch        *b_electron_TrkCESmodule;   //!
   TBranch        *b_electron_CPR;   //!
   TBranch        *b_electron_CPRside;   //!
   TBranch        *b_electron_CPRmodule;   //!
   TBranch        *b_electron_TrkCPRside;   //!
   TBranch        *b_electron_TrkCPRmodule;   //!
   TBranch        *b_electron_CPRx;   //!
   TBranch        *b_electron_DeltaXCPR;   //!
   TBranch        *b_electron_RawEnergyCPR;   //!
   TBranch        *b_electron_TrkCPRx;   //!
   TBranch        *b_electron_TrkCPRz;   //!
   TBranch        *b_electron_TrkCPRphi;   //!
   TBranch        *b_electron_TrkCPReta;   //!
   TBranch        *b_electron_WidthWire;   //!
   TBranch        *b_electron_WidthStrip;   //!
   TBranch        *b_electron_CheckEn;   //!
   TBranch        *b_electron_CheckPx;   //!
   TBranch        *b_electron_CheckPy;   //!
   TBranch        *b_electron_CheckPz;   //!
   TBranch        *b_electron_CheckZ0;   //!
   TBranch        *b_electron_CheckZ0Err;   //!
   TBranch        *b_electron_CheckConv;   //!
   TBranch        *b_electron_CheckTrkId;   //!
   TBranch        *b_electron_CutCode;   //!
   TBranch        *b_electron_PhxTrkSiHits;   //!
   TBranch        *b_electron_PhxTrkP;   //!
   TBranch        *b_electron_PhxTrkPx;   //!
   TBranch        *b_electron_PhxTrkPy;   //!
   TBranch        *b_electron_PhxTrkPz;   //!
   TBranch        *b_electron_PhxTrkPt;   //!
   TBranch        *b_electron_PhxTrkEta;   //!
   TBranch        *b_electron_PhxTrkPhi0;   //!
   TBranch        *b_electron_PhxTrkZ0;   //!
   TBranch        *b_electron_PhxCharge;   //!
   TBranch        *b_electron_PhxTrkD0;   //!
   TBranch        *b_electron_PhxMatch;   //!
   TBranch        *b_electron_PhxCotMatchID;   //!
   TBranch        *b_electron_PhxDrTrkPes;   //!
   TBranch        *b_electron_OrvelLLK;   //!
   TBranch        *b_numEmObjs;   //!
   TBranch        *b_eleViewDescr1;   //!
   TBranch        *b_eleViewDescr2;   //!
   TBranch        *b_eleViewDescr3;   //!
   TBranch        *b_eleViewDescr4;   //!
   TBranch        *b_eleViewDescr5;   //!
   // Reading through a handle takes the entry number within the current file, which is what
   // LoadTree returns. GetEntry of this class takes the number within the whole chain. Giving the
   // chain's number to a handle goes unnoticed in the first file, where the two are equal, and
   // reads the wrong entry or none in later files.
   TBranch        *b_tau_;   //!
   TBranch        *b_tau_fUniqueID;   //!
   TBranch        *b_tau_fBits;   //!
   TBranch        *b_tau_ntowers;   //!
   TBranch        *b_tau_nclumptowers;   //!
   TBranch        *b_tau_ntrks;   //!
   TBranch        *b_tau_ntrks10deg;   //!
   TBranch        *b_tau_ntrks30deg;   //!
   TBranch        *b_tau_ntrks10to30deg;   //!
   TBranch        *b_tau_charge10deg;   //!
   TBranch        *b_tau_nwrongvtxtrk10deg;   //!
   TBranch        *b_tau_npi0s;   //!
   TBranch        *b_tau_nmustubs;   //!
   TBranch        *b_tau_nmuhits;   //!
   TBranch        *b_tau_px;   //!
   TBranch        *b_tau_py;   //!
   TBranch        *b_tau_pz;   //!
   TBranch        *b_tau_e;   //!
   TBranch        *b_tau_pxtrk;   //!
   TBranch        *b_tau_pytrk;   //!
   TBranch        *b_tau_pztrk;   //!
   TBranch        *b_tau_etrk;   //!
   TBranch        *b_tau_pxvis;   //!
   TBranch        *b_tau_pyvis;   //!
   TBranch        *b_tau_pzvis;   //!
   TBranch        *b_tau_evis;   //!
   TBranch        *b_tau_emfrac;   //!
   TBranch        *b_tau_clusterdeteta;   //!
   TBranch        *b_tau_seedtrkdeteta;   //!
   TBranch        *b_tau_clustereta;   //!
   TBranch        *b_tau_clusterphi;   //!
   TBranch        *b_tau_etaeta;   //!
   TBranch        *b_tau_phiphi;   //!
   TBranch        *b_tau_delr;   //!
   TBranch        *b_tau_emenergy;   //!
   TBranch        *b_tau_hadenergy;   //!
   TBranch        *b_tau_emet;   //!
   TBranch        *b_tau_hadet;   //!
   TBranch        *b_tau_caloetiso;   //!
   TBranch        *b_tau_calohadetiso;   //!
   TBranch        *b_tau_caloemetiso;   //!
   TBranch        *b_tau_refvtxz;   //!
   TBranch        *b_tau_trackspt;   //!
   TBranch        *b_tau_trkscalarptsum;   //!
   TBranch        *b_tau_tracksmass;   //!
   TBranch        *b_tau_trackseta;   //!
   TBranch        *b_tau_tracksphi;   //!
   TBranch        *b_tau_trackiso;   //!
   TBranch        *b_tau_seedtrkvz;   //!
   TBranch        *b_tau_seedtrkpt;   //!
   TBranch        *b_tau_angleseedtocluster;   //!
   TBranch        *b_tau_phiseedtocluster;   //!
   TBranch        *b_tau_etaseedtocluster;   //!
   TBranch        *b_tau_pi0trackmass;   //!
   TBranch        *b_tau_pi0trackpt;   //!
   TBranch        *b_tau_trkindex;   //!
   TBranch        *b_tau_et;   //!
   TBranch        *b_tau_ep;   //!
   TBranch        *b_tau_ep_vis;   //!
   TBranch        *b_tau_zces;   //!
   TBranch        *b_tau_d0;   //!
   TBranch        *b_tau_tracklinks;   //!
   TBranch        *b_tau_tracknaxialhits;   //!
   TBranch        *b_tau_tracknstereohits;   //!
   TBranch        *b_tau_cutword;   //!
   TBranch        *b_tau_conesize;   //!
   TBranch        *b_tau_ehadoverp;   //!
   TBranch        *b_tau_calomass;   //!
   TBranch        *b_tau_ntracksincone;   //!
   TBranch        *b_tau_chargeincone;   //!
   TBranch        *b_tau_nisotracks;   //!
   TBranch        *b_tau_nisopi0s;   //!
   TBranch        *b_tau_taugrouplikes;   //!
   TBranch        *b_tau_pi0eta;   //!
   TBranch        *b_tau_pi0phi;   //!
   TBranch        *b_tau_pi0e;   //!
   TBranch        *b_tau_pi0px;   //!
   TBranch        *b_tau_pi0py;   //!
   TBranch        *b_tau_pi0pz;   //!
   TBranch        *b_tau_pi0pt;   //!
   TBranch        *b_tau_pi0detectorz;   //!
   TBranch        *b_tau_pi0strip1rawenergy;   //!
   TBranch        *b_tau_pi0strip1fitpos;   //!
   TBranch        *b_tau_pi0strip1width;   //!
   TBranch        *b_tau_pi0strip1chi2;   //!
   TBranch        *b_tau_pi0strip2rawenergy;   //!
   TBranch        *b_tau_pi0strip2fitpos;   //!
   TBranch        *b_tau_pi0strip2width;   //!
   TBranch        *b_tau_pi0strip2chi2;   //!
   TBranch        *b_tau_pi0wire1rawenergy;   //!
   TBranch        *b_tau_pi0wire1fitpos;   //!
   TBranch        *b_tau_pi0wire1width;   //!
   TBranch        *b_tau_pi0wire1chi2;   //!
   TBranch        *b_tau_pi0wire2rawenergy;   //!
   TBranch        *b_tau_pi0wire2fitpos;   //!
   TBranch        *b_tau_pi0wire2width;   //!
   TBranch        *b_tau_pi0wire2chi2;   //!
   TBranch        *b_numTauObjs;   //!
   // Reading a few jet values without the rest of the record goes like this: take the result c of
   // LoadTree(i), stop if it is negative, then call b_jet_->GetEntry(c) and b_jet_Et->GetEntry(c),
   // and loop to jet_. LoadTree has by then run the checks on the file, which a handle does not do
   // by itself.
   TBranch        *b_jet_;   //!
   TBranch        *b_jet_fUniqueID;   //!
   TBranch        *b_jet_fBits;   //!
   TBranch        *b_jet_CollType;   //!
   TBranch        *b_jet_Px;   //!
   TBranch        *b_jet_Py;   //!
   TBranch        *b_jet_Pz;   //!
   TBranch        *b_jet_En;   //!
   TBranch        *b_jet_EtaDetector;   //!
   TBranch        *b_jet_GuardEnergy;   //!
   TBranch        *b_jet_EmFraction;   //!
   TBranch        *b_jet_CentroidEta;   //!
   TBranch        *b_jet_CentroidPhi;   //!
   TBranch        *b_jet_EtaMoment;   //!
   TBranch        *b_jet_PhiMoment;   //!
   TBranch        *b_jet_EtaPhiMoment;   //!
   TBranch        *b_jet_CentroidEt;   //!
   TBranch        *b_jet_TotP;   //!
   TBranch        *b_jet_TotPt;   //!
   TBranch        *b_jet_Pt;   //!
   TBranch        *b_jet_PtSquared;   //!
   TBranch        *b_jet_TotEt;   //!
   TBranch        *b_jet_Et;   //!
   TBranch        *b_jet_Eta;   //!
   TBranch        *b_jet_Theta;   //!
   TBranch        *b_jet_Phi;   //!
   TBranch        *b_jet_MassSquared;   //!
   TBranch        *b_jet_Mass;   //!
   TBranch        *b_jet_Rapidity;   //!
   TBranch        *b_jet_secvTag;   //!
   TBranch        *b_jet_secvPass;   //!
   TBranch        *b_jet_secvCharge;   //!
   TBranch        *b_jet_secvL3d;   //!
   TBranch        *b_jet_secvDl3d;   //!
   TBranch        *b_jet_secvL2d;   //!
   TBranch        *b_jet_secvDl2d;   //!
   TBranch        *b_jet_secvLzd;   //!
   TBranch        *b_jet_secvDlzd;   //!
   TBranch        *b_jet_secvChisq;   //!
   TBranch        *b_jet_secvChisqr;   //!
   TBranch        *b_jet_secvChisqz;   //!
   TBranch        *b_jet_secvNtrk;   //!
   TBranch        *b_jet_secvNdtrk;   //!
   TBranch        *b_jet_secvNvtrk;   //!
   TBranch        *b_jet_secvMass;   //!
   TBranch        *b_jet_secvPt;   //!
   TBranch        *b_jet_secvPxVtx;   //!
   TBranch        *b_jet_secvPyVtx;   //!
   TBranch        *b_jet_secvPzVtx;   //!
   TBranch        *b_jet_secvEVtx;   //!
   TBranch        *b_jet_secvX;   //!
   TBranch        *b_jet_secvY;   //!
   TBranch        *b_jet_secvZ;   //!
   TBranch        *b_jet_secvXXerr;   //!
   TBranch        *b_jet_secvYYerr;   //!
   TBranch        *b_jet_secvZZerr;   //!
   TBranch        *b_jet_secvXYerr;   //!
   TBranch        *b_jet_secvXZerr;   //!
   TBranch        *b_jet_secvYZerr;   //!
   TBranch        *b_jet_secvNPass1Tracks;   //!
   TBranch        *b_jet_secvNPass2Tracks;   //!
   TBranch        *b_jet_secvDz;   //!
   TBranch        *b_jet_secvPtSec;   //!
   TBranch        *b_jet_secvPtRelSec;   //!
   TBranch        *b_jet_secvPlRelSec;   //!
   TBranch        *b_jet_secvESeed;   //!
   TBranch        *b_jet_secvPxSeed;   //!
   TBranch        *b_jet_secvPySeed;   //!
   TBranch        *b_jet_secvPzSeed;   //!
   TBranch        *b_jet_secvNLeptons;   //!
   TBranch        *b_jet_secvLooseTag;   //!
   TBranch        *b_jet_secvLoosePass;   //!
   TBranch        *b_jet_secvLooseCharge;   //!
   TBranch        *b_jet_secvLooseL3d;   //!
   TBranch        *b_jet_secvLooseDl3d;   //!
   TBranch        *b_jet_secvLooseL2d;   //!
   TBranch        *b_jet_secvLooseDl2d;   //!
   TBranch        *b_jet_secvLooseLzd;   //!
   TBranch        *b_jet_secvLooseDlzd;   //!
   TBranch        *b_jet_secvLooseChisq;   //!
   TBranch        *b_jet_secvLooseChisqr;   //!
   TBranch        *b_jet_secvLooseChisqz;   //!
   TBranch        *b_jet_secvLooseNtrk;   //!
   TBranch        *b_jet_secvLooseNdtrk;   //!
   TBranch        *b_jet_secvLooseNvtrk;   //!
   TBranch        *b_jet_secvLooseMass;   //!
   TBranch        *b_jet_secvLoosePt;   //!
   TBranch        *b_jet_secvLoosePxVtx;   //!
   TBranch        *b_jet_secvLoosePyVtx;   //!
   TBranch        *b_jet_secvLoosePzVtx;   //!
   TBranch        *b_jet_secvLooseEVtx;   //!
   TBranch        *b_jet_secvLooseX;   //!
   TBranch        *b_jet_secvLooseY;   //!
   TBranch        *b_jet_secvLooseZ;   //!
   TBranch        *b_jet_secvLooseXXerr;   //!
   TBranch        *b_jet_secvLooseYYerr;   //!
   TBranch        *b_jet_secvLooseZZerr;   //!
   TBranch        *b_jet_secvLooseXYerr;   //!
   TBranch        *b_jet_secvLooseXZerr;   //!
   TBranch        *b_jet_secvLooseYZerr;   //!
   TBranch        *b_jet_secvLooseNPass1Tracks;   //!
   TBranch        *b_jet_secvLooseNPass2Tracks;   //!
   TBranch        *b_jet_secvLooseDz;   //!
   TBranch        *b_jet_secvLoosePtSec;   //!
   TBranch        *b_jet_secvLoosePtRelSec;   //!
   TBranch        *b_jet_secvLoosePlRelSec;   //!
   TBranch        *b_jet_secvLooseESeed;   //!
   TBranch        *b_jet_secvLoosePxSeed;   //!
   TBranch        *b_jet_secvLoosePySeed;   //!
   TBranch        *b_jet_secvLoosePzSeed;   //!
   TBranch        *b_jet_secvLooseNLeptons;   //!
   TBranch        *b_jet_drB;   //!
   TBranch        *b_jet_drC;   //!
   TBranch        *b_jet_NTracks;   //!
   TBranch        *b_jet_jpbNTracks;   //!
   TBranch        *b_jet_jpbJetEt;   //!
   TBranch        *b_jet_jpbJetEta;   //!
   TBranch        *b_jet_jpbJetPhi;   //!
   TBranch        *b_jet_jpbHFTag;   //!
   TBranch        *b_jet_jpbHFHepId;   //!
   TBranch        *b_jet_jpbHFdR;   //!
   TBranch        *b_jet_jpbRPunsign;   //!
   TBranch        *b_jet_jpbRPpos;   //!
   TBranch        *b_jet_jpbRPneg;   //!
   TBranch        *b_jet_jpbNGdRPTrk;   //!
   TBranch        *b_jet_jpbNGdRPTrkPos;   //!
   TBranch        *b_jet_jpbNGdRPTrkNeg;   //!
   TBranch        *b_jet_jpbRZunsign;   //!
   TBranch        *b_jet_jpbRZpos;   //!
   TBranch        *b_jet_jpbRZneg;   //!
   TBranch        *b_jet_jpbNGdRZTrk;   //!
   TBranch        *b_jet_jpbNGdRZTrkPos;   //!
   TBranch        *b_jet_jpbNGdRZTrkNeg;   //!
   TBranch        *b_jet_jpb3Dunsign;   //!
   TBranch        *b_jet_jpb3Dpos;   //!
   TBranch        *b_jet_jpb3Dneg;   //!
   TBranch        *b_jet_jpbNGd3DTrk;   //!
   TBranch        *b_jet_jpbNGd3DTrkPos;   //!
   TBranch        *b_jet_jpbNGd3DTrkNeg;   //!
   TBranch        *b_numJetObjs;   //!
   // The handles for the fifteen texts correspond one for one to the members jetCollDescr1 to
   // jetCollDescr15. The numbers are part of the identifiers, as with the members, so they cannot
   // be subscripted.
   TBranch        *b_jetCollDescr1;   //!
   TBranch        *b_jetCollDescr2;   //!
   TBranch        *b_jetCollDescr3;   //!
   TBranch        *b_jetCollDescr4;   //!
   TBranch        *b_jetCollDescr5;   //!
   TBranch        *b_jetCollDescr6;   //!
   TBranch        *b_jetCollDescr7;   //!
   TBranch        *b_jetCollDescr8;   //!
   TBranch        *b_jetCollDescr9;   //!
   TBranch        *b_jetCollDescr10;   //!
   TBranch        *b_jetCollDescr11;   //!
   TBranch        *b_jetCollDescr12;   //!
   TBranch        *b_jetCollDescr13;   //!
   TBranch        *b_jetCollDescr14;   //!
   TBranch        *b_jetCollDescr15;   //!
   TBranch        *b_met_;   //!
   TBranch        *b_met_fUniqueID;   //!
   TBranch        *b_met_fBits;   //!
   TBranch        *b_met_Met;   //!
   TBranch        *b_met_Phi;   //!
   TBranch        *b_met_ZV;   //!
   TBranch        *b_met_ESum;   //!
   TBranch        *b_met_EtSum;   //!
   TBranch        *b_met_ExSum;   //!
   TBranch        *b_met_EySum;   //!
   TBranch        *b_numMetObjs;   //!
   TBranch        *b_topfit_;   //!
   TBranch        *b_topfit_fUniqueID;   //!
   TBranch        *b_topfit_fBits;   //!
   TBranch        *b_topfit_Chi2;   //!
   TBranch        *b_topfit_Mass;   //!
   TBranch        *b_topfit_ErrPa;   //!
   TBranch        *b_topfit_ErrPl;   //!
   TBranch        *b_topfit_ErrMi;   //!
   TBranch        *b_topfit_config;   //!
   TBranch        *b_topfit_tagok;   //!
   TBranch        *b_topfit_jettheta;   //!
   TBranch        *b_topfit_jetphi;   //!
   TBranch        *b_topfit_jetptraw;   //!
   TBranch        *b_topfit_jetptgeneric;   //!
   TBranch        *b_topfit_jetptgg;   //!
   TBranch        *b_topfit_jetsigma;   //!
   TBranch        *b_topfit_jetptout;   //!
   TBranch        *b_numTopFitObjs;   //!
   TBranch        *b_numTopFitBtags;   //!
   TBranch        *b_trigInfo_;   //!
   TBranch        *b_trigInfo_fUniqueID;   //!
   TBranch        *b_trigInfo_fBits;   //!
   TBranch        *b_trigInfo_L1W1NoPS;   //!
   TBranch        *b_trigInfo_L1W2NoPS;   //!
   TBranch        *b_trigInfo_L1W1PS;   //!
   TBranch        *b_trigInfo_L1W2PS;   //!
   TBranch        *b_trigInfo_L2W1;   //!
   TBranch        *b_trigInfo_L2W2;   //!
   TBranch        *b_trigInfo_L2W3;   //!
   TBranch        *b_trigInfo_L2W4;   //!
   TBranch        *b_trigInfo_L2W1NoPS;   //!
   TBranch        *b_trigInfo_L2W2NoPS;   //!
   TBranch        *b_trigInfo_L2W3NoPS;   //!
   TBranch        *b_trigInfo_L2W4NoPS;   //!
   TBranch        *b_trigInfo_L3W1;   //!
   TBranch        *b_trigInfo_L3W2;   //!
   TBranch        *b_trigInfo_L3W3;   //!
   TBranch        *b_trigInfo_L3W4;   //!
   TBranch        *b_trigInfo_L3W5;   //!
   TBranch        *b_trigInfo_L3W6;   //!
   TBranch        *b_trigInfo_L1sumetW1;   //!
   TBranch        *b_trigInfo_L1sumetW2;   //!
   TBranch        *b_trigInfo_L1cal;   //!
   TBranch        *b_trigInfo_L1mu;   //!
   TBranch        *b_trigInfo_L1trk;   //!
   TBranch        *b_trigInfo_L1bsc;   //!
   TBranch        *b_trigInfo_summaryWord;   //!
   TBranch        *b_trigBitDescr0;   //!
   TBranch        *b_trigBitDescr1;   //!
   TBranch        *b_trigBitDescr2;   //!
   TBranch        *b_trigBitDescr3;   //!
   TBranch        *b_trigBitDescr4;   //!
   TBranch        *b_trigBitDescr5;   //!
   TBranch        *b_trigBitDescr6;   //!
   TBranch        *b_trigBitDescr7;   //!
   TBranch        *b_trigBitDescr8;   //!
   TBranch        *b_trigBitDescr9;   //!
   TBranch        *b_trigName_;   //!
   TBranch        *b_trigName_fUniqueID;   //!
   TBranch        *b_trigName_fBits;   //!
   TBranch        *b_trigName_RunNumber;   //!
   TBranch        *b_trigName_NumL1Triggers;   //!
   TBranch        *b_trigName_NumL2Triggers;   //!
   TBranch        *b_trigName_NumL3Triggers;   //!
   // The handle covers the whole table of 64 integers: one read of this branch fills
   // trigName_L1Bit[0][0] to trigName_L1Bit[0][63]. There is no finer handle for a single line,
   // and the same is true of the name tables.
   TBranch        *b_trigName_L1Bit;   //!
   TBranch        *b_trigName_L2Bit;   //!
   TBranch        *b_trigName_L3Bit;   //!
   TBranch        *b_trigName_L1Name;   //!
   TBranch        *b_trigName_L2Name;   //!
   TBranch        *b_trigName_L3Name;   //!
   TBranch        *b_l2Cal_;   //!
   TBranch        *b_l2Cal_fUniqueID;   //!
   TBranch        *b_l2Cal_fBits;   //!
   TBranch        *b_l2Cal_etEmL2;   //!
   TBranch        *b_l2Cal_etHadL2;   //!
   TBranch        *b_l2Cal_ntowL2;   //!
   TBranch        *b_l2Cal_phiL2;   //!
   TBranch        *b_l2Cal_etaL2;   //!
   TBranch        *b_l2Cal_typL2;   //!
   TBranch        *b_numL2CalObjs;   //!
   // Handles stay as they are between two calls of Notify. GetEntry and Show of this class may
   // move the chain to another file without fetching them again, so after those calls a handle may
   // refer to the former tree. LoadTree detects this and fetches them; call it before reading
   // through a handle.
   TBranch        *b_offltrack_;   //!
   TBranch        *b_offltrack_fUniqueID;   //!
   TBranch        *b_offltrack_fBits;   //!
   TBranch        *b_offltrack_Alg;   //!
   TBranch        *b_offltrack_CollType;   //!
   TBranch        *b_offltrack_PassesDefTrkCut;   //!
   TBranch        *b_offltrack_ObspId;   //!
   TBranch        *b_offltrack_Pt;   //!
   TBranch        *b_offltrack_Id;   //!
   TBranch        *b_offltrack_IdOrig;   //!
   TBranch        *b_offltrack_NumCTHitsAx;   //!
   TBranch        *b_offltrack_NumCTHitsSt;   //!
   TBranch        *b_offltrack_NumAxSeg;   //!
   TBranch        *b_offltrack_NumStSeg;   //!
   TBranch        *b_offltrack_NumCTHits;   //!
   TBranch        *b_offltrack_Lambda;   //!
   TBranch        *b_offltrack_Curv;   //!
   TBranch        *b_offltrack_Z0;   //!
   TBranch        *b_offltrack_D0;   //!
   TBranch        *b_offltrack_D0C;   //!
   TBranch        *b_offltrack_Phi0;   //!
   TBranch        *b_offltrack_Eta;   //!
   TBranch        *b_offltrack_Charge;   //!
   TBranch        *b_offltrack_chi2;   //!
   TBranch        *b_offltrack_chi2CT;   //!
   TBranch        *b_offltrack_BCP;   //!
   TBranch        *b_offltrack_BCPx;   //!
   TBranch        *b_offltrack_BCPy;   //!
   TBranch        *b_offltrack_BCPz;   //!
   TBranch        *b_offltrack_BCPt;   //!
   TBranch        *b_offltrack_BCEta;   //!
   TBranch        *b_offltrack_BCPhi0;   //!
   TBranch        *b_offltrack_BCZ0;   //!
   TBranch        *b_offltrack_BCCharge;   //!
   TBranch        *b_offltrack_SIHits;   //!
   TBranch        *b_offltrack_SIFit;   //!
   TBranch        *b_offltrack_SIGoodHitX;   //!
   TBranch        *b_offltrack_SIGoodHitZ;   //!
   TBranch        *b_offltrack_SIGoodHitZ90;   //!
   TBranch        *b_offltrack_SIID;   //!
   TBranch        *b_offltrack_SIPhi;   //!
   TBranch        *b_offltrack_SID0;   //!
   TBranch        *b_offltrack_SIPt;   //!
   TBranch        *b_offltrack_SIZ;   //!
   TBranch        *b_offltrack_SIZsig;   //!
   TBranch        *b_offltrack_SID0sig;   //!
   TBranch        *b_offltrack_SICot;   //!
   TBranch        *b_offltrack_SIChis;   //!
   TBranch        *b_offltrack_SITotHitX;   //!
   TBranch        *b_offltrack_SITotHitZ;   //!
   TBranch        *b_offltrack_SITotHitZ90;   //!
   TBranch        *b_offltrack_ErrCotCot;   //!
   TBranch        *b_offltrack_ErrCotCrv;   //!
   TBranch        *b_offltrack_ErrCotZ0;   //!
   TBranch        *b_offltrack_ErrCotD0;   //!
   TBranch        *b_offltrack_ErrCotPhi0;   //!
   TBranch        *b_offltrack_ErrCrvCrv;   //!
   TBranch        *b_offltrack_ErrCrvZ0;   //!
   TBranch        *b_offltrack_ErrCrvD0;   //!
   TBranch        *b_offltrack_ErrCrvPhi0;   //!
   TBranch        *b_offltrack_ErrZ0Z0;   //!
   TBranch        *b_offltrack_ErrZ0D0;   //!
   TBranch        *b_offltrack_ErrZ0Phi0;   //!
   TBranch        *b_offltrack_ErrD0D0;   //!
   TBranch        *b_offltrack_ErrD0Phi0;   //!
   TBranch        *b_offltrack_ErrPhi0Phi0;   //!
   TBranch        *b_offltrack_CalEmTower;   //!
   TBranch        *b_offltrack_CalHadTower;   //!
   TBranch        *b_offltrack_CalEm3x3Iso;   //!
   TBranch        *b_offltrack_CalHad3x3Iso;   //!
   TBranch        *b_offltrack_SiExpectedLayers;   //!
   TBranch        *b_offltrack_trkIsol;   //!
   TBranch        *b_offltrack_corrD0;   //!
   TBranch        *b_numOfflTracks;   //!
   TBranch        *b_otrkCollDescr1;   //!
   TBranch        *b_otrkCollDescr2;   //!
   TBranch        *b_otrkCollDescr3;   //!
   TBranch        *b_otrkCollDescr4;   //!
   TBranch        *b_otrkCollDescr5;   //!
   // Copying a Mevlark copies the handles as pointers. Reading a branch through the copy's handle
   // stores the values at the address the branch was given, which lies in the object that Init
   // bound, and leaves the arrays of the copy unchanged.
   TBranch        *b_secvtxtrack_;   //!
   TBranch        *b_secvtxtrack_fUniqueID;   //!
   TBranch        *b_secvtxtrack_fBits;   //!
   TBranch        *b_secvtxtrack_alg;   //!
   TBranch        *b_secvtxtrack_tNGoodHitx;   //!
   TBranch        *b_secvtxtrack_tNGoodHitz;   //!
   TBranch        *b_secvtxtrack_tNGoodHitSz;   //!
   TBranch        *b_secvtxtrack_tNGoodHitx_ISL;   //!
   TBranch        *b_secvtxtrack_tNGoodHitSz_ISL;   //!
   TBranch        *b_secvtxtrack_tNGoodHitx_L00;   //!
   TBranch        *b_secvtxtrack_tId;   //!
   TBranch        *b_secvtxtrack_tIdDerived;   //!
   TBranch        *b_secvtxtrack_tIdOrig;   //!
   TBranch        *b_secvtxtrack_trkLink;   //!
   TBranch        *b_secvtxtrack_sPt;   //!
   TBranch        *b_secvtxtrack_tEta;   //!
   TBranch        *b_secvtxtrack_tCur;   //!
   TBranch        *b_secvtxtrack_tPhi0;   //!
   TBranch        *b_secvtxtrack_tD0;   //!
   TBranch        *b_secvtxtrack_tZ0;   //!
   TBranch        *b_secvtxtrack_tCot;   //!
   TBranch        *b_secvtxtrack_tCurE;   //!
   TBranch        *b_secvtxtrack_tPhi0E;   //!
   TBranch        *b_secvtxtrack_tD0E;   //!
   TBranch        *b_secvtxtrack_tZ0E;   //!
   TBranch        *b_secvtxtrack_tCotE;   //!
   TBranch        *b_secvtxtrack_sD0;   //!
   TBranch        *b_secvtxtrack_sD0s;   //!
   TBranch        *b_secvtxtrack_sZ0;   //!
   TBranch        *b_secvtxtrack_sZ0s;   //!
   TBranch        *b_secvtxtrack_sB0;   //!
   TBranch        *b_secvtxtrack_sB0s;   //!
   TBranch        *b_secvtxtrack_sChi2X;   //!
   TBranch        *b_secvtxtrack_sNHitX;   //!
   TBranch        *b_secvtxtrack_sNHitSZ;   //!
   TBranch        *b_secvtxtrack_sNHitZ;   //!
   TBranch        *b_secvtxtrack_sNHitX_ISL;   //!
   TBranch        *b_secvtxtrack_sNHitSZ_ISL;   //!
   TBranch        *b_secvtxtrack_sNHitX_L00;   //!
   TBranch        *b_secvtxtrack_sType;   //!
   TBranch        *b_secvtxtrack_nCotHits;   //!
   TBranch        *b_secvtxtrack_tKey1;   //!
   TBranch        *b_secvtxtrack_tKey2;   //!
   TBranch        *b_secvtxtrack_tIsGoodTrack;   //!
   TBranch        *b_secvtxtrack_tIsPass1Track;   //!
   TBranch        *b_secvtxtrack_tIsPass2Track;   //!
   TBranch        *b_secvtxtrack_tIsGoodZTrack;   //!
   TBranch        *b_secvtxtrack_tIsUsedTrack;   //!
   TBranch        *b_secvtxtrack_tIsVeeTrack;   //!
   TBranch        *b_secvtxtrack_tIsGoodLooseTrack;   //!
   TBranch        *b_secvtxtrack_tIsPass1LooseTrack;   //!
   TBranch        *b_secvtxtrack_tIsPass2LooseTrack;   //!
   TBranch        *b_secvtxtrack_tIsGoodZLooseTrack;   //!
   TBranch        *b_secvtxtrack_tIsUsedLooseTrack;   //!
   TBranch        *b_secvtxtrack_tIsVeeLooseTrack;   //!
   TBranch        *b_secvtxtrack_tNSharedHits;   //!
   TBranch        *b_secvtxtrack_tMaxClusterLength;   //!
   TBranch        *b_secvtxtrack_tMaxClusterLengthPhi;   //!
   TBranch        *b_secvtxtrack_tMaxClusterLengthZ;   //!
   TBranch        *b_secvtxtrack_tMaxClusterLengthSas;   //!
   TBranch        *b_secvtxtrack_tNIntersections;   //!
   TBranch        *b_secvtxtrack_tNGoodLayers;   //!
   TBranch        *b_secvtxtrack_tNErrors;   //!
   TBranch        *b_secvtxtrack_tHitPattern;   //!
   TBranch        *b_secvtxtrack_tErrorLayers;   //!
   TBranch        *b_secvtxtrack_tIntegratedLayers;   //!
   TBranch        *b_secvtxtrack_tHitPatternZ;   //!
   TBranch        *b_secvtxtrack_tErrorLayersZ;   //!
   TBranch        *b_secvtxtrack_tIntegratedLayersZ;   //!
   TBranch        *b_secvtxtrack_tNMissedLayers;   //!
   TBranch        *b_secvtxtrack_tNMissedLayersZ;   //!
   TBranch        *b_secvtxtrack_tNMissedLayersISL;   //!
   TBranch        *b_secvtxtrack_tNMissedLayersZISL;   //!
   TBranch        *b_secvtxtrack_tNMissedLayersL00;   //!
   TBranch        *b_secvtxtrack_tWhyBadISLsz;   //!
   TBranch        *b_secvtxtrack_tWhyBadISLx;   //!
   TBranch        *b_secvtxtrack_tWhyBadsz;   //!
   TBranch        *b_secvtxtrack_tWhyBadz;   //!
   TBranch        *b_secvtxtrack_tWhyBadx;   //!
   TBranch        *b_secvtxtrack_tIsLepton;   //!
   TBranch        *b_secvtxtrack_tIsSvt;   //!
   TBranch        *b_secvtxtrack_tIsSuggested;   //!
   TBranch        *b_secvtxtrack_tIsRequired;   //!
   TBranch        *b_secvtxtrack_tIsSkipped;   //!
   TBranch        *b_secvtxtrack_tGenpIndex;   //!
   TBranch        *b_secvtxtrack_tCov;   //!
   TBranch        *b_secvtxtrack_is_HFdaughter;   //!
   TBranch        *b_numSecvtxTracks;   //!
   TBranch        *b_tjassoc_;   //!
   TBranch        *b_tjassoc_fUniqueID;   //!
   TBranch        *b_tjassoc_fBits;   //!
   TBranch        *b_tjassoc_jetid;   //!
   TBranch        *b_tjassoc_trkid;   //!
   TBranch        *b_tjassoc_acode;   //!
   TBranch        *b_numTJAssoc;   //!
   TBranch        *b_tvassoc_;   //!
   TBranch        *b_tvassoc_fUniqueID;   //!
   TBranch        *b_tvassoc_fBits;   //!
   TBranch        *b_tvassoc_vtxid;   //!
   TBranch        *b_tvassoc_trkid;   //!
   TBranch        *b_numTVAssoc;   //!
   TBranch        *b_jetprobtrack_;   //!
   TBranch        *b_jetprobtrack_fUniqueID;   //!
   TBranch        *b_jetprobtrack_fBits;   //!
   TBranch        *b_jetprobtrack_tId;   //!
   TBranch        *b_jetprobtrack_tPt;   //!
   TBranch        *b_jetprobtrack_tTheta;   //!
   TBranch        *b_jetprobtrack_tEta;   //!
   TBranch        *b_jetprobtrack_tPhi0;   //!
   TBranch        *b_jetprobtrack_tNSvxLayer;   //!
   TBranch        *b_jetprobtrack_tNSvxHit;   //!
   TBranch        *b_jetprobtrack_tNSvxPhiHit;   //!
   TBranch        *b_jetprobtrack_tNSvxStHit;   //!
   TBranch        *b_jetprobtrack_tNSvxZHit;   //!
   TBranch        *b_jetprobtrack_tTotNSvxRPhiHit;   //!
   TBranch        *b_jetprobtrack_tTotNGdSvxRPhiHit;   //!
   TBranch        *b_jetprobtrack_tD0;   //!
   TBranch        *b_jetprobtrack_tD0Err;   //!
   TBranch        *b_jetprobtrack_tSignD0;   //!
   TBranch        *b_jetprobtrack_tZ0;   //!
   TBranch        *b_jetprobtrack_tZ0Err;   //!
   TBranch        *b_jetprobtrack_tSignZ0;   //!
   TBranch        *b_jetprobtrack_tProbRPhi;   //!
   TBranch        *b_jetprobtrack_tProbRZ;   //!
   TBranch        *b_jetprobtrack_tProb3D;   //!
   TBranch        *b_jetprobtrack_tNCotHit;   //!
   TBranch        *b_jetprobtrack_tNCotAxHit;   //!
   TBranch        *b_jetprobtrack_tNCotStHit;   //!
   TBranch        *b_jetprobtrack_tTrackQtyRPhi;   //!
   TBranch        *b_jetprobtrack_tTrackQtyRZ;   //!
   TBranch        *b_jetprobtrack_tLongLiveFlagRPhi;   //!
   TBranch        *b_jetprobtrack_tLongLiveFlagRZ;   //!
   TBranch        *b_jetprobtrack_tIsGoodRPhi;   //!
   TBranch        *b_jetprobtrack_tIsGoodRZ;   //!
   TBranch        *b_numJetProbTracks;   //!
   TBranch        *b_jetprobTJassoc_;   //!
   TBranch        *b_jetprobTJassoc_fUniqueID;   //!
   TBranch        *b_jetprobTJassoc_fBits;   //!
   TBranch        *b_jetprobTJassoc_jetid;   //!
   TBranch        *b_jetprobTJassoc_trkid;   //!
   TBranch        *b_numJetProbTJAssoc;   //!
   // The handles of the last group. Any new group added to the record table must keep the
   // generated lists, the members and the handles in one order, since the clearing in the
   // constructor relies on the first member and the last handle enclosing the rest.
   TBranch        *b_obsp_;   //!
   TBranch        *b_obsp_fUniqueID;   //!
   TBranch        *b_obsp_fBits;   //!
   TBranch        *b_obsp_index;   //!
   TBranch        *b_obsp_vrqid;   //!
   TBranch        *b_obsp_hepglink;   //!
   TBranch        *b_obsp_dkmode;   //!
   TBranch        *b_obsp_px;   //!
   TBranch        *b_obsp_py;   //!
   TBranch        *b_obsp_pz;   //!
   TBranch        *b_obsp_m;   //!
   TBranch        *b_obsp_qcharge;   //!
   TBranch        *b_obsp_path;   //!
   TBranch        *b_obsp_motherid;   //!
   TBranch        *b_obsp_nda;   //!
   TBranch        *b_obsp_Vx;   //!
   TBranch        *b_obsp_Vy;   //!
   TBranch        *b_obsp_Vz;   //!
   TBranch        *b_obsp_Vt;   //!
   TBranch        *b_obsp_is_bdaughter;   //!
   TBranch        *b_obsp_is_cdaughter;   //!
   TBranch        *b_obsp_beauty;   //!
   TBranch        *b_obsp_charm;   //!
   TBranch        *b_obsp_jmo1;   //!
   TBranch        *b_obsp_jda1;   //!
   TBranch        *b_obsp_jda2;   //!
   // This is the handle that MEVLARK_LAST_HANDLE names, so the cleared block ends with it. A
   // pointer or number declared below it starts out undefined unless the constructor sets it.
   // Something declared between evt_ and here is set to zero bytes regardless of its type, which
   // would damage a member such as std::string.
   TBranch        *b_numObspObjs;   //!
   // END GENERATED handles

   Mevlark(TTree *tree=0);
   // The bodies of the destructor, the constructor and the methods below, apart from Loop and
   // get_pdf, are compiled where Mevlark_cxx is defined before this header is included. They are
   // ordinary functions and not inline, so one source file of a program may define that macro;
   // with two of them the linker would find each body twice. Because a destructor is declared,
   // moving a Mevlark copies it.
   ~Mevlark();
   // Always returns 1, whatever the argument is, and reads no member. It can be called before any
   // entry is loaded. A test such as Cut(i) < 0 in a loop therefore skips nothing until the body
   // is given a condition.
   Int_t    Cut(Int_t entry);
   // Takes the entry number in the whole chain, counted from 0. The result is the number of bytes
   // read, so a positive value means that the members hold the new entry. Zero covers several
   // cases: no tree, a refused entry, and an entry that does not exist. A caller who must tell
   // these apart should call LoadTree first and look at its negative codes.
   Int_t    GetEntry(Int_t entry);
   // Makes the file that holds the entry current and returns the entry's number within that file,
   // without reading event data. For two files with 100 entries each, LoadTree(130) returns 30.
   // Negative results are ROOT's codes, -5 also when there is no usable tree, or
   // kMevlarkCapacityExceeded. A loop should stop or skip on any result below 0.
   Int_t    LoadTree(Int_t entry);
   // Called by the constructor, and may be called again to move the object to another tree. If the
   // new tree is null or is not accepted, the object keeps the tree it had. The return type is
   // void, so the caller sees the outcome in fChain.
   void     Init(TTree *tree);
   void     Loop();
   void     get_pdf(Int_t index);
   // Has the name of the method that ROOT calls on TObjects when a chain changes files, but this
   // class does not derive from TObject, so ROOT does not call it. Init and LoadTree do. The
   // result is kTRUE in each case and carries no information about missing branches.
   Bool_t   Notify();
   // The default of -1 prints the entry that is already in memory, without reading. A number from
   // 0 up is read first and then printed, which replaces the contents of the members and may move
   // the chain to another file, so a call in the middle of an event loop affects what follows.
   void     Show(Int_t entry = -1);
};

// Returned by LoadTree for an entry of a file that holds more objects of a
// group than the group's capacity, or a leaf its member cannot take (ROOT's own
// codes run to -6).
const Int_t kMevlarkCapacityExceeded = -10;

// BEGIN GENERATED lists
// MEVLARK_BRANCHES(X): X(address, handle, branch name) for each entry, in record order.
#define MEVLARK_BRANCHES(X) \
   X(&evt_, b_evt_, "evt") \
   X(evt_fUniqueID, b_evt_fUniqueID, "evt.fUniqueID") \
   X(evt_fBits, b_evt_fBits, "evt.fBits") \
   X(evt_runNumber, b_evt_runNumber, "evt.runNumber") \
   X(evt_eventNumber, b_evt_eventNumber, "evt.eventNumber") \
   X(evt_runSection, b_evt_runSection, "evt.runSection") \
   X(evt_CosmicOOTLow, b_evt_CosmicOOTLow, "evt.CosmicOOTLow") \
   X(evt_bunchNum159, b_evt_bunchNum159, "evt.bunchNum159") \
   X(evt_bunchNum36, b_evt_bunchNum36, "evt.bunchNum36") \
   X(evt_gliveInstLumi, b_evt_gliveInstLumi, "evt.gliveInstLumi") \
   X(evt_gliveTotalLumi, b_evt_gliveTotalLumi, "evt.gliveTotalLumi") \
   X(evt_instLumi, b_evt_instLumi, "evt.instLumi") \
   X(evt_totalLumi, b_evt_totalLumi, "evt.totalLumi") \
   X(evt_scalerInstLumi, b_evt_scalerInstLumi, "evt.scalerInstLumi") \
   X(evt_scalerTotalLumi, b_evt_scalerTotalLumi, "evt.scalerTotalLumi") \
   X(evt_bunchInstLumi, b_evt_bunchInstLumi, "evt.bunchInstLumi") \
   X(evt_gliveBunchInstLumi, b_evt_gliveBunchInstLumi, "evt.gliveBunchInstLumi") \
   X(evt_bunchTotalInstLumi, b_evt_bunchTotalInstLumi, "evt.bunchTotalInstLumi") \
   X(evt_creationTime, b_evt_creationTime, "evt.creationTime") \
   X(&summary_, b_summary_, "summary") \
   X(summary_fUniqueID, b_summary_fUniqueID, "summary.fUniqueID") \
   X(summary_fBits, b_summary_fBits, "summary.fBits") \
   X(summary_fTopEventClass, b_summary_fTopEventClass, "summary.fTopEventClass") \
   X(summary_fnTightEle, b_summary_fnTightEle, "summary.fnTightEle") \
   X(summary_fnLooseEle, b_summary_fnLooseEle, "summary.fnLooseEle") \
   X(summary_fnTightMuo, b_summary_fnTightMuo, "summary.fnTightMuo") \
   X(summary_fnLooseMuo, b_summary_fnLooseMuo, "summary.fnLooseMuo") \
   X(summary_fnTightTau, b_summary_fnTightTau, "summary.fnTightTau") \
   X(summary_fnLooseTau, b_summary_fnLooseTau, "summary.fnLooseTau") \
   X(summary_fnTightLepton, b_summary_fnTightLepton, "summary.fnTightLepton") \
   X(summary_fnLooseLepton, b_summary_fnLooseLepton, "summary.fnLooseLepton") \
   X(summary_fnTrackLepton, b_summary_fnTrackLepton, "summary.fnTrackLepton") \
   X(summary_fnUniqueTrackLepton, b_summary_fnUniqueTrackLepton, "summary.fnUniqueTrackLepton") \
   X(summary_fnUniqueLooseLepton, b_summary_fnUniqueLooseLepton, "summary.fnUniqueLooseLepton") \
   X(summary_fnUniqueDilLepton, b_summary_fnUniqueDilLepton, "summary.fnUniqueDilLepton") \
   X(summary_fnTightJet, b_summary_fnTightJet, "summary.fnTightJet") \
   X(summary_fnLooseJet, b_summary_fnLooseJet, "summary.fnLooseJet") \
   X(summary_frawMet, b_summary_frawMet, "summary.frawMet") \
   X(summary_frawMetPhi, b_summary_frawMetPhi, "summary.frawMetPhi") \
   X(summary_fvtxMet, b_summary_fvtxMet, "summary.fvtxMet") \
   X(summary_fvtxMetPhi, b_summary_fvtxMetPhi, "summary.fvtxMetPhi") \
   X(summary_fmuoMet, b_summary_fmuoMet, "summary.fmuoMet") \
   X(summary_fmuoMetPhi, b_summary_fmuoMetPhi, "summary.fmuoMetPhi") \
   X(summary_ftlMet, b_summary_ftlMet, "summary.ftlMet") \
   X(summary_ftlMetPhi, b_summary_ftlMetPhi, "summary.ftlMetPhi") \
   X(summary_fdilMet, b_summary_fdilMet, "summary.fdilMet") \
   X(summary_fdilMetPhi, b_summary_fdilMetPhi, "summary.fdilMetPhi") \
   X(summary_ftlJetMet, b_summary_ftlJetMet, "summary.ftlJetMet") \
   X(summary_ftlJetMetPhi, b_summary_ftlJetMetPhi, "summary.ftlJetMetPhi") \
   X(summary_fdilJetMet, b_summary_fdilJetMet, "summary.fdilJetMet") \
   X(summary_fdilJetMetPhi, b_summary_fdilJetMetPhi, "summary.fdilJetMetPhi") \
   X(summary_fljJetMet, b_summary_fljJetMet, "summary.fljJetMet") \
   X(summary_fljJetMetPhi, b_summary_fljJetMetPhi, "summary.fljJetMetPhi") \
   X(summary_fhadSumEt, b_summary_fhadSumEt, "summary.fhadSumEt") \
   X(summary_fhadSumEt3, b_summary_fhadSumEt3, "summary.fhadSumEt3") \
   X(summary_fhadCentrality, b_summary_fhadCentrality, "summary.fhadCentrality") \
   X(summary_fhadAplanarity, b_summary_fhadAplanarity, "summary.fhadAplanarity") \
   X(summary_fhadSphericity, b_summary_fhadSphericity, "summary.fhadSphericity") \
   X(summary_fExUnclustered, b_summary_fExUnclustered, "summary.fExUnclustered") \
   X(summary_fEyUnclustered, b_summary_fEyUnclustered, "summary.fEyUnclustered") \
   X(summary_fprimZV, b_summary_fprimZV, "summary.fprimZV") \
   X(summary_fjetZV, b_summary_fjetZV, "summary.fjetZV") \
   X(summary_fprimZVerr, b_summary_fprimZVerr, "summary.fprimZVerr") \
   X(summary_fjetZVerr, b_summary_fjetZVerr, "summary.fjetZVerr") \
   X(summary_fdileptonHT, b_summary_fdileptonHT, "summary.fdileptonHT") \
   X(summary_flepjetsHT, b_summary_flepjetsHT, "summary.flepjetsHT") \
   X(&privertex_, b_privertex_, "privertex") \
   X(privertex_fUniqueID, b_privertex_fUniqueID, "privertex.fUniqueID") \
   X(privertex_fBits, b_privertex_fBits, "privertex.fBits") \
   X(privertex_sbm_x0, b_privertex_sbm_x0, "privertex.sbm_x0") \
   X(privertex_sbm_y0, b_privertex_sbm_y0, "privertex.sbm_y0") \
   X(privertex_sbm_slx, b_privertex_sbm_slx, "privertex.sbm_slx") \
   X(privertex_sbm_sly, b_privertex_sbm_sly, "privertex.sbm_sly") \
   X(privertex_cbm_x0, b_privertex_cbm_x0, "privertex.cbm_x0") \
   X(privertex_cbm_y0, b_privertex_cbm_y0, "privertex.cbm_y0") \
   X(privertex_cbm_slx, b_privertex_cbm_slx, "privertex.cbm_slx") \
   X(privertex_cbm_sly, b_privertex_cbm_sly, "privertex.cbm_sly") \
   X(privertex_x, b_privertex_x, "privertex.x") \
   X(privertex_y, b_privertex_y, "privertex.y") \
   X(privertex_z, b_privertex_z, "privertex.z") \
   X(privertex_covxx, b_privertex_covxx, "privertex.covxx") \
   X(privertex_covyy, b_privertex_covyy, "privertex.covyy") \
   X(privertex_covzz, b_privertex_covzz, "privertex.covzz") \
   X(privertex_covxy, b_privertex_covxy, "privertex.covxy") \
   X(privertex_covxz, b_privertex_covxz, "privertex.covxz") \
   X(privertex_covyz, b_privertex_covyz, "privertex.covyz") \
   X(privertex_mcx, b_privertex_mcx, "privertex.mcx") \
   X(privertex_mcy, b_privertex_mcy, "privertex.mcy") \
   X(privertex_mcz, b_privertex_mcz, "privertex.mcz") \
   X(privertex_SecVtxVx, b_privertex_SecVtxVx, "privertex.SecVtxVx") \
   X(privertex_SecVtxVy, b_privertex_SecVtxVy, "privertex.SecVtxVy") \
   X(privertex_SecVtxVz, b_privertex_SecVtxVz, "privertex.SecVtxVz") \
   X(privertex_SecVtxC11, b_privertex_SecVtxC11, "privertex.SecVtxC11") \
   X(privertex_SecVtxC22, b_privertex_SecVtxC22, "privertex.SecVtxC22") \
   X(privertex_SecVtxC33, b_privertex_SecVtxC33, "privertex.SecVtxC33") \
   X(privertex_SecVtxC12, b_privertex_SecVtxC12, "privertex.SecVtxC12") \
   X(privertex_SecVtxC13, b_privertex_SecVtxC13, "privertex.SecVtxC13") \
   X(privertex_SecVtxC23, b_privertex_SecVtxC23, "privertex.SecVtxC23") \
   X(privertex_nPrimeVtxTracks, b_privertex_nPrimeVtxTracks, "privertex.nPrimeVtxTracks") \
   X(privertex_primeVtxCharge, b_privertex_primeVtxCharge, "privertex.primeVtxCharge") \
   X(privertex_primeVtxChiSq, b_privertex_primeVtxChiSq, "privertex.primeVtxChiSq") \
   X(privertex_primeVtxNdof, b_privertex_primeVtxNdof, "privertex.primeVtxNdof") \
   X(&zvtxs_, b_zvtxs_, "zvtxs") \
   X(zvtxs_fUniqueID, b_zvtxs_fUniqueID, "zvtxs.fUniqueID") \
   X(zvtxs_fBits, b_zvtxs_fBits, "zvtxs.fBits") \
   X(zvtxs_z_pos, b_zvtxs_z_pos, "zvtxs.z_pos") \
   X(zvtxs_z_err, b_zvtxs_z_err, "zvtxs.z_err") \
   X(zvtxs_n_trk, b_zvtxs_n_trk, "zvtxs.n_trk") \
   X(zvtxs_sum_pt, b_zvtxs_sum_pt, "zvtxs.sum_pt") \
   X(zvtxs_quality, b_zvtxs_quality, "zvtxs.quality") \
   X(&numZVtxs, b_numZVtxs, "numZVtxs") \
   X(&hepg_, b_hepg_, "hepg") \
   X(hepg_fUniqueID, b_hepg_fUniqueID, "hepg.fUniqueID") \
   X(hepg_fBits, b_hepg_fBits, "hepg.fBits") \
   X(hepg_Ind, b_hepg_Ind, "hepg.Ind") \
   X(hepg_ID, b_hepg_ID, "hepg.ID") \
   X(hepg_IDparent, b_hepg_IDparent, "hepg.IDparent") \
   X(hepg_Stdhep, b_hepg_Stdhep, "hepg.Stdhep") \
   X(hepg_Mo1, b_hepg_Mo1, "hepg.Mo1") \
   X(hepg_Mo2, b_hepg_Mo2, "hepg.Mo2") \
   X(hepg_Da1, b_hepg_Da1, "hepg.Da1") \
   X(hepg_Da2, b_hepg_Da2, "hepg.Da2") \
   X(hepg_Charge, b_hepg_Charge, "hepg.Charge") \
   X(hepg_Px, b_hepg_Px, "hepg.Px") \
   X(hepg_Py, b_hepg_Py, "hepg.Py") \
   X(hepg_Pz, b_hepg_Pz, "hepg.Pz") \
   X(hepg_E, b_hepg_E, "hepg.E") \
   X(hepg_Mass, b_hepg_Mass, "hepg.Mass") \
   X(&numHepgObjs, b_numHepgObjs, "numHepgObjs") \
   X(&muon_, b_muon_, "muon") \
   X(muon_fUniqueID, b_muon_fUniqueID, "muon.fUniqueID") \
   X(muon_fBits, b_muon_fBits, "muon.fBits") \
   X(muon_ViewType, b_muon_ViewType, "muon.ViewType") \
   X(muon_muontype, b_muon_muontype, "muon.muontype") \
   X(muon_Fiducial, b_muon_Fiducial, "muon.Fiducial") \
   X(muon_trkLink, b_muon_trkLink, "muon.trkLink") \
   X(muon_TrkFiducial, b_muon_TrkFiducial, "muon.TrkFiducial") \
   X(muon_CmuFidD, b_muon_CmuFidD, "muon.CmuFidD") \
   X(muon_CmuFidX, b_muon_CmuFidX, "muon.CmuFidX") \
   X(muon_CmuFidZ, b_muon_CmuFidZ, "muon.CmuFidZ") \
   X(muon_CmpFidD, b_muon_CmpFidD, "muon.CmpFidD") \
   X(muon_CmpFidX, b_muon_CmpFidX, "muon.CmpFidX") \
   X(muon_CmpFidZ, b_muon_CmpFidZ, "muon.CmpFidZ") \
   X(muon_CmxFidD, b_muon_CmxFidD, "muon.CmxFidD") \
   X(muon_CmxFidX, b_muon_CmxFidX, "muon.CmxFidX") \
   X(muon_CmxFidZ, b_muon_CmxFidZ, "muon.CmxFidZ") \
   X(muon_inBluebeam, b_muon_inBluebeam, "muon.inBluebeam") \
   X(muon_inMiniskirt, b_muon_inMiniskirt, "muon.inMiniskirt") \
   X(muon_inKeystone, b_muon_inKeystone, "muon.inKeystone") \
   X(muon_En, b_muon_En, "muon.En") \
   X(muon_P, b_muon_P, "muon.P") \
   X(muon_Px, b_muon_Px, "muon.Px") \
   X(muon_Py, b_muon_Py, "muon.Py") \
   X(muon_Pz, b_muon_Pz, "muon.Pz") \
   X(muon_Pt, b_muon_Pt, "muon.Pt") \
   X(muon_Eta, b_muon_Eta, "muon.Eta") \
   X(muon_Phi0, b_muon_Phi0, "muon.Phi0") \
   X(muon_Z0, b_muon_Z0, "muon.Z0") \
   X(muon_Charge, b_muon_Charge, "muon.Charge") \
   X(muon_D0, b_muon_D0, "muon.D0") \
   X(muon_PtCorr, b_muon_PtCorr, "muon.PtCorr") \
   X(muon_PxCorr, b_muon_PxCorr, "muon.PxCorr") \
   X(muon_PyCorr, b_muon_PyCorr, "muon.PyCorr") \
   X(muon_PzCorr, b_muon_PzCorr, "muon.PzCorr") \
   X(muon_PCorr, b_muon_PCorr, "muon.PCorr") \
   X(muon_BCP, b_muon_BCP, "muon.BCP") \
   X(muon_BCPx, b_muon_BCPx, "muon.BCPx") \
   X(muon_BCPy, b_muon_BCPy, "muon.BCPy") \
   X(muon_BCPz, b_muon_BCPz, "muon.BCPz") \
   X(muon_BCPt, b_muon_BCPt, "muon.BCPt") \
   X(muon_BCEta, b_muon_BCEta, "muon.BCEta") \
   X(muon_BCPhi0, b_muon_BCPhi0, "muon.BCPhi0") \
   X(muon_BCZ0, b_muon_BCZ0, "muon.BCZ0") \
   X(muon_BCCharge, b_muon_BCCharge, "muon.BCCharge") \
   X(muon_RawP, b_muon_RawP, "muon.RawP") \
   X(muon_RawPx, b_muon_RawPx, "muon.RawPx") \
   X(muon_RawPy, b_muon_RawPy, "muon.RawPy") \
   X(muon_RawPz, b_muon_RawPz, "muon.RawPz") \
   X(muon_RawPt, b_muon_RawPt, "muon.RawPt") \
   X(muon_RawEta, b_muon_RawEta, "muon.RawEta") \
   X(muon_RawPhi0, b_muon_RawPhi0, "muon.RawPhi0") \
   X(muon_RawZ0, b_muon_RawZ0, "muon.RawZ0") \
   X(muon_RawCharge, b_muon_RawCharge, "muon.RawCharge") \
   X(muon_TrkSiHits, b_muon_TrkSiHits, "muon.TrkSiHits") \
   X(muon_TrkAxHits, b_muon_TrkAxHits, "muon.TrkAxHits") \
   X(muon_TrkStHits, b_muon_TrkStHits, "muon.TrkStHits") \
   X(muon_TrkAxSeg, b_muon_TrkAxSeg, "muon.TrkAxSeg") \
   X(muon_TrkStSeg, b_muon_TrkStSeg, "muon.TrkStSeg") \
   X(muon_TrkRedChi2CT, b_muon_TrkRedChi2CT, "muon.TrkRedChi2CT") \
   X(muon_TrkID, b_muon_TrkID, "muon.TrkID") \
   X(muon_TrkIDOrig, b_muon_TrkIDOrig, "muon.TrkIDOrig") \
   X(muon_HadEnergy, b_muon_HadEnergy, "muon.HadEnergy") \
   X(muon_EmEnergy, b_muon_EmEnergy, "muon.EmEnergy") \
   X(muon_EventZVertex, b_muon_EventZVertex, "muon.EventZVertex") \
   X(muon_DeltaZVertex, b_muon_DeltaZVertex, "muon.DeltaZVertex") \
   X(muon_Isol, b_muon_Isol, "muon.Isol") \
   X(muon_EmIsol4, b_muon_EmIsol4, "muon.EmIsol4") \
   X(muon_HadIsol4, b_muon_HadIsol4, "muon.HadIsol4") \
   X(muon_TotalIsol4, b_muon_TotalIsol4, "muon.TotalIsol4") \
   X(muon_EmIsol7, b_muon_EmIsol7, "muon.EmIsol7") \
   X(muon_HadIsol7, b_muon_HadIsol7, "muon.HadIsol7") \
   X(muon_TotalIsol7, b_muon_TotalIsol7, "muon.TotalIsol7") \
   X(muon_TrkIsol, b_muon_TrkIsol, "muon.TrkIsol") \
   X(muon_CmuDx, b_muon_CmuDx, "muon.CmuDx") \
   X(muon_CmuDz, b_muon_CmuDz, "muon.CmuDz") \
   X(muon_CmuDphi, b_muon_CmuDphi, "muon.CmuDphi") \
   X(muon_CmpDx, b_muon_CmpDx, "muon.CmpDx") \
   X(muon_CmpDphi, b_muon_CmpDphi, "muon.CmpDphi") \
   X(muon_CmxDx, b_muon_CmxDx, "muon.CmxDx") \
   X(muon_CmxDz, b_muon_CmxDz, "muon.CmxDz") \
   X(muon_CmxDphi, b_muon_CmxDphi, "muon.CmxDphi") \
   X(muon_BmuDx, b_muon_BmuDx, "muon.BmuDx") \
   X(muon_Dx, b_muon_Dx, "muon.Dx[4]") \
   X(muon_Wedge, b_muon_Wedge, "muon.Wedge[4]") \
   X(muon_Side, b_muon_Side, "muon.Side[4]") \
   X(muon_NumAssHits, b_muon_NumAssHits, "muon.NumAssHits[4]") \
   X(muon_CheckEn, b_muon_CheckEn, "muon.CheckEn") \
   X(muon_CheckPx, b_muon_CheckPx, "muon.CheckPx") \
   X(muon_CheckPy, b_muon_CheckPy, "muon.CheckPy") \
   X(muon_CheckPz, b_muon_CheckPz, "muon.CheckPz") \
   X(muon_CheckZ0, b_muon_CheckZ0, "muon.CheckZ0") \
   X(muon_CheckZ0Err, b_muon_CheckZ0Err, "muon.CheckZ0Err") \
   X(muon_CheckD0, b_muon_CheckD0, "muon.CheckD0") \
   X(muon_CheckTrkId, b_muon_CheckTrkId, "muon.CheckTrkId") \
   X(muon_CutCode, b_muon_CutCode, "muon.CutCode") \
   X(muon_OrvelLLK, b_muon_OrvelLLK, "muon.OrvelLLK") \
   X(muon_goodForCMXTrig, b_muon_goodForCMXTrig, "muon.goodForCMXTrig") \
   X(muon_Dz, b_muon_Dz, "muon.Dz[4]") \
   X(muon_Dphi, b_muon_Dphi, "muon.Dphi[4]") \
   X(muon_Dtheta, b_muon_Dtheta, "muon.Dtheta[4]") \
   X(muon_ChiSqX, b_muon_ChiSqX, "muon.ChiSqX[4]") \
   X(muon_ChiSqZ, b_muon_ChiSqZ, "muon.ChiSqZ[4]") \
   X(muon_ChiSqXPos, b_muon_ChiSqXPos, "muon.ChiSqXPos[4]") \
   X(muon_ChiSqZPos, b_muon_ChiSqZPos, "muon.ChiSqZPos[4]") \
   X(muon_NumCntrHits, b_muon_NumCntrHits, "muon.NumCntrHits[4]") \
   X(muon_HitPatt, b_muon_HitPatt, "muon.HitPatt[4]") \
   X(muon_NumChamberHits, b_muon_NumChamberHits, "muon.NumChamberHits[4]") \
   X(muon_PosX, b_muon_PosX, "muon.PosX[4]") \
   X(muon_PosY, b_muon_PosY, "muon.PosY[4]") \
   X(muon_PosZ, b_muon_PosZ, "muon.PosZ[4]") \
   X(muon_DirX, b_muon_DirX, "muon.DirX[4]") \
   X(muon_DirY, b_muon_DirY, "muon.DirY[4]") \
   X(muon_DirZ, b_muon_DirZ, "muon.DirZ[4]") \
   X(muon_TrkPosX, b_muon_TrkPosX, "muon.TrkPosX[4]") \
   X(muon_TrkPosY, b_muon_TrkPosY, "muon.TrkPosY[4]") \
   X(muon_TrkPosZ, b_muon_TrkPosZ, "muon.TrkPosZ[4]") \
   X(muon_TrkDirX, b_muon_TrkDirX, "muon.TrkDirX[4]") \
   X(muon_TrkDirY, b_muon_TrkDirY, "muon.TrkDirY[4]") \
   X(muon_TrkDirZ, b_muon_TrkDirZ, "muon.TrkDirZ[4]") \
   X(&numMuObjs, b_numMuObjs, "numMuObjs") \
   X(muoViewDescr1, b_muoViewDescr1, "muoViewDescr1") \
   X(muoViewDescr2, b_muoViewDescr2, "muoViewDescr2") \
   X(muoViewDescr3, b_muoViewDescr3, "muoViewDescr3") \
   X(muoViewDescr4, b_muoViewDescr4, "muoViewDescr4") \
   X(muoViewDescr5, b_muoViewDescr5, "muoViewDescr5") \
   X(&sltmu_, b_sltmu_, "sltmu") \
   X(sltmu_fUniqueID, b_sltmu_fUniqueID, "sltmu.fUniqueID") \
   X(sltmu_fBits, b_sltmu_fBits, "sltmu.fBits") \
   X(sltmu_jetid, b_sltmu_jetid, "sltmu.jetid") \
   X(sltmu_trkid, b_sltmu_trkid, "sltmu.trkid") \
   X(sltmu_muid, b_sltmu_muid, "sltmu.muid") \
   X(sltmu_jetCollType, b_sltmu_jetCollType, "sltmu.jetCollType") \
   X(sltmu_dRclstJet, b_sltmu_dRclstJet, "sltmu.dRclstJet") \
   X(sltmu_ptRel, b_sltmu_ptRel, "sltmu.ptRel") \
   X(sltmu_sumPt06, b_sltmu_sumPt06, "sltmu.sumPt06") \
   X(sltmu_nTrkJet06, b_sltmu_nTrkJet06, "sltmu.nTrkJet06") \
   X(sltmu_sumPt06C1, b_sltmu_sumPt06C1, "sltmu.sumPt06C1") \
   X(sltmu_nTrkJet06C1, b_sltmu_nTrkJet06C1, "sltmu.nTrkJet06C1") \
   X(sltmu_sumPt06C2, b_sltmu_sumPt06C2, "sltmu.sumPt06C2") \
   X(sltmu_nTrkJet06C2, b_sltmu_nTrkJet06C2, "sltmu.nTrkJet06C2") \
   X(sltmu_sumPt04, b_sltmu_sumPt04, "sltmu.sumPt04") \
   X(sltmu_nTrkJet04, b_sltmu_nTrkJet04, "sltmu.nTrkJet04") \
   X(sltmu_sumPt04C1, b_sltmu_sumPt04C1, "sltmu.sumPt04C1") \
   X(sltmu_nTrkJet04C1, b_sltmu_nTrkJet04C1, "sltmu.nTrkJet04C1") \
   X(sltmu_sumPt04C2, b_sltmu_sumPt04C2, "sltmu.sumPt04C2") \
   X(sltmu_nTrkJet04C2, b_sltmu_nTrkJet04C2, "sltmu.nTrkJet04C2") \
   X(sltmu_sumPt02, b_sltmu_sumPt02, "sltmu.sumPt02") \
   X(sltmu_nTrkJet02, b_sltmu_nTrkJet02, "sltmu.nTrkJet02") \
   X(sltmu_sumPt02C1, b_sltmu_sumPt02C1, "sltmu.sumPt02C1") \
   X(sltmu_nTrkJet02C1, b_sltmu_nTrkJet02C1, "sltmu.nTrkJet02C1") \
   X(sltmu_sumPt02C2, b_sltmu_sumPt02C2, "sltmu.sumPt02C2") \
   X(sltmu_nTrkJet02C2, b_sltmu_nTrkJet02C2, "sltmu.nTrkJet02C2") \
   X(sltmu_emE, b_sltmu_emE, "sltmu.emE") \
   X(sltmu_hadE, b_sltmu_hadE, "sltmu.hadE") \
   X(sltmu_neightborEmE, b_sltmu_neightborEmE, "sltmu.neightborEmE") \
   X(sltmu_neightborHadE, b_sltmu_neightborHadE, "sltmu.neightborHadE") \
   X(sltmu_coneR4Et, b_sltmu_coneR4Et, "sltmu.coneR4Et") \
   X(sltmu_fiducial, b_sltmu_fiducial, "sltmu.fiducial") \
   X(sltmu_cmuFidSig, b_sltmu_cmuFidSig, "sltmu.cmuFidSig") \
   X(sltmu_cmpFidSig, b_sltmu_cmpFidSig, "sltmu.cmpFidSig") \
   X(sltmu_cmxFidSig, b_sltmu_cmxFidSig, "sltmu.cmxFidSig") \
   X(sltmu_fiducialSig, b_sltmu_fiducialSig, "sltmu.fiducialSig") \
   X(sltmu_isTaggable, b_sltmu_isTaggable, "sltmu.isTaggable") \
   X(sltmu_isTagged, b_sltmu_isTagged, "sltmu.isTagged") \
   X(sltmu_nUsedVar, b_sltmu_nUsedVar, "sltmu.nUsedVar") \
   X(sltmu_usedVar, b_sltmu_usedVar, "sltmu.usedVar") \
   X(sltmu_likelihood, b_sltmu_likelihood, "sltmu.likelihood") \
   X(sltmu_pullCmuDx, b_sltmu_pullCmuDx, "sltmu.pullCmuDx") \
   X(sltmu_pullCmuDz, b_sltmu_pullCmuDz, "sltmu.pullCmuDz") \
   X(sltmu_pullCmuDphi, b_sltmu_pullCmuDphi, "sltmu.pullCmuDphi") \
   X(sltmu_pullCmuHits, b_sltmu_pullCmuHits, "sltmu.pullCmuHits") \
   X(sltmu_pullCmuChi2X, b_sltmu_pullCmuChi2X, "sltmu.pullCmuChi2X") \
   X(sltmu_pullCmuChi2Z, b_sltmu_pullCmuChi2Z, "sltmu.pullCmuChi2Z") \
   X(sltmu_pullCmpDx, b_sltmu_pullCmpDx, "sltmu.pullCmpDx") \
   X(sltmu_pullCmpDphi, b_sltmu_pullCmpDphi, "sltmu.pullCmpDphi") \
   X(sltmu_pullCmpChi2X, b_sltmu_pullCmpChi2X, "sltmu.pullCmpChi2X") \
   X(sltmu_pullCmxDx, b_sltmu_pullCmxDx, "sltmu.pullCmxDx") \
   X(sltmu_pullCmxDz, b_sltmu_pullCmxDz, "sltmu.pullCmxDz") \
   X(sltmu_pullCmxDphi, b_sltmu_pullCmxDphi, "sltmu.pullCmxDphi") \
   X(sltmu_pullCmxChi2X, b_sltmu_pullCmxChi2X, "sltmu.pullCmxChi2X") \
   X(sltmu_pullCmxChi2Z, b_sltmu_pullCmxChi2Z, "sltmu.pullCmxChi2Z") \
   X(sltmu_phiCot, b_sltmu_phiCot, "sltmu.phiCot") \
   X(sltmu_etaCot, b_sltmu_etaCot, "sltmu.etaCot") \
   X(sltmu_radLengths, b_sltmu_radLengths, "sltmu.radLengths[4]") \
   X(sltmu_absLengths, b_sltmu_absLengths, "sltmu.absLengths[4]") \
   X(sltmu_eLoss, b_sltmu_eLoss, "sltmu.eLoss[4]") \
   X(sltmu_extPosX, b_sltmu_extPosX, "sltmu.extPosX[4]") \
   X(sltmu_extPosY, b_sltmu_extPosY, "sltmu.extPosY[4]") \
   X(sltmu_extPosZ, b_sltmu_extPosZ, "sltmu.extPosZ[4]") \
   X(sltmu_extDirX, b_sltmu_extDirX, "sltmu.extDirX[4]") \
   X(sltmu_extDirY, b_sltmu_extDirY, "sltmu.extDirY[4]") \
   X(sltmu_extDirZ, b_sltmu_extDirZ, "sltmu.extDirZ[4]") \
   X(sltmu_dist, b_sltmu_dist, "sltmu.dist[4]") \
   X(&numSltMuObjs, b_numSltMuObjs, "numSltMuObjs") \
   X(&cosmic_, b_cosmic_, "cosmic") \
   X(cosmic_fUniqueID, b_cosmic_fUniqueID, "cosmic.fUniqueID") \
   X(cosmic_fBits, b_cosmic_fBits, "cosmic.fBits") \
   X(cosmic_cosmicBit, b_cosmic_cosmicBit, "cosmic.cosmicBit") \
   X(cosmic_hasCosmicRay, b_cosmic_hasCosmicRay, "cosmic.hasCosmicRay") \
   X(cosmic_hasFewTracks, b_cosmic_hasFewTracks, "cosmic.hasFewTracks") \
   X(cosmic_hasLargeD0, b_cosmic_hasLargeD0, "cosmic.hasLargeD0") \
   X(cosmic_hasLargeZ0, b_cosmic_hasLargeZ0, "cosmic.hasLargeZ0") \
   X(cosmic_hasAcolTrack, b_cosmic_hasAcolTrack, "cosmic.hasAcolTrack") \
   X(cosmic_hasOOTEnergy, b_cosmic_hasOOTEnergy, "cosmic.hasOOTEnergy") \
   X(cosmic_hasOOTScintillators, b_cosmic_hasOOTScintillators, "cosmic.hasOOTScintillators") \
   X(cosmic_hasNoVertex, b_cosmic_hasNoVertex, "cosmic.hasNoVertex") \
   X(cosmic_hasLargeDz, b_cosmic_hasLargeDz, "cosmic.hasLargeDz") \
   X(cosmic_hasLargeDPhiMuStub, b_cosmic_hasLargeDPhiMuStub, "cosmic.hasLargeDPhiMuStub") \
   X(cosmic_isMuonNothing, b_cosmic_isMuonNothing, "cosmic.isMuonNothing") \
   X(cosmic_isMuonStub, b_cosmic_isMuonStub, "cosmic.isMuonStub") \
   X(cosmic_isMuonTrack, b_cosmic_isMuonTrack, "cosmic.isMuonTrack") \
   X(cosmic_isMuonMuon, b_cosmic_isMuonMuon, "cosmic.isMuonMuon") \
   X(cosmic_hasOOTTof, b_cosmic_hasOOTTof, "cosmic.hasOOTTof") \
   X(cosmic_hasNotOutgoingPair, b_cosmic_hasNotOutgoingPair, "cosmic.hasNotOutgoingPair") \
   X(cosmic_hasLowEmFrac, b_cosmic_hasLowEmFrac, "cosmic.hasLowEmFrac") \
   X(cosmic_hasLowQFrac, b_cosmic_hasLowQFrac, "cosmic.hasLowQFrac") \
   X(cosmic_hasOOTCaloE, b_cosmic_hasOOTCaloE, "cosmic.hasOOTCaloE") \
   X(cosmic_nLegs, b_cosmic_nLegs, "cosmic.nLegs") \
   X(cosmic_deltaTdc, b_cosmic_deltaTdc, "cosmic.deltaTdc") \
   X(cosmic_deltaTof, b_cosmic_deltaTof, "cosmic.deltaTof") \
   X(cosmic_dPhiMuStub, b_cosmic_dPhiMuStub, "cosmic.dPhiMuStub") \
   X(cosmic_acollinearity, b_cosmic_acollinearity, "cosmic.acollinearity") \
   X(cosmic_d0Rho, b_cosmic_d0Rho, "cosmic.d0Rho") \
   X(cosmic_d0Beta, b_cosmic_d0Beta, "cosmic.d0Beta") \
   X(cosmic_dPhi, b_cosmic_dPhi, "cosmic.dPhi") \
   X(cosmic_sumEta, b_cosmic_sumEta, "cosmic.sumEta") \
   X(cosmic_seedZ, b_cosmic_seedZ, "cosmic.seedZ") \
   X(cosmic_seedZErr, b_cosmic_seedZErr, "cosmic.seedZErr") \
   X(cosmic_nTrkZVtx, b_cosmic_nTrkZVtx, "cosmic.nTrkZVtx") \
   X(cosmic_meanZVtx, b_cosmic_meanZVtx, "cosmic.meanZVtx") \
   X(cosmic_meanZVtxErr, b_cosmic_meanZVtxErr, "cosmic.meanZVtxErr") \
   X(cosmic_muoLnk, b_cosmic_muoLnk, "cosmic.muoLnk[2]") \
   X(cosmic_trkLnk, b_cosmic_trkLnk, "cosmic.trkLnk[2]") \
   X(cosmic_trackId, b_cosmic_trackId, "cosmic.trackId[2]") \
   X(cosmic_pt, b_cosmic_pt, "cosmic.pt[2]") \
   X(cosmic_crv, b_cosmic_crv, "cosmic.crv[2]") \
   X(cosmic_cot, b_cosmic_cot, "cosmic.cot[2]") \
   X(cosmic_phi, b_cosmic_phi, "cosmic.phi[2]") \
   X(cosmic_eta, b_cosmic_eta, "cosmic.eta[2]") \
   X(cosmic_z0, b_cosmic_z0, "cosmic.z0[2]") \
   X(cosmic_d0, b_cosmic_d0, "cosmic.d0[2]") \
   X(cosmic_d0C, b_cosmic_d0C, "cosmic.d0C[2]") \
   X(cosmic_charge, b_cosmic_charge, "cosmic.charge[2]") \
   X(cosmic_algo, b_cosmic_algo, "cosmic.algo[2]") \
   X(cosmic_deltaT0, b_cosmic_deltaT0, "cosmic.deltaT0[2]") \
   X(cosmic_errorDeltaT0, b_cosmic_errorDeltaT0, "cosmic.errorDeltaT0[2]") \
   X(cosmic_deltaBetaInv, b_cosmic_deltaBetaInv, "cosmic.deltaBetaInv[2]") \
   X(cosmic_errorDeltaBetaInv, b_cosmic_errorDeltaBetaInv, "cosmic.errorDeltaBetaInv[2]") \
   X(cosmic_fitT0, b_cosmic_fitT0, "cosmic.fitT0[2][2]") \
   X(cosmic_fitdT0, b_cosmic_fitdT0, "cosmic.fitdT0[2][2]") \
   X(cosmic_fitCrdT0, b_cosmic_fitCrdT0, "cosmic.fitCrdT0[2][2]") \
   X(cosmic_fitChi2, b_cosmic_fitChi2, "cosmic.fitChi2[2][2]") \
   X(cosmic_fitdChi2, b_cosmic_fitdChi2, "cosmic.fitdChi2[2][2]") \
   X(cosmic_fitDir, b_cosmic_fitDir, "cosmic.fitDir[2][2]") \
   X(cosmic_fitNCOTH, b_cosmic_fitNCOTH, "cosmic.fitNCOTH[2][2]") \
   X(cosmic_fitNCOTHExp, b_cosmic_fitNCOTHExp, "cosmic.fitNCOTHExp[2][2]") \
   X(cosmic_emE, b_cosmic_emE, "cosmic.emE[2]") \
   X(cosmic_hadE, b_cosmic_hadE, "cosmic.hadE[2]") \
   X(cosmic_hadTDC, b_cosmic_hadTDC, "cosmic.hadTDC[2]") \
   X(cosmic_ngbrEmE, b_cosmic_ngbrEmE, "cosmic.ngbrEmE[2]") \
   X(cosmic_ngbrHadE, b_cosmic_ngbrHadE, "cosmic.ngbrHadE[2]") \
   X(cosmic_ngbrHadTDC, b_cosmic_ngbrHadTDC, "cosmic.ngbrHadTDC[2]") \
   X(cosmic_stubPhi, b_cosmic_stubPhi, "cosmic.stubPhi[2]") \
   X(cosmic_tof, b_cosmic_tof, "cosmic.tof[2]") \
   X(cosmic_tofMethod, b_cosmic_tofMethod, "cosmic.tofMethod[2]") \
   X(cosmic_csp, b_cosmic_csp, "cosmic.csp[2]") \
   X(cosmic_csx, b_cosmic_csx, "cosmic.csx[2]") \
   X(cosmic_validLeg, b_cosmic_validLeg, "cosmic.validLeg[2]") \
   X(cosmic_validTrack, b_cosmic_validTrack, "cosmic.validTrack[2]") \
   X(cosmic_validStub, b_cosmic_validStub, "cosmic.validStub[2]") \
   X(cosmic_validEnergy, b_cosmic_validEnergy, "cosmic.validEnergy[2]") \
   X(cosmic_validHadTdc, b_cosmic_validHadTdc, "cosmic.validHadTdc[2]") \
   X(cosmic_validTof, b_cosmic_validTof, "cosmic.validTof[2]") \
   X(cosmic_validCsp, b_cosmic_validCsp, "cosmic.validCsp[2]") \
   X(cosmic_validCsx, b_cosmic_validCsx, "cosmic.validCsx[2]") \
   X(cosmic_trackLessMuon, b_cosmic_trackLessMuon, "cosmic.trackLessMuon[2]") \
   X(cosmic_stubLessMuon, b_cosmic_stubLessMuon, "cosmic.stubLessMuon[2]") \
   X(&electron_, b_electron_, "electron") \
   X(electron_fUniqueID, b_electron_fUniqueID, "electron.fUniqueID") \
   X(electron_fBits, b_electron_fBits, "electron.fBits") \
   X(electron_CollType, b_electron_CollType, "electron.CollType") \
   X(electron_Region, b_electron_Region, "electron.Region") \
   X(electron_Conversion, b_electron_Conversion, "electron.Conversion") \
   X(electron_trkLink, b_electron_trkLink, "electron.trkLink") \
   X(electron_phxTrkLink, b_electron_phxTrkLink, "electron.phxTrkLink") \
   X(electron_En, b_electron_En, "electron.En") \
   X(electron_RawEn, b_electron_RawEn, "electron.RawEn") \
   X(electron_CluEn, b_electron_CluEn, "electron.CluEn") \
   X(electron_Px, b_electron_Px, "electron.Px") \
   X(electron_RawPx, b_electron_RawPx, "electron.RawPx") \
   X(electron_CluPx, b_electron_CluPx, "electron.CluPx") \
   X(electron_Py, b_electron_Py, "electron.Py") \
   X(electron_RawPy, b_electron_RawPy, "electron.RawPy") \
   X(electron_CluPy, b_electron_CluPy, "electron.CluPy") \
   X(electron_Pz, b_electron_Pz, "electron.Pz") \
   X(electron_RawPz, b_electron_RawPz, "electron.RawPz") \
   X(electron_CluPz, b_electron_CluPz, "electron.CluPz") \
   X(electron_Et, b_electron_Et, "electron.Et") \
   X(electron_RawEt, b_electron_RawEt, "electron.RawEt") \
   X(electron_CluEt, b_electron_CluEt, "electron.CluEt") \
   X(electron_Phi, b_electron_Phi, "electron.Phi") \
   X(electron_RawPhi, b_electron_RawPhi, "electron.RawPhi") \
   X(electron_CluPhi, b_electron_CluPhi, "electron.CluPhi") \
   X(electron_Eta, b_electron_Eta, "electron.Eta") \
   X(electron_RawEta, b_electron_RawEta, "electron.RawEta") \
   X(electron_CluEta, b_electron_CluEta, "electron.CluEta") \
   X(electron_Clu_totEt_jetZ, b_electron_Clu_totEt_jetZ, "electron.Clu_totEt_jetZ") \
   X(electron_Clu_phi_jetZ, b_electron_Clu_phi_jetZ, "electron.Clu_phi_jetZ") \
   X(electron_TrkSiHits, b_electron_TrkSiHits, "electron.TrkSiHits") \
   X(electron_TrkAxHits, b_electron_TrkAxHits, "electron.TrkAxHits") \
   X(electron_TrkStHits, b_electron_TrkStHits, "electron.TrkStHits") \
   X(electron_TrkAxSeg, b_electron_TrkAxSeg, "electron.TrkAxSeg") \
   X(electron_TrkStSeg, b_electron_TrkStSeg, "electron.TrkStSeg") \
   X(electron_TrkP, b_electron_TrkP, "electron.TrkP") \
   X(electron_BCP, b_electron_BCP, "electron.BCP") \
   X(electron_RawTrkP, b_electron_RawTrkP, "electron.RawTrkP") \
   X(electron_TrkPx, b_electron_TrkPx, "electron.TrkPx") \
   X(electron_BCPx, b_electron_BCPx, "electron.BCPx") \
   X(electron_RawTrkPx, b_electron_RawTrkPx, "electron.RawTrkPx") \
   X(electron_TrkPy, b_electron_TrkPy, "electron.TrkPy") \
   X(electron_BCPy, b_electron_BCPy, "electron.BCPy") \
   X(electron_RawTrkPy, b_electron_RawTrkPy, "electron.RawTrkPy") \
   X(electron_TrkPz, b_electron_TrkPz, "electron.TrkPz") \
   X(electron_BCPz, b_electron_BCPz, "electron.BCPz") \
   X(electron_RawTrkPz, b_electron_RawTrkPz, "electron.RawTrkPz") \
   X(electron_TrkPt, b_electron_TrkPt, "electron.TrkPt") \
   X(electron_BCPt, b_electron_BCPt, "electron.BCPt") \
   X(electron_RawTrkPt, b_electron_RawTrkPt, "electron.RawTrkPt") \
   X(electron_TrkEta, b_electron_TrkEta, "electron.TrkEta") \
   X(electron_BCEta, b_electron_BCEta, "electron.BCEta") \
   X(electron_RawTrkEta, b_electron_RawTrkEta, "electron.RawTrkEta") \
   X(electron_TrkPhi0, b_electron_TrkPhi0, "electron.TrkPhi0") \
   X(electron_BCPhi0, b_electron_BCPhi0, "electron.BCPhi0") \
   X(electron_RawTrkPhi0, b_electron_RawTrkPhi0, "electron.RawTrkPhi0") \
   X(electron_TrkZ0, b_electron_TrkZ0, "electron.TrkZ0") \
   X(electron_BCZ0, b_electron_BCZ0, "electron.BCZ0") \
   X(electron_RawTrkZ0, b_electron_RawTrkZ0, "electron.RawTrkZ0") \
   X(electron_Charge, b_electron_Charge, "electron.Charge") \
   X(electron_BCCharge, b_electron_BCCharge, "electron.BCCharge") \
   X(electron_RawTrkCharge, b_electron_RawTrkCharge, "electron.RawTrkCharge") \
   X(electron_TrkD0, b_electron_TrkD0, "electron.TrkD0") \
   X(electron_TrkID, b_electron_TrkID, "electron.TrkID") \
   X(electron_TrkIDOrig, b_electron_TrkIDOrig, "electron.TrkIDOrig") \
   X(electron_Fiducial, b_electron_Fiducial, "electron.Fiducial") \
   X(electron_TrkFiducial, b_electron_TrkFiducial, "electron.TrkFiducial") \
   X(electron_EtaDet, b_electron_EtaDet, "electron.EtaDet") \
   X(electron_EtaEvent, b_electron_EtaEvent, "electron.EtaEvent") \
   X(electron_HadEt, b_electron_HadEt, "electron.HadEt") \
   X(electron_TotalEt, b_electron_TotalEt, "electron.TotalEt") \
   X(electron_Hadem, b_electron_Hadem, "electron.Hadem") \
   X(electron_EmEt, b_electron_EmEt, "electron.EmEt") \
   X(electron_HadEn, b_electron_HadEn, "electron.HadEn") \
   X(electron_TotalEn, b_electron_TotalEn, "electron.TotalEn") \
   X(electron_TotalIsol4, b_electron_TotalIsol4, "electron.TotalIsol4") \
   X(electron_TotalIsol7, b_electron_TotalIsol7, "electron.TotalIsol7") \
   X(electron_EmIsol4, b_electron_EmIsol4, "electron.EmIsol4") \
   X(electron_EmIsol7, b_electron_EmIsol7, "electron.EmIsol7") \
   X(electron_HadIsol4, b_electron_HadIsol4, "electron.HadIsol4") \
   X(electron_HadIsol7, b_electron_HadIsol7, "electron.HadIsol7") \
   X(electron_PprEn, b_electron_PprEn, "electron.PprEn") \
   X(electron_Pem3x3FitTow, b_electron_Pem3x3FitTow, "electron.Pem3x3FitTow") \
   X(electron_Pem3x3DetEta, b_electron_Pem3x3DetEta, "electron.Pem3x3DetEta") \
   X(electron_Pem3x3Phi, b_electron_Pem3x3Phi, "electron.Pem3x3Phi") \
   X(electron_Pem3x3FitEn, b_electron_Pem3x3FitEn, "electron.Pem3x3FitEn") \
   X(electron_Pem3x3Chisq, b_electron_Pem3x3Chisq, "electron.Pem3x3Chisq") \
   X(electron_NumPes2d, b_electron_NumPes2d, "electron.NumPes2d") \
   X(electron_Pes2dEta, b_electron_Pes2dEta, "electron.Pes2dEta") \
   X(electron_Pes2dPhi, b_electron_Pes2dPhi, "electron.Pes2dPhi") \
   X(electron_Pes2dX, b_electron_Pes2dX, "electron.Pes2dX") \
   X(electron_Pes2dY, b_electron_Pes2dY, "electron.Pes2dY") \
   X(electron_Pes2d5by9U, b_electron_Pes2d5by9U, "electron.Pes2d5by9U") \
   X(electron_Pes2d5by9V, b_electron_Pes2d5by9V, "electron.Pes2d5by9V") \
   X(electron_Pes2dEn, b_electron_Pes2dEn, "electron.Pes2dEn") \
   X(electron_ClosestPes2d5by9U, b_electron_ClosestPes2d5by9U, "electron.ClosestPes2d5by9U") \
   X(electron_ClosestPes2d5by9V, b_electron_ClosestPes2d5by9V, "electron.ClosestPes2d5by9V") \
   X(electron_ClosestPes2dEn, b_electron_ClosestPes2dEn, "electron.ClosestPes2dEn") \
   X(electron_LshrTrk, b_electron_LshrTrk, "electron.LshrTrk") \
   X(electron_Lshr3, b_electron_Lshr3, "electron.Lshr3") \
   X(electron_Lshr2, b_electron_Lshr2, "electron.Lshr2") \
   X(electron_Isol, b_electron_Isol, "electron.Isol") \
   X(electron_LeakE, b_electron_LeakE, "electron.LeakE") \
   X(electron_EP, b_electron_EP, "electron.EP") \
   X(electron_EventZVertex, b_electron_EventZVertex, "electron.EventZVertex") \
   X(electron_DeltaZVertex, b_electron_DeltaZVertex, "electron.DeltaZVertex") \
   X(electron_TrkCESx, b_electron_TrkCESx, "electron.TrkCESx") \
   X(electron_BestCESx, b_electron_BestCESx, "electron.BestCESx") \
   X(electron_DeltaX, b_electron_DeltaX, "electron.DeltaX") \
   X(electron_TrkCESz, b_electron_TrkCESz, "electron.TrkCESz") \
   X(electron_BestCESz, b_electron_BestCESz, "electron.BestCESz") \
   X(electron_DeltaZ, b_electron_DeltaZ, "electron.DeltaZ") \
   X(electron_StripChi2, b_electron_StripChi2, "electron.StripChi2") \
   X(electron_WireChi2, b_electron_WireChi2, "electron.WireChi2") \
   X(electron_TrkIsol, b_electron_TrkIsol, "electron.TrkIsol") \
   X(electron_Towers, b_electron_Towers, "electron.Towers") \
   X(electron_Tracks, b_electron_Tracks, "electron.Tracks") \
   X(electron_SeedEta, b_electron_SeedEta, "electron.SeedEta") \
   X(electron_SeedPhi, b_electron_SeedPhi, "electron.SeedPhi") \
   X(electron_SeedEn, b_electron_SeedEn, "electron.SeedEn") \
   X(electron_SeedEt, b_electron_SeedEt, "electron.SeedEt") \
   X(electron_PhoZV, b_electron_PhoZV, "electron.PhoZV") \
   X(electron_PhoRawEn, b_electron_PhoRawEn, "electron.PhoRawEn") \
   X(electron_PhoRawEt, b_electron_PhoRawEt, "electron.PhoRawEt") \
   X(electron_PhoEt, b_electron_PhoEt, "electron.PhoEt") \
   X(electron_PhoPhi, b_electron_PhoPhi, "electron.PhoPhi") \
   X(electron_PhoEta, b_electron_PhoEta, "electron.PhoEta") \
   X(electron_PhoCESx, b_electron_PhoCESx, "electron.PhoCESx") \
   X(electron_PhoCESz, b_electron_PhoCESz, "electron.PhoCESz") \
   X(electron_PhoEneStrip, b_electron_PhoEneStrip, "electron.PhoEneStrip") \
   X(electron_PhoEneWire, b_electron_PhoEneWire, "electron.PhoEneWire") \
   X(electron_PhoStripChi2, b_electron_PhoStripChi2, "electron.PhoStripChi2") \
   X(electron_PhoWireChi2, b_electron_PhoWireChi2, "electron.PhoWireChi2") \
   X(electron_PhoCES2x, b_electron_PhoCES2x, "electron.PhoCES2x") \
   X(electron_PhoCES2z, b_electron_PhoCES2z, "electron.PhoCES2z") \
   X(electron_PhoEneStrip2, b_electron_PhoEneStrip2, "electron.PhoEneStrip2") \
   X(electron_PhoEneWire2, b_electron_PhoEneWire2, "electron.PhoEneWire2") \
   X(electron_PhoCesSlide, b_electron_PhoCesSlide, "electron.PhoCesSlide") \
   X(electron_PhoN3D, b_electron_PhoN3D, "electron.PhoN3D") \
   X(electron_PhoPt, b_electron_PhoPt, "electron.PhoPt") \
   X(electron_PhoIsol, b_electron_PhoIsol, "electron.PhoIsol") \
   X(electron_PhoTrkIsol, b_electron_PhoTrkIsol, "electron.PhoTrkIsol") \
   X(electron_PhoLshr, b_electron_PhoLshr, "electron.PhoLshr") \
   X(electron_PhoHadem, b_electron_PhoHadem, "electron.PhoHadem") \
   X(electron_RawEnergyWire, b_electron_RawEnergyWire, "electron.RawEnergyWire") \
   X(electron_RawEnergyStrip, b_electron_RawEnergyStrip, "electron.RawEnergyStrip") \
   X(electron_FitEnergyWire, b_electron_FitEnergyWire, "electron.FitEnergyWire") \
   X(electron_FitEnergyStrip, b_electron_FitEnergyStrip, "electron.FitEnergyStrip") \
   X(electron_CESside, b_electron_CESside, "electron.CESside") \
   X(electron_CESmodule, b_electron_CESmodule, "electron.CESmodule") \
   X(electron_TrkCESside, b_electron_TrkCESside, "electron.TrkCESside") \
   X(electron_TrkCESmodule, b_electron_TrkCESmodule, "electron.TrkCESmodule") \
   X(electron_CPR, b_electron_CPR, "electron.CPR") \
   X(electron_CPRside, b_electron_CPRside, "electron.CPRside") \
   X(electron_CPRmodule, b_electron_CPRmodule, "electron.CPRmodule") \
   X(electron_TrkCPRside, b_electron_TrkCPRside, "electron.TrkCPRside") \
   X(electron_TrkCPRmodule, b_electron_TrkCPRmodule, "electron.TrkCPRmodule") \
   X(electron_CPRx, b_electron_CPRx, "electron.CPRx") \
   X(electron_DeltaXCPR, b_electron_DeltaXCPR, "electron.DeltaXCPR") \
   X(electron_RawEnergyCPR, b_electron_RawEnergyCPR, "electron.RawEnergyCPR") \
   X(electron_TrkCPRx, b_electron_TrkCPRx, "electron.TrkCPRx") \
   X(electron_TrkCPRz, b_electron_TrkCPRz, "electron.TrkCPRz") \
   X(electron_TrkCPRphi, b_electron_TrkCPRphi, "electron.TrkCPRphi") \
   X(electron_TrkCPReta, b_electron_TrkCPReta, "electron.TrkCPReta") \
   X(electron_WidthWire, b_electron_WidthWire, "electron.WidthWire") \
   X(electron_WidthStrip, b_electron_WidthStrip, "electron.WidthStrip") \
   X(electron_CheckEn, b_electron_CheckEn, "electron.CheckEn") \
   X(electron_CheckPx, b_electron_CheckPx, "electron.CheckPx") \
   X(electron_CheckPy, b_electron_CheckPy, "electron.CheckPy") \
   X(electron_CheckPz, b_electron_CheckPz, "electron.CheckPz") \
   X(electron_CheckZ0, b_electron_CheckZ0, "electron.CheckZ0") \
   X(electron_CheckZ0Err, b_electron_CheckZ0Err, "electron.CheckZ0Err") \
   X(electron_CheckConv, b_electron_CheckConv, "electron.CheckConv") \
   X(electron_CheckTrkId, b_electron_CheckTrkId, "electron.CheckTrkId") \
   X(electron_CutCode, b_electron_CutCode, "electron.CutCode") \
   X(electron_PhxTrkSiHits, b_electron_PhxTrkSiHits, "electron.PhxTrkSiHits") \
   X(electron_PhxTrkP, b_electron_PhxTrkP, "electron.PhxTrkP") \
   X(electron_PhxTrkPx, b_electron_PhxTrkPx, "electron.PhxTrkPx") \
   X(electron_PhxTrkPy, b_electron_PhxTrkPy, "electron.PhxTrkPy") \
   X(electron_PhxTrkPz, b_electron_PhxTrkPz, "electron.PhxTrkPz") \
   X(electron_PhxTrkPt, b_electron_PhxTrkPt, "electron.PhxTrkPt") \
   X(electron_PhxTrkEta, b_electron_PhxTrkEta, "electron.PhxTrkEta") \
   X(electron_PhxTrkPhi0, b_electron_PhxTrkPhi0, "electron.PhxTrkPhi0") \
   X(electron_PhxTrkZ0, b_electron_PhxTrkZ0, "electron.PhxTrkZ0") \
   X(electron_PhxCharge, b_electron_PhxCharge, "electron.PhxCharge") \
   X(electron_PhxTrkD0, b_electron_PhxTrkD0, "electron.PhxTrkD0") \
   X(electron_PhxMatch, b_electron_PhxMatch, "electron.PhxMatch") \
   X(electron_PhxCotMatchID, b_electron_PhxCotMatchID, "electron.PhxCotMatchID") \
   X(electron_PhxDrTrkPes, b_electron_PhxDrTrkPes, "electron.PhxDrTrkPes") \
   X(electron_OrvelLLK, b_electron_OrvelLLK, "electron.OrvelLLK") \
   X(&numEmObjs, b_numEmObjs, "numEmObjs") \
   X(eleViewDescr1, b_eleViewDescr1, "eleViewDescr1") \
   X(eleViewDescr2, b_eleViewDescr2, "eleViewDescr2") \
   X(eleViewDescr3, b_eleViewDescr3, "eleViewDescr3") \
   X(eleViewDescr4, b_eleViewDescr4, "eleViewDescr4") \
   X(eleViewDescr5, b_eleViewDescr5, "eleViewDescr5") \
   X(&tau_, b_tau_, "tau") \
   X(tau_fUniqueID, b_tau_fUniqueID, "tau.fUniqueID") \
   X(tau_fBits, b_tau_fBits, "tau.fBits") \
   X(tau_ntowers, b_tau_ntowers, "tau.ntowers") \
   X(tau_nclumptowers, b_tau_nclumptowers, "tau.nclumptowers") \
   X(tau_ntrks, b_tau_ntrks, "tau.ntrks") \
   X(tau_ntrks10deg, b_tau_ntrks10deg, "tau.ntrks10deg") \
   X(tau_ntrks30deg, b_tau_ntrks30deg, "tau.ntrks30deg") \
   X(tau_ntrks10to30deg, b_tau_ntrks10to30deg, "tau.ntrks10to30deg") \
   X(tau_charge10deg, b_tau_charge10deg, "tau.charge10deg") \
   X(tau_nwrongvtxtrk10deg, b_tau_nwrongvtxtrk10deg, "tau.nwrongvtxtrk10deg") \
   X(tau_npi0s, b_tau_npi0s, "tau.npi0s") \
   X(tau_nmustubs, b_tau_nmustubs, "tau.nmustubs") \
   X(tau_nmuhits, b_tau_nmuhits, "tau.nmuhits") \
   X(tau_px, b_tau_px, "tau.px") \
   X(tau_py, b_tau_py, "tau.py") \
   X(tau_pz, b_tau_pz, "tau.pz") \
   X(tau_e, b_tau_e, "tau.e") \
   X(tau_pxtrk, b_tau_pxtrk, "tau.pxtrk") \
   X(tau_pytrk, b_tau_pytrk, "tau.pytrk") \
   X(tau_pztrk, b_tau_pztrk, "tau.pztrk") \
   X(tau_etrk, b_tau_etrk, "tau.etrk") \
   X(tau_pxvis, b_tau_pxvis, "tau.pxvis") \
   X(tau_pyvis, b_tau_pyvis, "tau.pyvis") \
   X(tau_pzvis, b_tau_pzvis, "tau.pzvis") \
   X(tau_evis, b_tau_evis, "tau.evis") \
   X(tau_emfrac, b_tau_emfrac, "tau.emfrac") \
   X(tau_clusterdeteta, b_tau_clusterdeteta, "tau.clusterdeteta") \
   X(tau_seedtrkdeteta, b_tau_seedtrkdeteta, "tau.seedtrkdeteta") \
   X(tau_clustereta, b_tau_clustereta, "tau.clustereta") \
   X(tau_clusterphi, b_tau_clusterphi, "tau.clusterphi") \
   X(tau_etaeta, b_tau_etaeta, "tau.etaeta") \
   X(tau_phiphi, b_tau_phiphi, "tau.phiphi") \
   X(tau_delr, b_tau_delr, "tau.delr") \
   X(tau_emenergy, b_tau_emenergy, "tau.emenergy") \
   X(tau_hadenergy, b_tau_hadenergy, "tau.hadenergy") \
   X(tau_emet, b_tau_emet, "tau.emet") \
   X(tau_hadet, b_tau_hadet, "tau.hadet") \
   X(tau_caloetiso, b_tau_caloetiso, "tau.caloetiso") \
   X(tau_calohadetiso, b_tau_calohadetiso, "tau.calohadetiso") \
   X(tau_caloemetiso, b_tau_caloemetiso, "tau.caloemetiso") \
   X(tau_refvtxz, b_tau_refvtxz, "tau.refvtxz") \
   X(tau_trackspt, b_tau_trackspt, "tau.trackspt") \
   X(tau_trkscalarptsum, b_tau_trkscalarptsum, "tau.trkscalarptsum") \
   X(tau_tracksmass, b_tau_tracksmass, "tau.tracksmass") \
   X(tau_trackseta, b_tau_trackseta, "tau.trackseta") \
   X(tau_tracksphi, b_tau_tracksphi, "tau.tracksphi") \
   X(tau_trackiso, b_tau_trackiso, "tau.trackiso") \
   X(tau_seedtrkvz, b_tau_seedtrkvz, "tau.seedtrkvz") \
   X(tau_seedtrkpt, b_tau_seedtrkpt, "tau.seedtrkpt") \
   X(tau_angleseedtocluster, b_tau_angleseedtocluster, "tau.angleseedtocluster") \
   X(tau_phiseedtocluster, b_tau_phiseedtocluster, "tau.phiseedtocluster") \
   X(tau_etaseedtocluster, b_tau_etaseedtocluster, "tau.etaseedtocluster") \
   X(tau_pi0trackmass, b_tau_pi0trackmass, "tau.pi0trackmass") \
   X(tau_pi0trackpt, b_tau_pi0trackpt, "tau.pi0trackpt") \
   X(tau_trkindex, b_tau_trkindex, "tau.trkindex") \
   X(tau_et, b_tau_et, "tau.et") \
   X(tau_ep, b_tau_ep, "tau.ep") \
   X(tau_ep_vis, b_tau_ep_vis, "tau.ep_vis") \
   X(tau_zces, b_tau_zces, "tau.zces") \
   X(tau_d0, b_tau_d0, "tau.d0") \
   X(tau_tracklinks, b_tau_tracklinks, "tau.tracklinks[5]") \
   X(tau_tracknaxialhits, b_tau_tracknaxialhits, "tau.tracknaxialhits[5]") \
   X(tau_tracknstereohits, b_tau_tracknstereohits, "tau.tracknstereohits[5]") \
   X(tau_cutword, b_tau_cutword, "tau.cutword") \
   X(tau_conesize, b_tau_conesize, "tau.conesize") \
   X(tau_ehadoverp, b_tau_ehadoverp, "tau.ehadoverp") \
   X(tau_calomass, b_tau_calomass, "tau.calomass") \
   X(tau_ntracksincone, b_tau_ntracksincone, "tau.ntracksincone") \
   X(tau_chargeincone, b_tau_chargeincone, "tau.chargeincone") \
   X(tau_nisotracks, b_tau_nisotracks, "tau.nisotracks") \
   X(tau_nisopi0s, b_tau_nisopi0s, "tau.nisopi0s") \
   X(tau_taugrouplikes, b_tau_taugrouplikes, "tau.taugrouplikes") \
   X(tau_pi0eta, b_tau_pi0eta, "tau.pi0eta[5]") \
   X(tau_pi0phi, b_tau_pi0phi, "tau.pi0phi[5]") \
   X(tau_pi0e, b_tau_pi0e, "tau.pi0e[5]") \
   X(tau_pi0px, b_tau_pi0px, "tau.pi0px[5]") \
   X(tau_pi0py, b_tau_pi0py, "tau.pi0py[5]") \
   X(tau_pi0pz, b_tau_pi0pz, "tau.pi0pz[5]") \
   X(tau_pi0pt, b_tau_pi0pt, "tau.pi0pt[5]") \
   X(tau_pi0detectorz, b_tau_pi0detectorz, "tau.pi0detectorz[5]") \
   X(tau_pi0strip1rawenergy, b_tau_pi0strip1rawenergy, "tau.pi0strip1rawenergy[5]") \
   X(tau_pi0strip1fitpos, b_tau_pi0strip1fitpos, "tau.pi0strip1fitpos[5]") \
   X(tau_pi0strip1width, b_tau_pi0strip1width, "tau.pi0strip1width[5]") \
   X(tau_pi0strip1chi2, b_tau_pi0strip1chi2, "tau.pi0strip1chi2[5]") \
   X(tau_pi0strip2rawenergy, b_tau_pi0strip2rawenergy, "tau.pi0strip2rawenergy[5]") \
   X(tau_pi0strip2fitpos, b_tau_pi0strip2fitpos, "tau.pi0strip2fitpos[5]") \
   X(tau_pi0strip2width, b_tau_pi0strip2width, "tau.pi0strip2width[5]") \
   X(tau_pi0strip2chi2, b_tau_pi0strip2chi2, "tau.pi0strip2chi2[5]") \
   X(tau_pi0wire1rawenergy, b_tau_pi0wire1rawenergy, "tau.pi0wire1rawenergy[5]") \
   X(tau_pi0wire1fitpos, b_tau_pi0wire1fitpos, "tau.pi0wire1fitpos[5]") \
   X(tau_pi0wire1width, b_tau_pi0wire1width, "tau.pi0wire1width[5]") \
   X(tau_pi0wire1chi2, b_tau_pi0wire1chi2, "tau.pi0wire1chi2[5]") \
   X(tau_pi0wire2rawenergy, b_tau_pi0wire2rawenergy, "tau.pi0wire2rawenergy[5]") \
   X(tau_pi0wire2fitpos, b_tau_pi0wire2fitpos, "tau.pi0wire2fitpos[5]") \
   X(tau_pi0wire2width, b_tau_pi0wire2width, "tau.pi0wire2width[5]") \
   X(tau_pi0wire2chi2, b_tau_pi0wire2chi2, "tau.pi0wire2chi2[5]") \
   X(&numTauObjs, b_numTauObjs, "numTauObjs") \
   X(&jet_, b_jet_, "jet") \
   X(jet_fUniqueID, b_jet_fUniqueID, "jet.fUniqueID") \
   X(jet_fBits, b_jet_fBits, "jet.fBits") \
   X(jet_CollType, b_jet_CollType, "jet.CollType") \
   X(jet_Px, b_jet_Px, "jet.Px") \
   X(jet_Py, b_jet_Py, "jet.Py") \
   X(jet_Pz, b_jet_Pz, "jet.Pz") \
   X(jet_En, b_jet_En, "jet.En") \
   X(jet_EtaDetector, b_jet_EtaDetector, "jet.EtaDetector") \
   X(jet_GuardEnergy, b_jet_GuardEnergy, "jet.GuardEnergy") \
   X(jet_EmFraction, b_jet_EmFraction, "jet.EmFraction") \
   X(jet_CentroidEta, b_jet_CentroidEta, "jet.CentroidEta") \
   X(jet_CentroidPhi, b_jet_CentroidPhi, "jet.CentroidPhi") \
   X(jet_EtaMoment, b_jet_EtaMoment, "jet.EtaMoment") \
   X(jet_PhiMoment, b_jet_PhiMoment, "jet.PhiMoment") \
   X(jet_EtaPhiMoment, b_jet_EtaPhiMoment, "jet.EtaPhiMoment") \
   X(jet_CentroidEt, b_jet_CentroidEt, "jet.CentroidEt") \
   X(jet_TotP, b_jet_TotP, "jet.TotP") \
   X(jet_TotPt, b_jet_TotPt, "jet.TotPt") \
   X(jet_Pt, b_jet_Pt, "jet.Pt") \
   X(jet_PtSquared, b_jet_PtSquared, "jet.PtSquared") \
   X(jet_TotEt, b_jet_TotEt, "jet.TotEt") \
   X(jet_Et, b_jet_Et, "jet.Et") \
   X(jet_Eta, b_jet_Eta, "jet.Eta") \
   X(jet_Theta, b_jet_Theta, "jet.Theta") \
   X(jet_Phi, b_jet_Phi, "jet.Phi") \
   X(jet_MassSquared, b_jet_MassSquared, "jet.MassSquared") \
   X(jet_Mass, b_jet_Mass, "jet.Mass") \
   X(jet_Rapidity, b_jet_Rapidity, "jet.Rapidity") \
   X(jet_secvTag, b_jet_secvTag, "jet.secvTag") \
   X(jet_secvPass, b_jet_secvPass, "jet.secvPass") \
   X(jet_secvCharge, b_jet_secvCharge, "jet.secvCharge") \
   X(jet_secvL3d, b_jet_secvL3d, "jet.secvL3d") \
   X(jet_secvDl3d, b_jet_secvDl3d, "jet.secvDl3d") \
   X(jet_secvL2d, b_jet_secvL2d, "jet.secvL2d") \
   X(jet_secvDl2d, b_jet_secvDl2d, "jet.secvDl2d") \
   X(jet_secvLzd, b_jet_secvLzd, "jet.secvLzd") \
   X(jet_secvDlzd, b_jet_secvDlzd, "jet.secvDlzd") \
   X(jet_secvChisq, b_jet_secvChisq, "jet.secvChisq") \
   X(jet_secvChisqr, b_jet_secvChisqr, "jet.secvChisqr") \
   X(jet_secvChisqz, b_jet_secvChisqz, "jet.secvChisqz") \
   X(jet_secvNtrk, b_jet_secvNtrk, "jet.secvNtrk") \
   X(jet_secvNdtrk, b_jet_secvNdtrk, "jet.secvNdtrk") \
   X(jet_secvNvtrk, b_jet_secvNvtrk, "jet.secvNvtrk") \
   X(jet_secvMass, b_jet_secvMass, "jet.secvMass") \
   X(jet_secvPt, b_jet_secvPt, "jet.secvPt") \
   X(jet_secvPxVtx, b_jet_secvPxVtx, "jet.secvPxVtx") \
   X(jet_secvPyVtx, b_jet_secvPyVtx, "jet.secvPyVtx") \
   X(jet_secvPzVtx, b_jet_secvPzVtx, "jet.secvPzVtx") \
   X(jet_secvEVtx, b_jet_secvEVtx, "jet.secvEVtx") \
   X(jet_secvX, b_jet_secvX, "jet.secvX") \
   X(jet_secvY, b_jet_secvY, "jet.secvY") \
   X(jet_secvZ, b_jet_secvZ, "jet.secvZ") \
   X(jet_secvXXerr, b_jet_secvXXerr, "jet.secvXXerr") \
   X(jet_secvYYerr, b_jet_secvYYerr, "jet.secvYYerr") \
   X(jet_secvZZerr, b_jet_secvZZerr, "jet.secvZZerr") \
   X(jet_secvXYerr, b_jet_secvXYerr, "jet.secvXYerr") \
   X(jet_secvXZerr, b_jet_secvXZerr, "jet.secvXZerr") \
   X(jet_secvYZerr, b_jet_secvYZerr, "jet.secvYZerr") \
   X(jet_secvNPass1Tracks, b_jet_secvNPass1Tracks, "jet.secvNPass1Tracks") \
   X(jet_secvNPass2Tracks, b_jet_secvNPass2Tracks, "jet.secvNPass2Tracks") \
   X(jet_secvDz, b_jet_secvDz, "jet.secvDz") \
   X(jet_secvPtSec, b_jet_secvPtSec, "jet.secvPtSec") \
   X(jet_secvPtRelSec, b_jet_secvPtRelSec, "jet.secvPtRelSec") \
   X(jet_secvPlRelSec, b_jet_secvPlRelSec, "jet.secvPlRelSec") \
   X(jet_secvESeed, b_jet_secvESeed, "jet.secvESeed") \
   X(jet_secvPxSeed, b_jet_secvPxSeed, "jet.secvPxSeed") \
   X(jet_secvPySeed, b_jet_secvPySeed, "jet.secvPySeed") \
   X(jet_secvPzSeed, b_jet_secvPzSeed, "jet.secvPzSeed") \
   X(jet_secvNLeptons, b_jet_secvNLeptons, "jet.secvNLeptons") \
   X(jet_secvLooseTag, b_jet_secvLooseTag, "jet.secvLooseTag") \
   X(jet_secvLoosePass, b_jet_secvLoosePass, "jet.secvLoosePass") \
   X(jet_secvLooseCharge, b_jet_secvLooseCharge, "jet.secvLooseCharge") \
   X(jet_secvLooseL3d, b_jet_secvLooseL3d, "jet.secvLooseL3d") \
   X(jet_secvLooseDl3d, b_jet_secvLooseDl3d, "jet.secvLooseDl3d") \
   X(jet_secvLooseL2d, b_jet_secvLooseL2d, "jet.secvLooseL2d") \
   X(jet_secvLooseDl2d, b_jet_secvLooseDl2d, "jet.secvLooseDl2d") \
   X(jet_secvLooseLzd, b_jet_secvLooseLzd, "jet.secvLooseLzd") \
   X(jet_secvLooseDlzd, b_jet_secvLooseDlzd, "jet.secvLooseDlzd") \
   X(jet_secvLooseChisq, b_jet_secvLooseChisq, "jet.secvLooseChisq") \
   X(jet_secvLooseChisqr, b_jet_secvLooseChisqr, "jet.secvLooseChisqr") \
   X(jet_secvLooseChisqz, b_jet_secvLooseChisqz, "jet.secvLooseChisqz") \
   X(jet_secvLooseNtrk, b_jet_secvLooseNtrk, "jet.secvLooseNtrk") \
   X(jet_secvLooseNdtrk, b_jet_secvLooseNdtrk, "jet.secvLooseNdtrk") \
   X(jet_secvLooseNvtrk, b_jet_secvLooseNvtrk, "jet.secvLooseNvtrk") \
   X(jet_secvLooseMass, b_jet_secvLooseMass, "jet.secvLooseMass") \
   X(jet_secvLoosePt, b_jet_secvLoosePt, "jet.secvLoosePt") \
   X(jet_secvLoosePxVtx, b_jet_secvLoosePxVtx, "jet.secvLoosePxVtx") \
   X(jet_secvLoosePyVtx, b_jet_secvLoosePyVtx, "jet.secvLoosePyVtx") \
   X(jet_secvLoosePzVtx, b_jet_secvLoosePzVtx, "jet.secvLoosePzVtx") \
   X(jet_secvLooseEVtx, b_jet_secvLooseEVtx, "jet.secvLooseEVtx") \
   X(jet_secvLooseX, b_jet_secvLooseX, "jet.secvLooseX") \
   X(jet_secvLooseY, b_jet_secvLooseY, "jet.secvLooseY") \
   X(jet_secvLooseZ, b_jet_secvLooseZ, "jet.secvLooseZ") \
   X(jet_secvLooseXXerr, b_jet_secvLooseXXerr, "jet.secvLooseXXerr") \
   X(jet_secvLooseYYerr, b_jet_secvLooseYYerr, "jet.secvLooseYYerr") \
   X(jet_secvLooseZZerr, b_jet_secvLooseZZerr, "jet.secvLooseZZerr") \
   X(jet_secvLooseXYerr, b_jet_secvLooseXYerr, "jet.secvLooseXYerr") \
   X(jet_secvLooseXZerr, b_jet_secvLooseXZerr, "jet.secvLooseXZerr") \
   X(jet_secvLooseYZerr, b_jet_secvLooseYZerr, "jet.secvLooseYZerr") \
   X(jet_secvLooseNPass1Tracks, b_jet_secvLooseNPass1Tracks, "jet.secvLooseNPass1Tracks") \
   X(jet_secvLooseNPass2Tracks, b_jet_secvLooseNPass2Tracks, "jet.secvLooseNPass2Tracks") \
   X(jet_secvLooseDz, b_jet_secvLooseDz, "jet.secvLooseDz") \
   X(jet_secvLoosePtSec, b_jet_secvLoosePtSec, "jet.secvLoosePtSec") \
   X(jet_secvLoosePtRelSec, b_jet_secvLoosePtRelSec, "jet.secvLoosePtRelSec") \
   X(jet_secvLoosePlRelSec, b_jet_secvLoosePlRelSec, "jet.secvLoosePlRelSec") \
   X(jet_secvLooseESeed, b_jet_secvLooseESeed, "jet.secvLooseESeed") \
   X(jet_secvLoosePxSeed, b_jet_secvLoosePxSeed, "jet.secvLoosePxSeed") \
   X(jet_secvLoosePySeed, b_jet_secvLoosePySeed, "jet.secvLoosePySeed") \
   X(jet_secvLoosePzSeed, b_jet_secvLoosePzSeed, "jet.secvLoosePzSeed") \
   X(jet_secvLooseNLeptons, b_jet_secvLooseNLeptons, "jet.secvLooseNLeptons") \
   X(jet_drB, b_jet_drB, "jet.drB") \
   X(jet_drC, b_jet_drC, "jet.drC") \
   X(jet_NTracks, b_jet_NTracks, "jet.NTracks") \
   X(jet_jpbNTracks, b_jet_jpbNTracks, "jet.jpbNTracks") \
   X(jet_jpbJetEt, b_jet_jpbJetEt, "jet.jpbJetEt") \
   X(jet_jpbJetEta, b_jet_jpbJetEta, "jet.jpbJetEta") \
   X(jet_jpbJetPhi, b_jet_jpbJetPhi, "jet.jpbJetPhi") \
   X(jet_jpbHFTag, b_jet_jpbHFTag, "jet.jpbHFTag") \
   X(jet_jpbHFHepId, b_jet_jpbHFHepId, "jet.jpbHFHepId") \
   X(jet_jpbHFdR, b_jet_jpbHFdR, "jet.jpbHFdR") \
   X(jet_jpbRPunsign, b_jet_jpbRPunsign, "jet.jpbRPunsign") \
   X(jet_jpbRPpos, b_jet_jpbRPpos, "jet.jpbRPpos") \
   X(jet_jpbRPneg, b_jet_jpbRPneg, "jet.jpbRPneg") \
   X(jet_jpbNGdRPTrk, b_jet_jpbNGdRPTrk, "jet.jpbNGdRPTrk") \
   X(jet_jpbNGdRPTrkPos, b_jet_jpbNGdRPTrkPos, "jet.jpbNGdRPTrkPos") \
   X(jet_jpbNGdRPTrkNeg, b_jet_jpbNGdRPTrkNeg, "jet.jpbNGdRPTrkNeg") \
   X(jet_jpbRZunsign, b_jet_jpbRZunsign, "jet.jpbRZunsign") \
   X(jet_jpbRZpos, b_jet_jpbRZpos, "jet.jpbRZpos") \
   X(jet_jpbRZneg, b_jet_jpbRZneg, "jet.jpbRZneg") \
   X(jet_jpbNGdRZTrk, b_jet_jpbNGdRZTrk, "jet.jpbNGdRZTrk") \
   X(jet_jpbNGdRZTrkPos, b_jet_jpbNGdRZTrkPos, "jet.jpbNGdRZTrkPos") \
   X(jet_jpbNGdRZTrkNeg, b_jet_jpbNGdRZTrkNeg, "jet.jpbNGdRZTrkNeg") \
   X(jet_jpb3Dunsign, b_jet_jpb3Dunsign, "jet.jpb3Dunsign") \
   X(jet_jpb3Dpos, b_jet_jpb3Dpos, "jet.jpb3Dpos") \
   X(jet_jpb3Dneg, b_jet_jpb3Dneg, "jet.jpb3Dneg") \
   X(jet_jpbNGd3DTrk, b_jet_jpbNGd3DTrk, "jet.jpbNGd3DTrk") \
   X(jet_jpbNGd3DTrkPos, b_jet_jpbNGd3DTrkPos, "jet.jpbNGd3DTrkPos") \
   X(jet_jpbNGd3DTrkNeg, b_jet_jpbNGd3DTrkNeg, "jet.jpbNGd3DTrkNeg") \
   X(&numJetObjs, b_numJetObjs, "numJetObjs") \
   X(jetCollDescr1, b_jetCollDescr1, "jetCollDescr1") \
   X(jetCollDescr2, b_jetCollDescr2, "jetCollDescr2") \
   X(jetCollDescr3, b_jetCollDescr3, "jetCollDescr3") \
   X(jetCollDescr4, b_jetCollDescr4, "jetCollDescr4") \
   X(jetCollDescr5, b_jetCollDescr5, "jetCollDescr5") \
   X(jetCollDescr6, b_jetCollDescr6, "jetCollDescr6") \
   X(jetCollDescr7, b_jetCollDescr7, "jetCollDescr7") \
   X(jetCollDescr8, b_jetCollDescr8, "jetCollDescr8") \
   X(jetCollDescr9, b_jetCollDescr9, "jetCollDescr9") \
   X(jetCollDescr10, b_jetCollDescr10, "jetCollDescr10") \
   X(jetCollDescr11, b_jetCollDescr11, "jetCollDescr11") \
   X(jetCollDescr12, b_jetCollDescr12, "jetCollDescr12") \
   X(jetCollDescr13, b_jetCollDescr13, "jetCollDescr13") \
   X(jetCollDescr14, b_jetCollDescr14, "jetCollDescr14") \
   X(jetCollDescr15, b_jetCollDescr15, "jetCollDescr15") \
   X(&met_, b_met_, "met") \
   X(met_fUniqueID, b_met_fUniqueID, "met.fUniqueID") \
   X(met_fBits, b_met_fBits, "met.fBits") \
   X(met_Met, b_met_Met, "met.Met") \
   X(met_Phi, b_met_Phi, "met.Phi") \
   X(met_ZV, b_met_ZV, "met.ZV") \
   X(met_ESum, b_met_ESum, "met.ESum") \
   X(met_EtSum, b_met_EtSum, "met.EtSum") \
   X(met_ExSum, b_met_ExSum, "met.ExSum") \
   X(met_EySum, b_met_EySum, "met.EySum") \
   X(&numMetObjs, b_numMetObjs, "numMetObjs") \
   X(&topfit_, b_topfit_, "topfit") \
   X(topfit_fUniqueID, b_topfit_fUniqueID, "topfit.fUniqueID") \
   X(topfit_fBits, b_topfit_fBits, "topfit.fBits") \
   X(topfit_Chi2, b_topfit_Chi2, "topfit.Chi2") \
   X(topfit_Mass, b_topfit_Mass, "topfit.Mass") \
   X(topfit_ErrPa, b_topfit_ErrPa, "topfit.ErrPa") \
   X(topfit_ErrPl, b_topfit_ErrPl, "topfit.ErrPl") \
   X(topfit_ErrMi, b_topfit_ErrMi, "topfit.ErrMi") \
   X(topfit_config, b_topfit_config, "topfit.config") \
   X(topfit_tagok, b_topfit_tagok, "topfit.tagok") \
   X(topfit_jettheta, b_topfit_jettheta, "topfit.jettheta[4]") \
   X(topfit_jetphi, b_topfit_jetphi, "topfit.jetphi[4]") \
   X(topfit_jetptraw, b_topfit_jetptraw, "topfit.jetptraw[4]") \
   X(topfit_jetptgeneric, b_topfit_jetptgeneric, "topfit.jetptgeneric[4]") \
   X(topfit_jetptgg, b_topfit_jetptgg, "topfit.jetptgg[4]") \
   X(topfit_jetsigma, b_topfit_jetsigma, "topfit.jetsigma[4]") \
   X(topfit_jetptout, b_topfit_jetptout, "topfit.jetptout[4]") \
   X(&numTopFitObjs, b_numTopFitObjs, "numTopFitObjs") \
   X(&numTopFitBtags, b_numTopFitBtags, "numTopFitBtags") \
   X(&trigInfo_, b_trigInfo_, "trigInfo") \
   X(trigInfo_fUniqueID, b_trigInfo_fUniqueID, "trigInfo.fUniqueID") \
   X(trigInfo_fBits, b_trigInfo_fBits, "trigInfo.fBits") \
   X(trigInfo_L1W1NoPS, b_trigInfo_L1W1NoPS, "trigInfo.L1W1NoPS") \
   X(trigInfo_L1W2NoPS, b_trigInfo_L1W2NoPS, "trigInfo.L1W2NoPS") \
   X(trigInfo_L1W1PS, b_trigInfo_L1W1PS, "trigInfo.L1W1PS") \
   X(trigInfo_L1W2PS, b_trigInfo_L1W2PS, "trigInfo.L1W2PS") \
   X(trigInfo_L2W1, b_trigInfo_L2W1, "trigInfo.L2W1") \
   X(trigInfo_L2W2, b_trigInfo_L2W2, "trigInfo.L2W2") \
   X(trigInfo_L2W3, b_trigInfo_L2W3, "trigInfo.L2W3") \
   X(trigInfo_L2W4, b_trigInfo_L2W4, "trigInfo.L2W4") \
   X(trigInfo_L2W1NoPS, b_trigInfo_L2W1NoPS, "trigInfo.L2W1NoPS") \
   X(trigInfo_L2W2NoPS, b_trigInfo_L2W2NoPS, "trigInfo.L2W2NoPS") \
   X(trigInfo_L2W3NoPS, b_trigInfo_L2W3NoPS, "trigInfo.L2W3NoPS") \
   X(trigInfo_L2W4NoPS, b_trigInfo_L2W4NoPS, "trigInfo.L2W4NoPS") \
   X(trigInfo_L3W1, b_trigInfo_L3W1, "trigInfo.L3W1") \
   X(trigInfo_L3W2, b_trigInfo_L3W2, "trigInfo.L3W2") \
   X(trigInfo_L3W3, b_trigInfo_L3W3, "trigInfo.L3W3") \
   X(trigInfo_L3W4, b_trigInfo_L3W4, "trigInfo.L3W4") \
   X(trigInfo_L3W5, b_trigInfo_L3W5, "trigInfo.L3W5") \
   X(trigInfo_L3W6, b_trigInfo_L3W6, "trigInfo.L3W6") \
   X(trigInfo_L1sumetW1, b_trigInfo_L1sumetW1, "trigInfo.L1sumetW1") \
   X(trigInfo_L1sumetW2, b_trigInfo_L1sumetW2, "trigInfo.L1sumetW2") \
   X(trigInfo_L1cal, b_trigInfo_L1cal, "trigInfo.L1cal") \
   X(trigInfo_L1mu, b_trigInfo_L1mu, "trigInfo.L1mu") \
   X(trigInfo_L1trk, b_trigInfo_L1trk, "trigInfo.L1trk") \
   X(trigInfo_L1bsc, b_trigInfo_L1bsc, "trigInfo.L1bsc") \
   X(trigInfo_summaryWord, b_trigInfo_summaryWord, "trigInfo.summaryWord") \
   X(trigBitDescr0, b_trigBitDescr0, "trigBitDescr0") \
   X(trigBitDescr1, b_trigBitDescr1, "trigBitDescr1") \
   X(trigBitDescr2, b_trigBitDescr2, "trigBitDescr2") \
   X(trigBitDescr3, b_trigBitDescr3, "trigBitDescr3") \
   X(trigBitDescr4, b_trigBitDescr4, "trigBitDescr4") \
   X(trigBitDescr5, b_trigBitDescr5, "trigBitDescr5") \
   X(trigBitDescr6, b_trigBitDescr6, "trigBitDescr6") \
   X(trigBitDescr7, b_trigBitDescr7, "trigBitDescr7") \
   X(trigBitDescr8, b_trigBitDescr8, "trigBitDescr8") \
   X(trigBitDescr9, b_trigBitDescr9, "trigBitDescr9") \
   X(&trigName_, b_trigName_, "trigName") \
   X(trigName_fUniqueID, b_trigName_fUniqueID, "trigName.fUniqueID") \
   X(trigName_fBits, b_trigName_fBits, "trigName.fBits") \
   X(trigName_RunNumber, b_trigName_RunNumber, "trigName.RunNumber") \
   X(trigName_NumL1Triggers, b_trigName_NumL1Triggers, "trigName.NumL1Triggers") \
   X(trigName_NumL2Triggers, b_trigName_NumL2Triggers, "trigName.NumL2Triggers") \
   X(trigName_NumL3Triggers, b_trigName_NumL3Triggers, "trigName.NumL3Triggers") \
   X(trigName_L1Bit, b_trigName_L1Bit, "trigName.L1Bit[64]") \
   X(trigName_L2Bit, b_trigName_L2Bit, "trigName.L2Bit[128]") \
   X(trigName_L3Bit, b_trigName_L3Bit, "trigName.L3Bit[256]") \
   X(trigName_L1Name, b_trigName_L1Name, "trigName.L1Name[64][64]") \
   X(trigName_L2Name, b_trigName_L2Name, "trigName.L2Name[128][64]") \
   X(trigName_L3Name, b_trigName_L3Name, "trigName.L3Name[256][64]") \
   X(&l2Cal_, b_l2Cal_, "l2Cal") \
   X(l2Cal_fUniqueID, b_l2Cal_fUniqueID, "l2Cal.fUniqueID") \
   X(l2Cal_fBits, b_l2Cal_fBits, "l2Cal.fBits") \
   X(l2Cal_etEmL2, b_l2Cal_etEmL2, "l2Cal.etEmL2") \
   X(l2Cal_etHadL2, b_l2Cal_etHadL2, "l2Cal.etHadL2") \
   X(l2Cal_ntowL2, b_l2Cal_ntowL2, "l2Cal.ntowL2") \
   X(l2Cal_phiL2, b_l2Cal_phiL2, "l2Cal.phiL2") \
   X(l2Cal_etaL2, b_l2Cal_etaL2, "l2Cal.etaL2") \
   X(l2Cal_typL2, b_l2Cal_typL2, "l2Cal.typL2") \
   X(&numL2CalObjs, b_numL2CalObjs, "numL2CalObjs") \
   X(&offltrack_, b_offltrack_, "offltrack") \
   X(offltrack_fUniqueID, b_offltrack_fUniqueID, "offltrack.fUniqueID") \
   X(offltrack_fBits, b_offltrack_fBits, "offltrack.fBits") \
   X(offltrack_Alg, b_offltrack_Alg, "offltrack.Alg") \
   X(offltrack_CollType, b_offltrack_CollType, "offltrack.CollType") \
   X(offltrack_PassesDefTrkCut, b_offltrack_PassesDefTrkCut, "offltrack.PassesDefTrkCut") \
   X(offltrack_ObspId, b_offltrack_ObspId, "offltrack.ObspId") \
   X(offltrack_Pt, b_offltrack_Pt, "offltrack.Pt") \
   X(offltrack_Id, b_offltrack_Id, "offltrack.Id") \
   X(offltrack_IdOrig, b_offltrack_IdOrig, "offltrack.IdOrig") \
   X(offltrack_NumCTHitsAx, b_offltrack_NumCTHitsAx, "offltrack.NumCTHitsAx") \
   X(offltrack_NumCTHitsSt, b_offltrack_NumCTHitsSt, "offltrack.NumCTHitsSt") \
   X(offltrack_NumAxSeg, b_offltrack_NumAxSeg, "offltrack.NumAxSeg") \
   X(offltrack_NumStSeg, b_offltrack_NumStSeg, "offltrack.NumStSeg") \
   X(offltrack_NumCTHits, b_offltrack_NumCTHits, "offltrack.NumCTHits[8]") \
   X(offltrack_Lambda, b_offltrack_Lambda, "offltrack.Lambda") \
   X(offltrack_Curv, b_offltrack_Curv, "offltrack.Curv") \
   X(offltrack_Z0, b_offltrack_Z0, "offltrack.Z0") \
   X(offltrack_D0, b_offltrack_D0, "offltrack.D0") \
   X(offltrack_D0C, b_offltrack_D0C, "offltrack.D0C") \
   X(offltrack_Phi0, b_offltrack_Phi0, "offltrack.Phi0") \
   X(offltrack_Eta, b_offltrack_Eta, "offltrack.Eta") \
   X(offltrack_Charge, b_offltrack_Charge, "offltrack.Charge") \
   X(offltrack_chi2, b_offltrack_chi2, "offltrack.chi2") \
   X(offltrack_chi2CT, b_offltrack_chi2CT, "offltrack.chi2CT") \
   X(offltrack_BCP, b_offltrack_BCP, "offltrack.BCP") \
   X(offltrack_BCPx, b_offltrack_BCPx, "offltrack.BCPx") \
   X(offltrack_BCPy, b_offltrack_BCPy, "offltrack.BCPy") \
   X(offltrack_BCPz, b_offltrack_BCPz, "offltrack.BCPz") \
   X(offltrack_BCPt, b_offltrack_BCPt, "offltrack.BCPt") \
   X(offltrack_BCEta, b_offltrack_BCEta, "offltrack.BCEta") \
   X(offltrack_BCPhi0, b_offltrack_BCPhi0, "offltrack.BCPhi0") \
   X(offltrack_BCZ0, b_offltrack_BCZ0, "offltrack.BCZ0") \
   X(offltrack_BCCharge, b_offltrack_BCCharge, "offltrack.BCCharge") \
   X(offltrack_SIHits, b_offltrack_SIHits, "offltrack.SIHits") \
   X(offltrack_SIFit, b_offltrack_SIFit, "offltrack.SIFit") \
   X(offltrack_SIGoodHitX, b_offltrack_SIGoodHitX, "offltrack.SIGoodHitX") \
   X(offltrack_SIGoodHitZ, b_offltrack_SIGoodHitZ, "offltrack.SIGoodHitZ") \
   X(offltrack_SIGoodHitZ90, b_offltrack_SIGoodHitZ90, "offltrack.SIGoodHitZ90") \
   X(offltrack_SIID, b_offltrack_SIID, "offltrack.SIID") \
   X(offltrack_SIPhi, b_offltrack_SIPhi, "offltrack.SIPhi") \
   X(offltrack_SID0, b_offltrack_SID0, "offltrack.SID0") \
   X(offltrack_SIPt, b_offltrack_SIPt, "offltrack.SIPt") \
   X(offltrack_SIZ, b_offltrack_SIZ, "offltrack.SIZ") \
   X(offltrack_SIZsig, b_offltrack_SIZsig, "offltrack.SIZsig") \
   X(offltrack_SID0sig, b_offltrack_SID0sig, "offltrack.SID0sig") \
   X(offltrack_SICot, b_offltrack_SICot, "offltrack.SICot") \
   X(offltrack_SIChis, b_offltrack_SIChis, "offltrack.SIChis") \
   X(offltrack_SITotHitX, b_offltrack_SITotHitX, "offltrack.SITotHitX") \
   X(offltrack_SITotHitZ, b_offltrack_SITotHitZ, "offltrack.SITotHitZ") \
   X(offltrack_SITotHitZ90, b_offltrack_SITotHitZ90, "offltrack.SITotHitZ90") \
   X(offltrack_ErrCotCot, b_offltrack_ErrCotCot, "offltrack.ErrCotCot") \
   X(offltrack_ErrCotCrv, b_offltrack_ErrCotCrv, "offltrack.ErrCotCrv") \
   X(offltrack_ErrCotZ0, b_offltrack_ErrCotZ0, "offltrack.ErrCotZ0") \
   X(offltrack_ErrCotD0, b_offltrack_ErrCotD0, "offltrack.ErrCotD0") \
   X(offltrack_ErrCotPhi0, b_offltrack_ErrCotPhi0, "offltrack.ErrCotPhi0") \
   X(offltrack_ErrCrvCrv, b_offltrack_ErrCrvCrv, "offltrack.ErrCrvCrv") \
   X(offltrack_ErrCrvZ0, b_offltrack_ErrCrvZ0, "offltrack.ErrCrvZ0") \
   X(offltrack_ErrCrvD0, b_offltrack_ErrCrvD0, "offltrack.ErrCrvD0") \
   X(offltrack_ErrCrvPhi0, b_offltrack_ErrCrvPhi0, "offltrack.ErrCrvPhi0") \
   X(offltrack_ErrZ0Z0, b_offltrack_ErrZ0Z0, "offltrack.ErrZ0Z0") \
   X(offltrack_ErrZ0D0, b_offltrack_ErrZ0D0, "offltrack.ErrZ0D0") \
   X(offltrack_ErrZ0Phi0, b_offltrack_ErrZ0Phi0, "offltrack.ErrZ0Phi0") \
   X(offltrack_ErrD0D0, b_offltrack_ErrD0D0, "offltrack.ErrD0D0") \
   X(offltrack_ErrD0Phi0, b_offltrack_ErrD0Phi0, "offltrack.ErrD0Phi0") \
   X(offltrack_ErrPhi0Phi0, b_offltrack_ErrPhi0Phi0, "offltrack.ErrPhi0Phi0") \
   X(offltrack_CalEmTower, b_offltrack_CalEmTower, "offltrack.CalEmTower") \
   X(offltrack_CalHadTower, b_offltrack_CalHadTower, "offltrack.CalHadTower") \
   X(offltrack_CalEm3x3Iso, b_offltrack_CalEm3x3Iso, "offltrack.CalEm3x3Iso") \
   X(offltrack_CalHad3x3Iso, b_offltrack_CalHad3x3Iso, "offltrack.CalHad3x3Iso") \
   X(offltrack_SiExpectedLayers, b_offltrack_SiExpectedLayers, "offltrack.SiExpectedLayers") \
   X(offltrack_trkIsol, b_offltrack_trkIsol, "offltrack.trkIsol") \
   X(offltrack_corrD0, b_offltrack_corrD0, "offltrack.corrD0") \
   X(&numOfflTracks, b_numOfflTracks, "numOfflTracks") \
   X(otrkCollDescr1, b_otrkCollDescr1, "otrkCollDescr1") \
   X(otrkCollDescr2, b_otrkCollDescr2, "otrkCollDescr2") \
   X(otrkCollDescr3, b_otrkCollDescr3, "otrkCollDescr3") \
   X(otrkCollDescr4, b_otrkCollDescr4, "otrkCollDescr4") \
   X(otrkCollDescr5, b_otrkCollDescr5, "otrkCollDescr5") \
   X(&secvtxtrack_, b_secvtxtrack_, "secvtxtrack") \
   X(secvtxtrack_fUniqueID, b_secvtxtrack_fUniqueID, "secvtxtrack.fUniqueID") \
   X(secvtxtrack_fBits, b_secvtxtrack_fBits, "secvtxtrack.fBits") \
   X(secvtxtrack_alg, b_secvtxtrack_alg, "secvtxtrack.alg") \
   X(secvtxtrack_tNGoodHitx, b_secvtxtrack_tNGoodHitx, "secvtxtrack.tNGoodHitx") \
   X(secvtxtrack_tNGoodHitz, b_secvtxtrack_tNGoodHitz, "secvtxtrack.tNGoodHitz") \
   X(secvtxtrack_tNGoodHitSz, b_secvtxtrack_tNGoodHitSz, "secvtxtrack.tNGoodHitSz") \
   X(secvtxtrack_tNGoodHitx_ISL, b_secvtxtrack_tNGoodHitx_ISL, "secvtxtrack.tNGoodHitx_ISL") \
   X(secvtxtrack_tNGoodHitSz_ISL, b_secvtxtrack_tNGoodHitSz_ISL, "secvtxtrack.tNGoodHitSz_ISL") \
   X(secvtxtrack_tNGoodHitx_L00, b_secvtxtrack_tNGoodHitx_L00, "secvtxtrack.tNGoodHitx_L00") \
   X(secvtxtrack_tId, b_secvtxtrack_tId, "secvtxtrack.tId") \
   X(secvtxtrack_tIdDerived, b_secvtxtrack_tIdDerived, "secvtxtrack.tIdDerived") \
   X(secvtxtrack_tIdOrig, b_secvtxtrack_tIdOrig, "secvtxtrack.tIdOrig") \
   X(secvtxtrack_trkLink, b_secvtxtrack_trkLink, "secvtxtrack.trkLink") \
   X(secvtxtrack_sPt, b_secvtxtrack_sPt, "secvtxtrack.sPt") \
   X(secvtxtrack_tEta, b_secvtxtrack_tEta, "secvtxtrack.tEta") \
   X(secvtxtrack_tCur, b_secvtxtrack_tCur, "secvtxtrack.tCur") \
   X(secvtxtrack_tPhi0, b_secvtxtrack_tPhi0, "secvtxtrack.tPhi0") \
   X(secvtxtrack_tD0, b_secvtxtrack_tD0, "secvtxtrack.tD0") \
   X(secvtxtrack_tZ0, b_secvtxtrack_tZ0, "secvtxtrack.tZ0") \
   X(secvtxtrack_tCot, b_secvtxtrack_tCot, "secvtxtrack.tCot") \
   X(secvtxtrack_tCurE, b_secvtxtrack_tCurE, "secvtxtrack.tCurE") \
   X(secvtxtrack_tPhi0E, b_secvtxtrack_tPhi0E, "secvtxtrack.tPhi0E") \
   X(secvtxtrack_tD0E, b_secvtxtrack_tD0E, "secvtxtrack.tD0E") \
   X(secvtxtrack_tZ0E, b_secvtxtrack_tZ0E, "secvtxtrack.tZ0E") \
   X(secvtxtrack_tCotE, b_secvtxtrack_tCotE, "secvtxtrack.tCotE") \
   X(secvtxtrack_sD0, b_secvtxtrack_sD0, "secvtxtrack.sD0") \
   X(secvtxtrack_sD0s, b_secvtxtrack_sD0s, "secvtxtrack.sD0s") \
   X(secvtxtrack_sZ0, b_secvtxtrack_sZ0, "secvtxtrack.sZ0") \
   X(secvtxtrack_sZ0s, b_secvtxtrack_sZ0s, "secvtxtrack.sZ0s") \
   X(secvtxtrack_sB0, b_secvtxtrack_sB0, "secvtxtrack.sB0") \
   X(secvtxtrack_sB0s, b_secvtxtrack_sB0s, "secvtxtrack.sB0s") \
   X(secvtxtrack_sChi2X, b_secvtxtrack_sChi2X, "secvtxtrack.sChi2X") \
   X(secvtxtrack_sNHitX, b_secvtxtrack_sNHitX, "secvtxtrack.sNHitX") \
   X(secvtxtrack_sNHitSZ, b_secvtxtrack_sNHitSZ, "secvtxtrack.sNHitSZ") \
   X(secvtxtrack_sNHitZ, b_secvtxtrack_sNHitZ, "secvtxtrack.sNHitZ") \
   X(secvtxtrack_sNHitX_ISL, b_secvtxtrack_sNHitX_ISL, "secvtxtrack.sNHitX_ISL") \
   X(secvtxtrack_sNHitSZ_ISL, b_secvtxtrack_sNHitSZ_ISL, "secvtxtrack.sNHitSZ_ISL") \
   X(secvtxtrack_sNHitX_L00, b_secvtxtrack_sNHitX_L00, "secvtxtrack.sNHitX_L00") \
   X(secvtxtrack_sType, b_secvtxtrack_sType, "secvtxtrack.sType") \
   X(secvtxtrack_nCotHits, b_secvtxtrack_nCotHits, "secvtxtrack.nCotHits") \
   X(secvtxtrack_tKey1, b_secvtxtrack_tKey1, "secvtxtrack.tKey1") \
   X(secvtxtrack_tKey2, b_secvtxtrack_tKey2, "secvtxtrack.tKey2") \
   X(secvtxtrack_tIsGoodTrack, b_secvtxtrack_tIsGoodTrack, "secvtxtrack.tIsGoodTrack") \
   X(secvtxtrack_tIsPass1Track, b_secvtxtrack_tIsPass1Track, "secvtxtrack.tIsPass1Track") \
   X(secvtxtrack_tIsPass2Track, b_secvtxtrack_tIsPass2Track, "secvtxtrack.tIsPass2Track") \
   X(secvtxtrack_tIsGoodZTrack, b_secvtxtrack_tIsGoodZTrack, "secvtxtrack.tIsGoodZTrack") \
   X(secvtxtrack_tIsUsedTrack, b_secvtxtrack_tIsUsedTrack, "secvtxtrack.tIsUsedTrack") \
   X(secvtxtrack_tIsVeeTrack, b_secvtxtrack_tIsVeeTrack, "secvtxtrack.tIsVeeTrack") \
   X(secvtxtrack_tIsGoodLooseTrack, b_secvtxtrack_tIsGoodLooseTrack, "secvtxtrack.tIsGoodLooseTrack") \
   X(secvtxtrack_tIsPass1LooseTrack, b_secvtxtrack_tIsPass1LooseTrack, "secvtxtrack.tIsPass1LooseTrack") \
   X(secvtxtrack_tIsPass2LooseTrack, b_secvtxtrack_tIsPass2LooseTrack, "secvtxtrack.tIsPass2LooseTrack") \
   X(secvtxtrack_tIsGoodZLooseTrack, b_secvtxtrack_tIsGoodZLooseTrack, "secvtxtrack.tIsGoodZLooseTrack") \
   X(secvtxtrack_tIsUsedLooseTrack, b_secvtxtrack_tIsUsedLooseTrack, "secvtxtrack.tIsUsedLooseTrack") \
   X(secvtxtrack_tIsVeeLooseTrack, b_secvtxtrack_tIsVeeLooseTrack, "secvtxtrack.tIsVeeLooseTrack") \
   X(secvtxtrack_tNSharedHits, b_secvtxtrack_tNSharedHits, "secvtxtrack.tNSharedHits") \
   X(secvtxtrack_tMaxClusterLength, b_secvtxtrack_tMaxClusterLength, "secvtxtrack.tMaxClusterLength") \
   X(secvtxtrack_tMaxClusterLengthPhi, b_secvtxtrack_tMaxClusterLengthPhi, "secvtxtrack.tMaxClusterLengthPhi") \
   X(secvtxtrack_tMaxClusterLengthZ, b_secvtxtrack_tMaxClusterLengthZ, "secvtxtrack.tMaxClusterLengthZ") \
   X(secvtxtrack_tMaxClusterLengthSas, b_secvtxtrack_tMaxClusterLengthSas, "secvtxtrack.tMaxClusterLengthSas") \
   X(secvtxtrack_tNIntersections, b_secvtxtrack_tNIntersections, "secvtxtrack.tNIntersections") \
   X(secvtxtrack_tNGoodLayers, b_secvtxtrack_tNGoodLayers, "secvtxtrack.tNGoodLayers") \
   X(secvtxtrack_tNErrors, b_secvtxtrack_tNErrors, "secvtxtrack.tNErrors") \
   X(secvtxtrack_tHitPattern, b_secvtxtrack_tHitPattern, "secvtxtrack.tHitPattern") \
   X(secvtxtrack_tErrorLayers, b_secvtxtrack_tErrorLayers, "secvtxtrack.tErrorLayers") \
   X(secvtxtrack_tIntegratedLayers, b_secvtxtrack_tIntegratedLayers, "secvtxtrack.tIntegratedLayers") \
   X(secvtxtrack_tHitPatternZ, b_secvtxtrack_tHitPatternZ, "secvtxtrack.tHitPatternZ") \
   X(secvtxtrack_tErrorLayersZ, b_secvtxtrack_tErrorLayersZ, "secvtxtrack.tErrorLayersZ") \
   X(secvtxtrack_tIntegratedLayersZ, b_secvtxtrack_tIntegratedLayersZ, "secvtxtrack.tIntegratedLayersZ") \
   X(secvtxtrack_tNMissedLayers, b_secvtxtrack_tNMissedLayers, "secvtxtrack.tNMissedLayers") \
   X(secvtxtrack_tNMissedLayersZ, b_secvtxtrack_tNMissedLayersZ, "secvtxtrack.tNMissedLayersZ") \
   X(secvtxtrack_tNMissedLayersISL, b_secvtxtrack_tNMissedLayersISL, "secvtxtrack.tNMissedLayersISL") \
   X(secvtxtrack_tNMissedLayersZISL, b_secvtxtrack_tNMissedLayersZISL, "secvtxtrack.tNMissedLayersZISL") \
   X(secvtxtrack_tNMissedLayersL00, b_secvtxtrack_tNMissedLayersL00, "secvtxtrack.tNMissedLayersL00") \
   X(secvtxtrack_tWhyBadISLsz, b_secvtxtrack_tWhyBadISLsz, "secvtxtrack.tWhyBadISLsz") \
   X(secvtxtrack_tWhyBadISLx, b_secvtxtrack_tWhyBadISLx, "secvtxtrack.tWhyBadISLx") \
   X(secvtxtrack_tWhyBadsz, b_secvtxtrack_tWhyBadsz, "secvtxtrack.tWhyBadsz") \
   X(secvtxtrack_tWhyBadz, b_secvtxtrack_tWhyBadz, "secvtxtrack.tWhyBadz") \
   X(secvtxtrack_tWhyBadx, b_secvtxtrack_tWhyBadx, "secvtxtrack.tWhyBadx") \
   X(secvtxtrack_tIsLepton, b_secvtxtrack_tIsLepton, "secvtxtrack.tIsLepton") \
   X(secvtxtrack_tIsSvt, b_secvtxtrack_tIsSvt, "secvtxtrack.tIsSvt") \
   X(secvtxtrack_tIsSuggested, b_secvtxtrack_tIsSuggested, "secvtxtrack.tIsSuggested") \
   X(secvtxtrack_tIsRequired, b_secvtxtrack_tIsRequired, "secvtxtrack.tIsRequired") \
   X(secvtxtrack_tIsSkipped, b_secvtxtrack_tIsSkipped, "secvtxtrack.tIsSkipped") \
   X(secvtxtrack_tGenpIndex, b_secvtxtrack_tGenpIndex, "secvtxtrack.tGenpIndex") \
   X(secvtxtrack_tCov, b_secvtxtrack_tCov, "secvtxtrack.tCov[15]") \
   X(secvtxtrack_is_HFdaughter, b_secvtxtrack_is_HFdaughter, "secvtxtrack.is_HFdaughter") \
   X(&numSecvtxTracks, b_numSecvtxTracks, "numSecvtxTracks") \
   X(&tjassoc_, b_tjassoc_, "tjassoc") \
   X(tjassoc_fUniqueID, b_tjassoc_fUniqueID, "tjassoc.fUniqueID") \
   X(tjassoc_fBits, b_tjassoc_fBits, "tjassoc.fBits") \
   X(tjassoc_jetid, b_tjassoc_jetid, "tjassoc.jetid") \
   X(tjassoc_trkid, b_tjassoc_trkid, "tjassoc.trkid") \
   X(tjassoc_acode, b_tjassoc_acode, "tjassoc.acode") \
   X(&numTJAssoc, b_numTJAssoc, "numTJAssoc") \
   X(&tvassoc_, b_tvassoc_, "tvassoc") \
   X(tvassoc_fUniqueID, b_tvassoc_fUniqueID, "tvassoc.fUniqueID") \
   X(tvassoc_fBits, b_tvassoc_fBits, "tvassoc.fBits") \
   X(tvassoc_vtxid, b_tvassoc_vtxid, "tvassoc.vtxid") \
   X(tvassoc_trkid, b_tvassoc_trkid, "tvassoc.trkid") \
   X(&numTVAssoc, b_numTVAssoc, "numTVAssoc") \
   X(&jetprobtrack_, b_jetprobtrack_, "jetprobtrack") \
   X(jetprobtrack_fUniqueID, b_jetprobtrack_fUniqueID, "jetprobtrack.fUniqueID") \
   X(jetprobtrack_fBits, b_jetprobtrack_fBits, "jetprobtrack.fBits") \
   X(jetprobtrack_tId, b_jetprobtrack_tId, "jetprobtrack.tId") \
   X(jetprobtrack_tPt, b_jetprobtrack_tPt, "jetprobtrack.tPt") \
   X(jetprobtrack_tTheta, b_jetprobtrack_tTheta, "jetprobtrack.tTheta") \
   X(jetprobtrack_tEta, b_jetprobtrack_tEta, "jetprobtrack.tEta") \
   X(jetprobtrack_tPhi0, b_jetprobtrack_tPhi0, "jetprobtrack.tPhi0") \
   X(jetprobtrack_tNSvxLayer, b_jetprobtrack_tNSvxLayer, "jetprobtrack.tNSvxLayer") \
   X(jetprobtrack_tNSvxHit, b_jetprobtrack_tNSvxHit, "jetprobtrack.tNSvxHit") \
   X(jetprobtrack_tNSvxPhiHit, b_jetprobtrack_tNSvxPhiHit, "jetprobtrack.tNSvxPhiHit") \
   X(jetprobtrack_tNSvxStHit, b_jetprobtrack_tNSvxStHit, "jetprobtrack.tNSvxStHit") \
   X(jetprobtrack_tNSvxZHit, b_jetprobtrack_tNSvxZHit, "jetprobtrack.tNSvxZHit") \
   X(jetprobtrack_tTotNSvxRPhiHit, b_jetprobtrack_tTotNSvxRPhiHit, "jetprobtrack.tTotNSvxRPhiHit") \
   X(jetprobtrack_tTotNGdSvxRPhiHit, b_jetprobtrack_tTotNGdSvxRPhiHit, "jetprobtrack.tTotNGdSvxRPhiHit") \
   X(jetprobtrack_tD0, b_jetprobtrack_tD0, "jetprobtrack.tD0") \
   X(jetprobtrack_tD0Err, b_jetprobtrack_tD0Err, "jetprobtrack.tD0Err") \
   X(jetprobtrack_tSignD0, b_jetprobtrack_tSignD0, "jetprobtrack.tSignD0") \
   X(jetprobtrack_tZ0, b_jetprobtrack_tZ0, "jetprobtrack.tZ0") \
   X(jetprobtrack_tZ0Err, b_jetprobtrack_tZ0Err, "jetprobtrack.tZ0Err") \
   X(jetprobtrack_tSignZ0, b_jetprobtrack_tSignZ0, "jetprobtrack.tSignZ0") \
   X(jetprobtrack_tProbRPhi, b_jetprobtrack_tProbRPhi, "jetprobtrack.tProbRPhi") \
   X(jetprobtrack_tProbRZ, b_jetprobtrack_tProbRZ, "jetprobtrack.tProbRZ") \
   X(jetprobtrack_tProb3D, b_jetprobtrack_tProb3D, "jetprobtrack.tProb3D") \
   X(jetprobtrack_tNCotHit, b_jetprobtrack_tNCotHit, "jetprobtrack.tNCotHit") \
   X(jetprobtrack_tNCotAxHit, b_jetprobtrack_tNCotAxHit, "jetprobtrack.tNCotAxHit") \
   X(jetprobtrack_tNCotStHit, b_jetprobtrack_tNCotStHit, "jetprobtrack.tNCotStHit") \
   X(jetprobtrack_tTrackQtyRPhi, b_jetprobtrack_tTrackQtyRPhi, "jetprobtrack.tTrackQtyRPhi") \
   X(jetprobtrack_tTrackQtyRZ, b_jetprobtrack_tTrackQtyRZ, "jetprobtrack.tTrackQtyRZ") \
   X(jetprobtrack_tLongLiveFlagRPhi, b_jetprobtrack_tLongLiveFlagRPhi, "jetprobtrack.tLongLiveFlagRPhi") \
   X(jetprobtrack_tLongLiveFlagRZ, b_jetprobtrack_tLongLiveFlagRZ, "jetprobtrack.tLongLiveFlagRZ") \
   X(jetprobtrack_tIsGoodRPhi, b_jetprobtrack_tIsGoodRPhi, "jetprobtrack.tIsGoodRPhi") \
   X(jetprobtrack_tIsGoodRZ, b_jetprobtrack_tIsGoodRZ, "jetprobtrack.tIsGoodRZ") \
   X(&numJetProbTracks, b_numJetProbTracks, "numJetProbTracks") \
   X(&jetprobTJassoc_, b_jetprobTJassoc_, "jetprobTJassoc") \
   X(jetprobTJassoc_fUniqueID, b_jetprobTJassoc_fUniqueID, "jetprobTJassoc.fUniqueID") \
   X(jetprobTJassoc_fBits, b_jetprobTJassoc_fBits, "jetprobTJassoc.fBits") \
   X(jetprobTJassoc_jetid, b_jetprobTJassoc_jetid, "jetprobTJassoc.jetid") \
   X(jetprobTJassoc_trkid, b_jetprobTJassoc_trkid, "jetprobTJassoc.trkid") \
   X(&numJetProbTJAssoc, b_numJetProbTJAssoc, "numJetProbTJAssoc") \
   X(&obsp_, b_obsp_, "obsp") \
   X(obsp_fUniqueID, b_obsp_fUniqueID, "obsp.fUniqueID") \
   X(obsp_fBits, b_obsp_fBits, "obsp.fBits") \
   X(obsp_index, b_obsp_index, "obsp.index") \
   X(obsp_vrqid, b_obsp_vrqid, "obsp.vrqid") \
   X(obsp_hepglink, b_obsp_hepglink, "obsp.hepglink") \
   X(obsp_dkmode, b_obsp_dkmode, "obsp.dkmode") \
   X(obsp_px, b_obsp_px, "obsp.px") \
   X(obsp_py, b_obsp_py, "obsp.py") \
   X(obsp_pz, b_obsp_pz, "obsp.pz") \
   X(obsp_m, b_obsp_m, "obsp.m") \
   X(obsp_qcharge, b_obsp_qcharge, "obsp.qcharge") \
   X(obsp_path, b_obsp_path, "obsp.path") \
   X(obsp_motherid, b_obsp_motherid, "obsp.motherid") \
   X(obsp_nda, b_obsp_nda, "obsp.nda") \
   X(obsp_Vx, b_obsp_Vx, "obsp.Vx") \
   X(obsp_Vy, b_obsp_Vy, "obsp.Vy") \
   X(obsp_Vz, b_obsp_Vz, "obsp.Vz") \
   X(obsp_Vt, b_obsp_Vt, "obsp.Vt") \
   X(obsp_is_bdaughter, b_obsp_is_bdaughter, "obsp.is_bdaughter") \
   X(obsp_is_cdaughter, b_obsp_is_cdaughter, "obsp.is_cdaughter") \
   X(obsp_beauty, b_obsp_beauty, "obsp.beauty") \
   X(obsp_charm, b_obsp_charm, "obsp.charm") \
   X(obsp_jmo1, b_obsp_jmo1, "obsp.jmo1") \
   X(obsp_jda1, b_obsp_jda1, "obsp.jda1") \
   X(obsp_jda2, b_obsp_jda2, "obsp.jda2") \
   X(&numObspObjs, b_numObspObjs, "numObspObjs")

// MEVLARK_GROUPS(X): X(group name, count handle, capacity) for each entry, in record order.
#define MEVLARK_GROUPS(X) \
   X("evt", b_evt_, kMaxevt) \
   X("summary", b_summary_, kMaxsummary) \
   X("privertex", b_privertex_, kMaxprivertex) \
   X("zvtxs", b_zvtxs_, kMaxzvtxs) \
   X("hepg", b_hepg_, kMaxhepg) \
   X("muon", b_muon_, kMaxmuon) \
   X("sltmu", b_sltmu_, kMaxsltmu) \
   X("cosmic", b_cosmic_, kMaxcosmic) \
   X("electron", b_electron_, kMaxelectron) \
   X("tau", b_tau_, kMaxtau) \
   X("jet", b_jet_, kMaxjet) \
   X("met", b_met_, kMaxmet) \
   X("topfit", b_topfit_, kMaxtopfit) \
   X("trigInfo", b_trigInfo_, kMaxtrigInfo) \
   X("trigName", b_trigName_, kMaxtrigName) \
   X("l2Cal", b_l2Cal_, kMaxl2Cal) \
   X("offltrack", b_offltrack_, kMaxoffltrack) \
   X("secvtxtrack", b_secvtxtrack_, kMaxsecvtxtrack) \
   X("tjassoc", b_tjassoc_, kMaxtjassoc) \
   X("tvassoc", b_tvassoc_, kMaxtvassoc) \
   X("jetprobtrack", b_jetprobtrack_, kMaxjetprobtrack) \
   X("jetprobTJassoc", b_jetprobTJassoc_, kMaxjetprobTJassoc) \
   X("obsp", b_obsp_, kMaxobsp)

// MEVLARK_STRINGS(X): X(branch name, handle, length) for each entry, in record order.
#define MEVLARK_STRINGS(X) \
   X("muoViewDescr1", b_muoViewDescr1, 40) \
   X("muoViewDescr2", b_muoViewDescr2, 40) \
   X("muoViewDescr3", b_muoViewDescr3, 40) \
   X("muoViewDescr4", b_muoViewDescr4, 40) \
   X("muoViewDescr5", b_muoViewDescr5, 40) \
   X("eleViewDescr1", b_eleViewDescr1, 40) \
   X("eleViewDescr2", b_eleViewDescr2, 40) \
   X("eleViewDescr3", b_eleViewDescr3, 40) \
   X("eleViewDescr4", b_eleViewDescr4, 40) \
   X("eleViewDescr5", b_eleViewDescr5, 40) \
   X("jetCollDescr1", b_jetCollDescr1, 40) \
   X("jetCollDescr2", b_jetCollDescr2, 40) \
   X("jetCollDescr3", b_jetCollDescr3, 40) \
   X("jetCollDescr4", b_jetCollDescr4, 40) \
   X("jetCollDescr5", b_jetCollDescr5, 40) \
   X("jetCollDescr6", b_jetCollDescr6, 40) \
   X("jetCollDescr7", b_jetCollDescr7, 40) \
   X("jetCollDescr8", b_jetCollDescr8, 40) \
   X("jetCollDescr9", b_jetCollDescr9, 40) \
   X("jetCollDescr10", b_jetCollDescr10, 40) \
   X("jetCollDescr11", b_jetCollDescr11, 40) \
   X("jetCollDescr12", b_jetCollDescr12, 40) \
   X("jetCollDescr13", b_jetCollDescr13, 40) \
   X("jetCollDescr14", b_jetCollDescr14, 40) \
   X("jetCollDescr15", b_jetCollDescr15, 40) \
   X("trigBitDescr0", b_trigBitDescr0, 40) \
   X("trigBitDescr1", b_trigBitDescr1, 40) \
   X("trigBitDescr2", b_trigBitDescr2, 40) \
   X("trigBitDescr3", b_trigBitDescr3, 40) \
   X("trigBitDescr4", b_trigBitDescr4, 40) \
   X("trigBitDescr5", b_trigBitDescr5, 40) \
   X("trigBitDescr6", b_trigBitDescr6, 40) \
   X("trigBitDescr7", b_trigBitDescr7, 40) \
   X("trigBitDescr8", b_trigBitDescr8, 40) \
   X("trigBitDescr9", b_trigBitDescr9, 40) \
   X("otrkCollDescr1", b_otrkCollDescr1, 40) \
   X("otrkCollDescr2", b_otrkCollDescr2, 40) \
   X("otrkCollDescr3", b_otrkCollDescr3, 40) \
   X("otrkCollDescr4", b_otrkCollDescr4, 40) \
   X("otrkCollDescr5", b_otrkCollDescr5, 40)

// The first bound member and the last handle: the constructor zeroes all from one to the other.
#define MEVLARK_FIRST_MEMBER evt_
// The constructor clears up to one past this handle, so that its own bytes are included. The name
// has to stay that of the last handle in the class: naming an earlier one would leave the handles
// behind it undefined, and a test for null on them would then mean nothing.
#define MEVLARK_LAST_HANDLE b_numObspObjs
// END GENERATED lists

#endif

#ifdef Mevlark_cxx

#include "MevlarkInput.h"

namespace {

// Where the default input chain lives: the resources Mevlark.InputDir and
// Mevlark.FileStem (.rootrc or gEnv->SetValue), defaulting to the sample
// input that "make sample" writes into data/ of the checkout.
const char *MevlarkInputDir()
{
   // GetValue returns the value of the resource, or the second argument when it is not set. The
   // pointer is into storage that ROOT manages and is not to be freed; a later change of the
   // resource may invalidate it, so the caller copies the text. The default is a relative path,
   // which is resolved against the directory the program runs in.
   return gEnv->GetValue("Mevlark.InputDir", "data");
}

// The common first part of the file names. It goes in front of the underscore and the number, so a
// stem of "abc" leads to abc_1-Inclusive.root, abc_10-Inclusive.root and so on.
const char *MevlarkFileStem()
{
   // Read afresh on each call. A value set through gEnv->SetValue takes effect for the next
   // Mevlark that is built without a tree, and has no influence on chains that exist already.
   return gEnv->GetValue("Mevlark.FileStem", "mevlark_ttbar");
}

// The 40 files of the data set, in the text order of their numbers
// (1, 10 to 19, 2, 20 to 29, ..., 4, 40, 5 to 9), each with the count
// "not yet known" so that the chain's total is counted from the files.
// Each is added by its exact name: nothing in a folder's name is read as a
// wildcard.
TChain *MevlarkDefaultChain()
{
   // The numbers are kept as text because they are sorted as text and then put into file names.
   // The order of the files matters beyond this function: a chain numbers its entries file after
   // file, so the same entry number means another event if the files are added in another order.
   std::vector<std::string> numbers;
   // Gives "1" to "40" without leading zeros, as in the file names. Both ends are included.
   for (Int_t n = 1; n <= 40; ++n)
      numbers.push_back(std::to_string(n));
   // Text comparison goes character by character, so "10" sorts before "2", and "1" before "10"
   // because it is the shorter beginning. File 10 therefore becomes tree number 1 of the chain,
   // file 2 tree number 11, and file 9 the last one, number 39. If file 1 held 500 entries, entry
   // 500 would be the first one of file 10 and not of file 2.
   std::sort(numbers.begin(), numbers.end());
   // The first argument is the name of the tree that the chain looks for. The chain is created on
   // the heap, since it has to outlive this function: the constructor passes it to Init, which
   // keeps the pointer.
   TChain *chain = new TChain("Mevlark", "");
   // Stored as a TString, which copies the characters. The pointer from gEnv is thus not needed
   // after this line, and the directory used for the files is the same one that appears in the
   // description below.
   const TString dir = MevlarkInputDir();
   // Copied for the same reason as the directory. With both parts held as TString, the names in
   // the loop can be put together with +, which would not work between two const char pointers.
   const TString stem = MevlarkFileStem();
   // With the default settings the second name is data/mevlark_ttbar_10-Inclusive.root/Mevlark,
   // where the last part is the tree inside the file. TTree::kMaxEntries makes AddFile note the
   // name without opening the file, so building the chain is quick and succeeds even for a file
   // that is not there. Such a file shows itself when the chain first tries to load it.
   for (const std::string &n : numbers)
      chain->AddFile(dir + "/" + stem + "_" + n.c_str() + "-Inclusive.root/Mevlark", TTree::kMaxEntries);
   // Attaches a description to the chain. It gives the two values twice, first as the path pattern
   // and then next to the names of the settings they came from, hence four arguments for two
   // strings. The formatted TString is a temporary that lives to the end of this statement, so the
   // pointer from Data() is good for the duration of the call.
   MevlarkMarkDefault(chain, TString::Format("the default chain, %s/%s_N-Inclusive.root for N = 1 to 40: the "
                                             "settings Mevlark.InputDir \"%s\" and Mevlark.FileStem \"%s\"",
                                             dir.Data(), stem.Data(), dir.Data(), stem.Data())
                                 .Data());
   // At this point no file has been opened here; the names are just listed. The caller receives
   // the plain pointer.
   return chain;
}

// This object as the input checks see it.
MevlarkObject MevlarkSelf(const Mevlark &ev)
{
   // The address and size mark out the memory that the object occupies, and the third value is the
   // tree it holds at this moment. Init must therefore call this after fChain has been set, while
   // for the attempt to attach it writes the three values out with the new tree. The methods build
   // the triple on each call and do not store it, so it follows a change of fChain.
   return {&ev, sizeof(Mevlark), ev.fChain};
}

} // namespace

// Clears, then sets the two members in front of the cleared block, then attaches. The block is
// cleared as raw bytes from evt_ to the end of the last handle, which gives zero for the numbers,
// empty texts and null handles. The counts are 0 as a result, so a loop over a group before the
// first read does nothing. The object takes about 415 kB, which matters when it is a local
// variable on a small stack.
Mevlark::Mevlark(TTree *tree)
{
   // Every bound member and handle reads as zero until the first entry.
   std::memset(static_cast<void *>(&MEVLARK_FIRST_MEMBER), 0,
               reinterpret_cast<char *>(&MEVLARK_LAST_HANDLE + 1) - reinterpret_cast<char *>(&MEVLARK_FIRST_MEMBER));
   // Not covered by the clearing above, and needed before Init: Init returns early when the tree
   // is not accepted and then leaves this pointer as it is. Set to null, it makes the methods and
   // the destructor treat the object as empty; an undefined value would be followed as if it were
   // a tree.
   fChain = 0;
   // Init sets the same value once a tree is attached. It is set here as well so that the object
   // has a defined state when Init returns early.
   fCurrent = -1;
   // The declaration gives the argument a default of 0, so Mevlark ev; reads the default chain. A
   // null pointer passed on purpose, or one from a lookup that found no tree, cannot be told apart
   // from the default and leads to the same chain. Check a tree before passing it if that is not
   // wanted.
   if (tree == 0)
      tree = MevlarkDefaultChain();
   // Constructing never fails by an explicit return code. If Init did not accept the tree, fChain
   // is still null, the members are zero, GetEntry returns 0 and LoadTree returns -5. Testing
   // fChain after construction shows this at once.
   Init(tree);
}

// Decides whether this object is the one that the tree writes into, gives up its own registration,
// and then undoes the binding and closes the file. The steps after the decision depend on that
// order: the tree must lose its addresses while it still exists, and the file must go last because
// a tree read from it goes with it. The caller's pointer to such a tree is invalid afterwards.
Mevlark::~Mevlark()
{
   // Only the object whose members the tree fills closes its file: a copy
   // leaves it open for the object that still reads it.  A tree that is gone,
   // or that no Init attached, is left alone.
   const MevlarkObject self = MevlarkSelf(*this);
   // Three questions from left to right, each asked only if the one before it was answered with
   // yes, so a null pointer or a tree that is gone is not looked into. The answer is stored before
   // MevlarkDetach is called, as it concerns the attachment that this call ends. For a copy,
   // fChain is set but the tree's addresses lie in the other object, so the result is false.
   const bool owner = fChain && MevlarkTreeAttached(self) && MevlarkFillsMembers(self, {}, nullptr);
   // Runs for an owner and for a copy alike, before the early return. An object that ends without
   // this step would leave its address behind, and a later object may be created at the same
   // address.
   MevlarkDetach(this);
   // From here on the tree itself is touched, so the return covers the empty object, the copy and
   // the object whose tree is already gone. For these the file stays open, and closing it is left
   // to whoever still uses it.
   if (!owner)
      return;
   // Unbound first: a tree left bound to freed members would read into them.
   fChain->ResetBranchAddresses();
   // Takes back the SetMakeClass(1) from Init, so that a chain that outlives this object reads its
   // branches in ROOT's normal way again. It has to come before the file is deleted, because a
   // tree that belongs to the file does not exist after that.
   fChain->SetMakeClass(0);
   // The file is closed even if the caller opened it and passed in one of its trees, so the caller
   // must not delete it a second time. GetCurrentFile returns null for a tree that lives in memory
   // and for a chain that has no file open; deleting a null pointer does nothing.
   delete fChain->GetCurrentFile(); // the trees in it are gone: ROOT's deletion notices say so
}

// Checks first and reads second. The check has to come before the read because ROOT writes into
// the arrays while reading, and a count above the capacity would by then have damaged other
// members. The handles are not refreshed here, even if the read moves the chain to another file;
// LoadTree does that at its next call.
Int_t Mevlark::GetEntry(Int_t entry)
{
   // Read contents of entry, unless a file that it is read from holds what
   // the members cannot take.
   if (!fChain)
      return 0;
   // Built after the test for null, so the tree pointer in it is set. It is passed to each of the
   // checks below, which thereby speak about the same object and tree.
   const MevlarkObject self = MevlarkSelf(*this);
   // The test for a tree that is gone stands first, since the others have to look into the tree.
   // The method name is handed along as text for messages. The outcome of MevlarkEntryReadable
   // goes through MevlarkPositioned whether it is good or bad, and not just when it is bad. Show
   // relies on such a record when it is asked for the entry read last.
   if (MevlarkTreeGone(self, "Mevlark::GetEntry") ||
       !MevlarkPositioned(self, MevlarkEntryReadable(self, entry, "Mevlark::GetEntry")))
      return 0;
   // The second argument 0 restricts the read to active branches, so branches switched off with
   // SetBranchStatus are skipped and their members keep their former contents. ROOT returns the
   // bytes read, 0 for an entry that does not exist and -1 for an input error. The result is
   // passed on unchanged, so a caller should test for a value above 0, not just for a value other
   // than 0.
   return fChain->GetEntry(entry, 0);
}

// The check happens in two stages: before ROOT opens anything for the entry, and again on the tree
// that is then loaded. Between the two, the tree is switched and the handles are brought up to
// date if needed. The return value is the entry number within the file, fit for the GetEntry of a
// single handle.
Int_t Mevlark::LoadTree(Int_t entry)
{
   // Set the environment to read one entry
   if (!fChain)
      return -5;
   // Made once per call, after the test for null. It remains valid through the whole method
   // because nothing below changes fChain.
   const MevlarkObject self = MevlarkSelf(*this);
   // A tree that has been deleted gives the same -5 as no tree at all. The caller can treat both
   // as the end of the input; neither is a property of the particular entry.
   if (MevlarkTreeGone(self, "Mevlark::LoadTree"))
      return -5;
   // Every file that ROOT would open and bind for the entry is checked first.
   if (!MevlarkPositioned(self, MevlarkClearToLoad(fChain, entry)))
      return kMevlarkCapacityExceeded;
   // For a chain this opens the right file if it is not open yet and turns the number in the chain
   // into the number in that file. With 100 entries in the first file, entry 100 becomes 0 in the
   // second. For a single tree the number comes back unchanged if it exists.
   Int_t centry = fChain->LoadTree(entry);
   // The codes of ROOT pass through as they are, for instance -2 for an entry number outside the
   // chain. The handles and fCurrent are left alone in this case. An event loop that runs until
   // the first negative value ends here when the chain is exhausted.
   if (centry < 0)
      return centry;
   // The answer is stored and not acted upon yet. The handles must follow the chain to the new
   // tree even if its contents do not fit, because the chain has moved already, and handles of the
   // former tree would be dangling. The refusal is given in the return statement.
   const bool fits = MevlarkFitsNow(fChain);
   // Another file, a tree that the handles do not come from (GetEntry or Show
   // moved the chain away and back), or a friend that moved to another tree.
   if (fChain->IsA() == TChain::Class() &&
       (fChain->GetTreeNumber() != fCurrent || MevlarkHandlesStale(self) || MevlarkFriendsMoved(self))) {
      // Updated before the handles are fetched, so that the next call for an entry of the same
      // file finds equal numbers and skips the lookup of 1195 branches. For a single tree this
      // block is not entered, because the handles from Init stay right as long as the tree does.
      fCurrent = fChain->GetTreeNumber();
      // The one place besides Init where the handles are renewed. It is reached when any one of
      // the three conditions holds; the comparison of tree numbers alone would miss a chain that
      // left a file and came back to it, as the number is the same but the tree is a new object.
      Notify();
   }
   // MevlarkBound is asked only when the contents fit. Its combined answer is recorded again
   // through MevlarkPositioned, this time for the tree that is really loaded, and it decides
   // between the local entry number and kMevlarkCapacityExceeded. That constant is -10, so a
   // single test for a negative result covers both it and ROOT's codes.
   return MevlarkPositioned(self, fits && MevlarkBound(self, "Mevlark::LoadTree")) ? centry
                                                                                   : kMevlarkCapacityExceeded;
}

// The order here matters. The tables of what the members can take are set first, since the checks
// depend on them. Then the tree is attached, put into the mode for plain members, tested and
// bound; then the first tree is loaded and the handles are fetched; missing branches are reported
// last. Binding before the mode is set, or fetching before a tree is loaded, would not give the
// wanted result.
void Mevlark::Init(TTree *tree)
{
   // Attach tree and bind every leaf to its member, in record order, once the
   // tree that the binding reaches now was checked afresh.
   // What each member takes, from its declaration: built by the compiler.
#define MEVLARK_SPEC(address, handle, branch)                                                                \
   {branch, #handle, MevlarkShape<decltype(address)>::kType, MevlarkShape<decltype(address)>::kValues},
   // One line for each of the 1195 branches. For the count of the first group it reads {"evt",
   // "b_evt_", ...} with the shape of Int_t *, and for muon_Dx with the shape of Float_t[17][4],
   // since decltype keeps the lengths of a member array. decltype does not evaluate its operand,
   // so the table does not depend on any particular object and one static copy serves all.
   static const MevlarkMemberSpec kSpecs[] = {MEVLARK_BRANCHES(MEVLARK_SPEC)};
#undef MEVLARK_SPEC
// Groups and texts have lists of the same form: a name, a handle and a number. One macro therefore
// serves both tables. The handle is not needed for a limit and is dropped.
#define MEVLARK_LIMIT(name, handle, most) {name, most},
   // Has 23 lines such as {"jet", 156} and {"zvtxs", 3}. The numbers are the constants that size
   // the arrays, so the limit cannot differ from the room that there is. The names are those of
   // the count branches, without a dot.
   static const MevlarkLimit kGroups[] = {MEVLARK_GROUPS(MEVLARK_LIMIT)};
   // Has 40 lines, each with the length 40 from the list of texts. These lengths are written out
   // as numbers in the list, in contrast to the group capacities, so they have to be kept equal to
   // the lengths in the member declarations.
   static const MevlarkLimit kStrings[] = {MEVLARK_STRINGS(MEVLARK_LIMIT)};
#undef MEVLARK_LIMIT
   // Each of the three parts is a table and its number of lines. The number is the size of the
   // table divided by the size of one line, so it follows when branches are added. The tables are
   // static because they are referred to after Init has returned. This runs ahead of the test for
   // a null tree, so the tables are known even after a call that attaches nothing.
   MevlarkSpecs() = {{kSpecs, sizeof kSpecs / sizeof kSpecs[0]},
                     {kGroups, sizeof kGroups / sizeof kGroups[0]},
                     {kStrings, sizeof kStrings / sizeof kStrings[0]}};
   // The null test comes first, so MevlarkAttach is not called without a tree. The triple is
   // written out with the new tree because fChain still holds the old one, or null. On a refusal
   // nothing of this object has been changed: fChain, fCurrent and the handles remain from before.
   if (!tree || !MevlarkAttach({this, sizeof(Mevlark), tree}))
      return;
   // The new tree replaces the old one here, after it has been accepted. A tree attached earlier
   // is not deleted by this line.
   fChain = tree;
   // Makes the next LoadTree on a chain fetch the handles. If the number of the former chain were
   // kept and the new chain happened to be at the same number, the comparison in LoadTree would
   // see no change.
   fCurrent = -1;
   // Tells ROOT that the addresses to come are those of plain arrays and numbers, one per leaf,
   // and not of complete objects. It has to be in force before the addresses are set, since they
   // would otherwise be taken for addresses of objects. The destructor sets the mode back to 0.
   fChain->SetMakeClass(1);
   // Taken now and not at the top of the method, because it has to contain the new tree.
   const MevlarkObject self = MevlarkSelf(*this);
   // The outcome is kept in a variable because four later steps depend on it. When it is false,
   // the tree stays attached but gets no addresses, so ROOT has no way to write into the members.
   // The object then exists with zeros, and the outcome is passed to MevlarkSetBound.
   const bool bindable = MevlarkBindable(fChain);
   // The braces also limit the life of the object quiet: it ends with the block, so ROOT's
   // messages are held back during the binding and not during the loading, fetching and reporting
   // that follow.
   if (bindable) {
      // ROOT's line for every leaf that the input lacks is replaced by one
      // line of the class, below.
      MevlarkQuiet quiet;
// Turns each line of the list into a call such as fChain->SetBranchAddress("evt", &evt_) or, for
// an array, fChain->SetBranchAddress("evt.runNumber", evt_runNumber). The handle is left out here
// and filled by Notify. A chain remembers the addresses and applies them to each file that it
// opens later, so binding once is enough.
#define MEVLARK_BIND(address, handle, branch) fChain->SetBranchAddress(branch, address);
      MEVLARK_BRANCHES(MEVLARK_BIND)
#undef MEVLARK_BIND
   }
   // Stored in both cases. LoadTree and Show ask for it later through MevlarkBound, so an object
   // whose tree was not bound is refused there as well, and not just in this method.
   MevlarkSetBound(self, bindable);
   // Done after the binding so that the addresses are in place when the first file is opened.
   // Without this step a fresh chain has no tree, and Notify would set all handles to null.
   if (bindable)
      MevlarkLoadFirstTree(fChain);
   // Called whether or not the tree was bound. If nothing is loaded, this sets the handles to
   // null, which also removes those that an earlier tree had left when Init is called a second
   // time.
   Notify();
   // Comes last, because which branches are absent can be told only once a tree has been loaded.
   // It is skipped for a tree that was not bound, where a list of absent branches would add
   // nothing.
   if (bindable)
      MevlarkReportAbsent(fChain);
}

// Writes all 1195 handles on each call and keeps no earlier value, so the handles come from one
// and the same tree afterwards. A branch that the file lacks gives a null handle, as GetBranch
// returns null for an unknown name. That is no error here; code that reads through a handle has to
// test it.
Bool_t Mevlark::Notify()
{
   // Fetch every branch handle of the current file.  A chain with no tree
   // loaded has no branch to give: the handles are null, and no look-up makes
   // the chain try its files again.
   const MevlarkObject self = MevlarkSelf(*this);
   // With no tree there is nothing to ask, and a tree that is gone must not be asked. The handles
   // are left as they are in both cases. The result is kTRUE here too, so the caller cannot see
   // the difference.
   if (!fChain || MevlarkTreeGone(self, "Mevlark::Notify"))
      return kTRUE;
   // For a single tree GetTree returns the tree itself, so the value is false. For a chain it is
   // the tree of the open file, or null before the first file has been loaded and after one could
   // not be opened.
   const bool none = !fChain->GetTree();
// The first line becomes b_evt_ = none ? nullptr : fChain->GetBranch("evt"). The names are the
// same strings that were used for the addresses, including those with lengths such as
// "muon.Dx[4]", as both come from one list. The lookup goes through fChain, so for a chain it
// reaches the tree that is current now.
#define MEVLARK_FETCH(address, handle, branch) handle = none ? nullptr : fChain->GetBranch(branch);
   MEVLARK_BRANCHES(MEVLARK_FETCH)
#undef MEVLARK_FETCH
   MevlarkHandlesFetched(self);
   // Reached after MevlarkHandlesFetched has been told that the handles are new. LoadTree asks
   // MevlarkHandlesStale later, so the two belong together: fetching handles anywhere else without
   // that call would leave this question without a proper answer.
   return kTRUE;
}

// Chooses between two kinds of check and then leaves the printing to ROOT. A number from 0 up is
// checked like in GetEntry, since ROOT will read it into the members. For the entry in memory no
// read takes place, so the question is whether what is there may be shown.
void Mevlark::Show(Int_t entry)
{
   // Print contents of entry, at most 20 values per leaf; -1 is the entry read
   // last.  An entry that GetEntry refuses is not read or printed either, nor
   // the last one after a refusal, nor anything while a chain has no tree.
   if (!fChain)
      return;
   const MevlarkObject self = MevlarkSelf(*this);
   // Comes before anything that looks into the tree, as in GetEntry and LoadTree. A tree may have
   // been deleted by its file while this object still holds the pointer.
   if (MevlarkTreeGone(self, "Mevlark::Show"))
      return;
   // The condition is true when the entry must not be shown. For a number from 0 up it is the
   // negated check. Otherwise four reasons are tried in turn: no tree loaded, the last entry
   // refused, contents that do not fit, or members not bound. The test for a loaded tree stands
   // first because the ones after it need one. Any negative number takes this second way, not just
   // -1.
   if (entry >= 0 ? !MevlarkPositioned(self, MevlarkEntryReadable(self, entry, "Mevlark::Show"))
                  : !fChain->GetTree() || MevlarkLastRefused(self) || !MevlarkFitsNow(fChain) ||
                       !MevlarkBound(self, "Mevlark::Show"))
      return;
   // The 20 limits how many elements of an array are printed, so a group with 156 jets does not
   // fill the screen. It does not limit the read: for a number from 0 up the active branches are
   // read in full. With -1 ROOT prints what the branch addresses hold now, which are the members
   // of the bound object.
   fChain->Show(entry, 20);
}

// The parameter has no name because the body does not look at it; this keeps the compiler from
// warning. A selection put in here needs the members to hold the entry in question, so the caller
// would have to read the entry first, and should return a negative value to reject if callers test
// for a result below 0.
Int_t Mevlark::Cut(Int_t)
{
   // Accepts every entry.
   return 1;
}

#endif // #ifdef Mevlark_cxx
