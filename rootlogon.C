// Started by ROOT in this checkout: MevlarkLoad.C, next to this file, builds
// what is out of date and loads the parton-density layer.

#include <TROOT.h>
#include <TString.h>
#include <TSystem.h>

void rootlogon()
{
   gROOT->Macro(TString(gSystem->GetDirName(__FILE__)) + "/MevlarkLoad.C");
}
