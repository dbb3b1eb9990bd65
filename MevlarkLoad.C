// Builds what is out of date and loads the parton-density layer, which
// Mevlark_C.so takes its Dorvane and Kestrin symbols from.  rootlogon.C runs
// it in a ROOT session started in the checkout; from any other folder:
//
//    root [0] .x /path/to/checkout/MevlarkLoad.C
//    root [1] .L /path/to/checkout/Mevlark.C+
//
// It builds in the checkout, whatever the caller's working folder, so that
// every route gives the same libraries: the dictionary payloads include their
// sources by the names they were built with (pdf/MevlarkPdf.cxx, Mevlark.C).
// The checkout joins the interpreter's include path, so that these names are
// found whatever folder the libraries are loaded from, wherever the checkout
// was moved.  The layer is built with its own name as soname, so that
// Mevlark_C.so asks for it by name and finds the copy already loaded.  Both
// libraries are built under a lock, so that ROOT sessions started at once in
// a new checkout do not build over each other.

#include <TError.h>
#include <TInterpreter.h>
#include <TROOT.h>
#include <TString.h>
#include <TSystem.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

void MevlarkLoad()
{
   const TString checkout = gSystem->GetDirName(__FILE__);
   const TString caller = gSystem->WorkingDirectory();
   if (!gSystem->ChangeDirectory(checkout)) {
      Error("MevlarkLoad", "cannot change into the checkout %s", checkout.Data());
      return;
   }
   if (!gInterpreter->IsLoaded("pdf/MevlarkPdf.cxx")) {
      gInterpreter->AddIncludePath(checkout);
      const int lock = open(".mevlark-build.lock", O_RDWR | O_CREAT, 0644);
      if (lock >= 0)
         flock(lock, LOCK_EX);
      const TString linked = gSystem->GetLinkedLibs();
      gSystem->AddLinkedLibs("-Wl,-soname,MevlarkPdf_cxx.so");
      const bool loaded = gSystem->CompileMacro("pdf/MevlarkPdf.cxx", "k") != 0;
      gSystem->SetLinkedLibs(linked);
      if (loaded)
         gSystem->CompileMacro("Mevlark.C", "kc"); // built now, loaded by the user's .L Mevlark.C+
      if (lock >= 0)
         close(lock); // releases the lock
   }
   gSystem->ChangeDirectory(caller);
}
