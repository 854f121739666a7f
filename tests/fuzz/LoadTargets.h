#pragma once

#include "Mutator.h"

#include <classlib/CString.h>

class HostApplication;
class ObjectFactory;

// What one input did to a loader.
struct Verdict {
    enum Kind { loaded, refused, finding } kind = loaded;
    CString why;  // for a finding: what went wrong
};

// A stored gallery loaded by the module's Serialize from an archive over
// memory. Refusals are the archive's own errors: CArchiveException,
// CFileException, CMemoryException. A gallery that loads must store and
// read back unchanged, and the host's own reader must agree with it.
Verdict LoadStoredGallery(const Bytes& bytes);

// A project file read by the host's loader, objects made by factory.
// Refusals are HostError. A project that loads must save and read back
// unchanged, and is then published below siteFolder (emptied after) and
// each of its objects drawn as a preview draws it: publishing may refuse
// the project with a HostError; anything else is a finding.
Verdict LoadProjectFile(const Bytes& bytes, ObjectFactory& factory, const HostApplication& application,
                        const CString& siteFolder);
