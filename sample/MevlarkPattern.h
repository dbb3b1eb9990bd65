// The writer's helpers that do not depend on the record: the group
// description type and the pattern values of test fixtures.  The generated
// MevlarkRecord.h uses them for every group and member of the record.
#ifndef MevlarkPattern_h
#define MevlarkPattern_h

#include <TObject.h>

#include <cstdio>
#include <cstring>

struct MevlarkGroupInfo {
   const char *name;
   const char *className;
   Int_t capacity;
};

// 32-bit FNV-1a hash of a member name.
inline UInt_t MevlarkNameHash(const char *name)
{
   UInt_t h = 2166136261u;
   for (; *name; ++name)
      h = (h ^ (UChar_t)*name) * 16777619u;
   return h;
}

// A value for stored element (object, inner index) of member in an entry that
// differs between neighbouring members, objects and inner elements.  Its basis
// is the member's name, so that adding or removing a member leaves the values
// of all others as they were.
inline Long64_t MevlarkPattern(const char *member, Int_t object, Int_t inner, Long64_t entry)
{
   return (MevlarkNameHash(member) + object * 104729LL + inner * 31LL + entry * 1000003LL) % 16000000LL + 1;
}

// fBits carries the pattern in the ten user bits (14 to 23); the others belong to ROOT.
inline void MevlarkSetUserBits(TObject *o, Long64_t v)
{
   o->SetBit(((UInt_t)v & 0x3FFu) << 14);
}

// The pattern string of plain leaf name in an entry: exactly len - 1
// characters, "name=value" padded with '#'.
inline void MevlarkPatternString(Char_t *buf, Int_t len, const char *name, Long64_t entry)
{
   std::snprintf(buf, len, "%s=%lld", name, MevlarkPattern(name, 0, 0, entry));
   for (Int_t k = std::strlen(buf); k < len - 1; ++k)
      buf[k] = '#';
   buf[len - 1] = 0;
}

#endif
