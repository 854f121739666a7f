#pragma once

#include <classlib/CMapStringToString.h>
#include <classlib/CObList.h>
#include <classlib/CObject.h>
#include <classlib/CString.h>
#include <classlib/Position.h>

#include <vector>

// One element of the site structure. Owns its children. Destruction and
// search never recurse per nesting level, so arbitrarily deep texts cannot
// exhaust the stack.
class CXmlElement : public CObject {
public:
    CXmlElement() = default;
    ~CXmlElement() override;

    // The attribute's value, or empty; names match exactly.
    CString GetAttribute(const wchar_t* name) const;
    // Deletes every descendant.
    void DeleteChildren() noexcept;

    CString tagName;
    CString attributeText;
    CObList children{10};  // owned CXmlElement pointers, in document order
    CMapStringToString attributes{10};
    CXmlElement* parent = nullptr;
    POSITION childCursor = nullptr;
};

// Hands visit the element and every element below it, until visit returns
// false. Folders nest as deep as the host likes, so the walk keeps its own
// stack instead of recursing; it leaves the child cursors alone. The order
// is that of the stack, an element's last child first: for callers that
// look at every element, or at the one element of its kind.
template <class Visit>
void VisitElements(const CXmlElement& from, Visit visit) {
    std::vector<const CXmlElement*> open{&from};
    while (!open.empty()) {
        const CXmlElement* element = open.back();
        open.pop_back();
        if (!visit(*element))
            return;
        for (POSITION at = element->children.GetHeadPosition(); at != nullptr;)
            open.push_back(static_cast<const CXmlElement*>(element->children.GetNext(at)));
    }
}

// The host's description of the project's folders and pages, parsed by a
// small forgiving reader: no validation, no entities, no quoting rules.
class CXmlDocument {
public:
    CXmlDocument();
    virtual ~CXmlDocument();

    CXmlDocument(const CXmlDocument&) = delete;
    CXmlDocument& operator=(const CXmlDocument&) = delete;

    // Replaces the tree by the one read from the text; always TRUE.
    BOOL Parse(const wchar_t* text);
    void Clear();

    // The element's first child, its cursor moved past it; null when none.
    CXmlElement* GetFirstChild(CXmlElement* element);
    // The child at the element's cursor, the cursor moved on; null at the end.
    CXmlElement* GetNextChild(CXmlElement* element);
    // The first element below start (below root when null), depth first in
    // document order, whose "name" attribute equals name ignoring case.
    CXmlElement* FindElementByName(const wchar_t* name, CXmlElement* start = nullptr);

    CString source;
    CXmlElement root;
    CXmlElement* current;

private:
    enum class TagKind { declaration, startTag, endTag, emptyElementTag };

    static TagKind ParseTag(const wchar_t* tag, int length, CString& content);
    static void ParseAttributes(CXmlElement* element, const CString& text);
    void TakeTag(TagKind kind, const CString& content);
};
