#pragma once

#include "Project.h"

#include <classlib/CString.h>
#include <classlib/CStringArray.h>

// What one object gives the page it stands on, in the order a host
// publishing the page asks for it: the head, the style sheet, the body, the
// start-up script (which may fill the object's empty options text); then the
// object adds the files it needs the host to include. "$ID$" is kept.
struct ObjectFragments {
    CString header;
    CString css;
    CString html;
    CString script;
};

// pageFolder: where the object's page is published, which its pictures'
// names may depend on; empty when nothing is published.
ObjectFragments CollectFragments(ISitewrightExtension& object, CStringArray& includes, const CString& pageFolder);

// Every "$ID$" replaced by the object's HTML element identifier.
ObjectFragments WithIdentifier(ObjectFragments fragments, const CString& htmlId);
