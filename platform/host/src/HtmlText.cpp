#include "HtmlText.h"

CString HtmlEscaped(const CString& text) {
    CString escaped = text;
    // "&" first, so the entities written after it stay as they are.
    escaped.Replace(L"&", L"&amp;");
    escaped.Replace(L"<", L"&lt;");
    escaped.Replace(L">", L"&gt;");
    escaped.Replace(L"\"", L"&quot;");
    return escaped;
}
