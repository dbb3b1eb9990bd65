// Started by ROOT in this checkout: builds what is out of date and loads the
// parton-density layer, which Mevlark_C.so takes its Dorvane and Kestrin
// symbols from.
//
// The layer is built with its own name as soname, so that Mevlark_C.so asks
// for it by name and finds the copy already loaded, wherever the checkout was
// moved or copied to.  Both libraries are built under a lock, so that ROOT
// sessions started at once in a new checkout do not build over each other.

#include <TError.h>
#include <TInterpreter.h>
#include <TROOT.h>
#include <TString.h>
#include <TSystem.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

void rootlogon()
{
   if (gInterpreter->IsLoaded("pdf/MevlarkPdf.cxx"))
      return;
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
