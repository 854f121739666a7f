/*
 * Collects an extension object's page fragments in a fixed order and, as a separate step, puts an
 * element identifier in place of their "$ID$" token.
 */
#include "Fragments.h"

namespace {

constexpr const wchar_t* idToken = L"$ID$";

}  // namespace

ObjectFragments CollectFragments(ISitewrightExtension& object, CStringArray& includes, const CString& pageFolder) {
    ObjectFragments fragments;
    fragments.header = object.GetHeaderHtml();
    fragments.css = object.GetCSS();
    fragments.html = object.GetHtml(pageFolder);
    fragments.script = object.GetDocumentReadyScript();
    object.IncludeResource(includes);
    return fragments;
}

// Works on its own copy, so a caller that passes an lvalue keeps the fragments with the token in
// them.
ObjectFragments WithIdentifier(ObjectFragments fragments, const CString& htmlId) {
    for (CString* text : {&fragments.header, &fragments.css, &fragments.html, &fragments.script})
        text->Replace(idToken, htmlId);
    return fragments;
}
