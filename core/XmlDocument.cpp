/*
 * Turns markup text into a tree of elements in one pass and offers lookups on it. Parse clears the
 * old tree, gathers the characters from each "<" to the next ">", has ParseTag classify them and
 * passes the result to TakeTag, which grows the tree; text between tags is dropped. The member
 * current is the element still open, where the next child goes. Walks by GetFirstChild and
 * GetNextChild share one cursor stored in the element, while FindElementByName keeps its own
 * stack.
 */
#include "core/XmlDocument.h"

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::size_t initialTagRoom = 4096;

CXmlElement* ElementOf(CObject* object) {
    return static_cast<CXmlElement*>(object);
}

}  // namespace

CXmlElement::~CXmlElement() {
    DeleteChildren();
}

CString CXmlElement::GetAttribute(const wchar_t* name) const {
    CString value;
    attributes.Lookup(name, value);
    return value;
}

void CXmlElement::DeleteChildren() noexcept {
    // Leaves are deleted from the bottom up, walking back through the parent
    // links: no recursion and no allocation, whatever the depth. A deleted
    // element has no children left, so its own destructor does nothing.
    CXmlElement* node = this;
    for (;;) {
        if (!node->children.IsEmpty()) {
            node = ElementOf(node->children.GetTail());
            continue;
        }
        if (node == this)
            break;
        // The parent link is read and the list entry removed before the delete. The descent always
        // takes the tail, so RemoveTail drops exactly this node.
        CXmlElement* up = node->parent;
        up->children.RemoveTail();
        delete node;
        node = up;
    }
    // The cursor pointed into the list just emptied.
    childCursor = nullptr;
}

CXmlDocument::CXmlDocument() : current(&root) {}

CXmlDocument::~CXmlDocument() = default;

void CXmlDocument::Clear() {
    // The text goes with its tree: a gallery told of a large site keeps no
    // copy of it once told of an empty one.
    source.Empty();
    root.DeleteChildren();
    root.tagName.Empty();
    root.attributeText.Empty();
    // Stale attributes of the previous document element would survive the
    // new parse otherwise.
    root.attributes.RemoveAll();
    root.parent = nullptr;
    root.childCursor = nullptr;
    // Until here current may still point to an element deleted above.
    current = &root;
}

BOOL CXmlDocument::Parse(const wchar_t* text) {
    Clear();
    source = text;

    std::wstring tag;
    tag.reserve(initialTagRoom);
    const auto append = [&tag](wchar_t ch) {
        if (tag.size() == tag.capacity())
            tag.reserve(tag.capacity() * 2);
        tag.push_back(ch);
    };

    bool inTag = false;
    CString content;
    // The characters are read from the document's own copy, which must stay unchanged during the
    // loop.
    const wchar_t* chars = source.GetString();
    const int length = source.GetLength();
    for (int i = 0; i < length; ++i) {
        const wchar_t ch = chars[i];
        if (ch == L'<') {
            append(ch);
            inTag = true;
        } else if (ch == L'>') {
            append(ch);
            const TagKind kind = ParseTag(tag.data(), static_cast<int>(tag.size()), content);
            tag.clear();
            inTag = false;
            TakeTag(kind, content);
        } else if (inTag) {
            append(ch);
        }
    }
    return TRUE;
}

// Copies the tag without its angle brackets into content and tells its kind from the slashes:
// <page id="3"/> gives page id="3" as an empty element, </page> gives page as an end tag. A
// declaration or comment returns at its second character, and TakeTag ignores it.
CXmlDocument::TagKind CXmlDocument::ParseTag(const wchar_t* tag, int length, CString& content) {
    content.Empty();
    if (length == 0)
        return TagKind::declaration;

    TagKind kind = TagKind::startTag;
    wchar_t previous = 0;
    for (int i = 0; i < length; ++i) {
        const wchar_t ch = tag[i];
        if (previous == L'<') {
            if (ch == L'!' || ch == L'?')
                return TagKind::declaration;
            if (ch == L'/') {
                kind = TagKind::endTag;
                previous = ch;
                continue;
            }
        }
        // The slash was appended one step earlier, before the ">" showed that it closes the
        // element, so it is taken off again.
        if (previous == L'/' && ch == L'>') {
            kind = TagKind::emptyElementTag;
            const int last = content.GetLength() - 1;
            if (last >= 0 && content[last] == L'/')
                content.Delete(last);
        }
        if (ch != L'<' && ch != L'>')
            content.AppendChar(ch);
        previous = ch;
    }
    return kind;
}

// The first element fills root itself, and each later one becomes a child of current. With
// <a><b/><c></c></a>, a fills root, b is added and left at once, c is added and left by its end
// tag, and the last end tag stays at root.
void CXmlDocument::TakeTag(TagKind kind, const CString& content) {
    if (kind == TagKind::declaration)
        return;

    if (kind == TagKind::startTag || kind == TagKind::emptyElementTag) {
        CXmlElement* element = &root;
        // An empty tag name marks a root not filled yet, which is why Clear empties it.
        if (!root.tagName.IsEmpty()) {
            auto child = std::make_unique<CXmlElement>();
            child->parent = current;
            current->children.AddTail(child.get());
            // The list now owns the element; until AddTail succeeded, the unique_ptr did.
            element = child.release();
            current = element;
        }
        const int blank = content.Find(L' ');
        if (blank < 0) {
            element->tagName = content;
        } else {
            element->tagName = content.Left(blank);
            element->attributeText = content.Mid(blank + 1);
            element->attributeText.Trim();
            ParseAttributes(element, element->attributeText);
        }
    }

    // End tags are not matched by name: each closes whatever is open. Root has no parent, so a
    // surplus one changes nothing.
    if ((kind == TagKind::endTag || kind == TagKind::emptyElementTag) && current->parent)
        current = current->parent;
}

// Reads name="Home" id="3" like this: "=" at 4, quotes at 5 and 10, so Home is stored under name
// and the search resumes at 11, where the blank before id is trimmed away. A repeated name keeps
// its last value. A missing opening quote stores an empty value, a missing closing one takes the
// rest, and both end the reading.
void CXmlDocument::ParseAttributes(CXmlElement* element, const CString& text) {
    int position = 0;
    for (;;) {
        const int equals = text.Find(L'=', position);
        if (equals < 0)
            return;
        CString name = text.Mid(position, equals - position);
        name.Trim();

        const int open = text.Find(L'"', equals + 1);
        if (open < 0) {
            element->attributes.SetAt(name, L"");
            return;
        }
        const int close = text.Find(L'"', open + 1);
        if (close < 0) {
            element->attributes.SetAt(name, text.Mid(open + 1));
            return;
        }
        element->attributes.SetAt(name, text.Mid(open + 1, close - open - 1));
        position = close + 1;
    }
}

CXmlElement* CXmlDocument::GetFirstChild(CXmlElement* element) {
    POSITION position = element->children.GetHeadPosition();
    if (!position) {
        element->childCursor = nullptr;
        return nullptr;
    }
    // GetNext returns the child at position and moves position on, so the stored cursor is already
    // the second child's, or null after an only child.
    CXmlElement* child = ElementOf(element->children.GetNext(position));
    element->childCursor = position;
    return child;
}

// Needs GetFirstChild on the same element first. Two walks over one element at the same time would
// move each other's cursor.
CXmlElement* CXmlDocument::GetNextChild(CXmlElement* element) {
    if (!element->childCursor)
        return nullptr;
    return ElementOf(element->children.GetNext(element->childCursor));
}

// The start element itself is not compared. A missing attribute reads as empty, so an empty name
// finds the first element without one.
CXmlElement* CXmlDocument::FindElementByName(const wchar_t* name, CXmlElement* start) {
    // Pre-order walk with an explicit stack: children are pushed last first,
    // so they come off in document order, each before its own subtree is
    // searched. The walk leaves the elements' child cursors alone.
    std::vector<CXmlElement*> pending;
    const auto pushChildren = [&pending](CXmlElement* element) {
        for (POSITION position = element->children.GetTailPosition(); position;)
            pending.push_back(ElementOf(element->children.GetPrev(position)));
    };

    pushChildren(start ? start : &root);
    while (!pending.empty()) {
        CXmlElement* element = pending.back();
        pending.pop_back();
        if (element->GetAttribute(L"name").CompareNoCase(name) == 0)
            return element;
        pushChildren(element);
    }
    return nullptr;
}
