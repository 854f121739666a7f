// The site-structure reader: the host's folders and pages as a tree.
#include "CStringPrinting.h"

#include "core/XmlDocument.h"

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

namespace {

// The element's children as "tag(name)" items.
std::wstring Outline(CXmlDocument& document, CXmlElement* element) {
    std::wstring outline;
    // GetNextChild takes the parent, not the child it gave last, because the place in the list is
    // kept with the parent element. The walk moves that place, so calling this for an element in
    // the middle of a loop over the same element's children would upset that loop.
    for (CXmlElement* child = document.GetFirstChild(element); child; child = document.GetNextChild(element)) {
        // The blank goes only between items, so an element without children gives an empty string.
        // A child without a name attribute shows as "b()", and one without a tag name either as
        // "()".
        if (!outline.empty())
            outline += L' ';
        outline += child->tagName.GetString();
        outline += L'(';
        outline += child->GetAttribute(L"name").GetString();
        outline += L')';
    }
    return outline;
}

// A table case's test name: its description, with "_" for every character
// that a test name may not hold.
template <typename Case>
std::string CaseName(const testing::TestParamInfo<Case>& info) {
    // The test framework wants the names within a suite to be unique, so two descriptions must
    // differ in more than their punctuation. For example, "a stray > makes" becomes
    // "a_stray___makes".
    std::string name;
    // The cast matters: isalnum is undefined for the negative values a plain char may hold.
    for (const char* p = info.param.what; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
}

// Holds both ways of closing a page, the empty-element tag and the separate end tag, at two
// depths. Several tests rely on the order Products, Shoes, Hats, Home.
const wchar_t* const productsSite = L"<site>"
                                    L"<folder name=\"Products\"><page name=\"Shoes\" url=\"shoes.html\"/>"
                                    L"<page name=\"Hats\" url=\"products/hats.html\"/></folder>"
                                    L"<page name=\"Home\" url=\"index.html\"></page>"
                                    L"</site>";

}  // namespace

TEST(XmlDocument, ReadsFoldersAndPagesAndFindsByNameIgnoringCase) {
    CXmlDocument document;
    EXPECT_TRUE(document.Parse(productsSite));

    // The root is the text's outermost element itself, not a node above it, so its children are
    // the site's top-level entries.
    EXPECT_EQ(document.root.tagName, L"site");
    EXPECT_EQ(Outline(document, &document.root), L"folder(Products) page(Home)");
    CXmlElement* products = document.GetFirstChild(&document.root);
    EXPECT_EQ(Outline(document, products), L"page(Shoes) page(Hats)");
    EXPECT_EQ(products->parent, &document.root);

    CXmlElement* hats = document.FindElementByName(L"hats");
    ASSERT_NE(hats, nullptr);
    EXPECT_EQ(hats->GetAttribute(L"url"), L"products/hats.html");
    EXPECT_EQ(hats->parent, products);
    EXPECT_EQ(document.FindElementByName(L"Socks"), nullptr);
    EXPECT_EQ(document.source, productsSite);
}

TEST(XmlDocument, SearchBelowAStartElementSkipsTheStartItself) {
    CXmlDocument document;
    document.Parse(productsSite);
    CXmlElement* products = document.FindElementByName(L"Products");
    ASSERT_NE(products, nullptr);
    EXPECT_EQ(document.FindElementByName(L"Products", products), nullptr);
    // Home follows Products in the document but is not inside it: the search has to stop at the
    // end of the start element's subtree instead of running on.
    EXPECT_EQ(document.FindElementByName(L"Home", products), nullptr);
    EXPECT_EQ(document.FindElementByName(L"SHOES", products)->GetAttribute(L"url"), L"shoes.html");
}

TEST(XmlDocument, FirstMatchInDocumentOrderWinsOverShallowerOnes) {
    CXmlDocument document;
    document.Parse(L"<site><folder name=\"A\"><folder name=\"B\"><page name=\"Dup\" url=\"deep\"/></folder>"
                   L"</folder><page name=\"Dup\" url=\"shallow\"/></site>");
    // The deep page lies two folders down but starts earlier in the text. A search level by level
    // would give "shallow" here.
    EXPECT_EQ(document.FindElementByName(L"dup")->GetAttribute(L"url"), L"deep");
}

TEST(XmlDocument, ChildLoopsOverDifferentElementsDoNotDisturbEachOther) {
    CXmlDocument document;
    document.Parse(productsSite);
    std::vector<std::wstring> seen;
    // The inner loop runs to its end between two steps of the outer one. With a single place for
    // the whole document, the outer loop would lose its own after Products and never reach Home.
    for (CXmlElement* top = document.GetFirstChild(&document.root); top; top = document.GetNextChild(&document.root)) {
        seen.push_back(top->GetAttribute(L"name").GetString());
        for (CXmlElement* inner = document.GetFirstChild(top); inner; inner = document.GetNextChild(top))
            seen.push_back(inner->GetAttribute(L"name").GetString());
    }
    EXPECT_EQ(seen, (std::vector<std::wstring>{L"Products", L"Shoes", L"Hats", L"Home"}));
    // Past the end the cursor stays cleared.
    EXPECT_EQ(document.GetNextChild(&document.root), nullptr);
    EXPECT_EQ(document.GetFirstChild(document.FindElementByName(L"Home")), nullptr);
}

struct ShapeCase {
    // Becomes the test's name through CaseName.
    const char* what;
    const wchar_t* text;
    const wchar_t* rootName;
    const wchar_t* outline;  // root's children
};

class XmlShape : public testing::TestWithParam<ShapeCase> {};

TEST_P(XmlShape, BuildsTheTree) {
    const ShapeCase& c = GetParam();
    CXmlDocument document;
    document.Parse(c.text);
    EXPECT_EQ(document.root.tagName, c.rootName);
    EXPECT_EQ(Outline(document, &document.root), c.outline);
}

// An end tag closes whichever element is open, whatever its name, and never climbs above the root.
// With a and b open, three end tags close b and then leave the reader at a, so a following c
// becomes a's second child. Without an end tag for b, c lands below b and the outline of the
// root's children shows b alone. The nameless element from a stray ">" stays open in the same way,
// which is why p is absent from the outline "()".
INSTANTIATE_TEST_SUITE_P(
    Texts, XmlShape,
    testing::Values(
        ShapeCase{"declarations and comments make no elements",
                  L"<?xml version=\"1.0\"?><!DOCTYPE site><!-- c --><site><!-- d -->"
                  L"<page name=\"A\"/><?pi x?><page name=\"B\"/></site>",
                  L"site", L"page(A) page(B)"},
        // The comment ends at the tag's ">", and its own ">" is a stray one.
        ShapeCase{"a tag inside a comment ends it early", L"<site><!-- <b> --><p name=\"A\"/></site>", L"site", L"()"},
        ShapeCase{"surplus end tags stop at the root", L"<a><b></a></a></a><c/>", L"a", L"b() c()"},
        ShapeCase{"end tags are not matched by name", L"<a><b></x><c/></a>", L"a", L"b() c()"},
        ShapeCase{"a missing end tag nests what follows", L"<a><b><c name=\"C\"/></a>", L"a", L"b()"},
        ShapeCase{"a stray > makes an element without a name", L"<site>x > y<p/></site>", L"site", L"()"},
        ShapeCase{"only a blank ends the name", L"<site><page\tname=\"T\"/></site>", L"site", L"page\tname=\"T\"()"},
        ShapeCase{"text without tags leaves the document empty", L"just text", L"", L""},
        ShapeCase{"an empty text leaves the document empty", L"", L"", L""}),
    CaseName<ShapeCase>);

struct AttributeCase {
    const char* what;
    const wchar_t* tag;
    const wchar_t* name;
    // Empty also stands for an attribute that is not there, as GetAttribute gives the same for
    // both.
    const wchar_t* value;
};

class XmlAttribute : public testing::TestWithParam<AttributeCase> {};

TEST_P(XmlAttribute, ReadsTheValue) {
    const AttributeCase& c = GetParam();
    CXmlDocument document;
    // The tag is wrapped so that it becomes the root's first child.
    document.Parse((CString(L"<site>") + c.tag + L"</site>").GetString());
    CXmlElement* page = document.GetFirstChild(&document.root);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetAttribute(c.name), c.value);
}

// In the single-quote case the search from name passes over 'Shoes' to the quote that opens url's
// value, and so gives s.html. The open value ends without the tag's closing slash. The empty-value
// case asks for url, to show that the empty name before it does not swallow what follows.
INSTANTIATE_TEST_SUITE_P(
    Tags, XmlAttribute,
    testing::Values(
        AttributeCase{"entities stay as written", L"<page name=\"Fish &amp; Chips\"/>", L"name", L"Fish &amp; Chips"},
        AttributeCase{"names match exactly", L"<page name=\"Home\"/>", L"Name", L""},
        AttributeCase{"blanks around the equals sign", L"<page  url = \"a b.html\" />", L"url", L"a b.html"},
        // The search for a value skips to the next double quote, wherever it is.
        AttributeCase{"single quotes are not quotes", L"<page name='Shoes' url=\"s.html\"/>", L"name", L"s.html"},
        AttributeCase{"a later duplicate wins", L"<page name=\"A\" name=\"B\"/>", L"name", L"B"},
        AttributeCase{"an open value runs to the end", L"<page url=\"x\" name=\"open/>", L"name", L"open"},
        AttributeCase{"a value may be empty", L"<page name=\"\" url=\"u\"/>", L"url", L"u"}),
    CaseName<AttributeCase>);

TEST(XmlDocument, EmptyElementTagKeepsNeitherBlankNorSlash) {
    CXmlDocument document;
    document.Parse(L"<site><page name=\"Home\" /></site>");
    CXmlElement* page = document.GetFirstChild(&document.root);
    EXPECT_EQ(page->tagName, L"page");
    EXPECT_EQ(page->attributeText, L"name=\"Home\"");
    // A blank or slash left at the end must not count as a second attribute.
    EXPECT_EQ(page->attributes.GetCount(), 1);
    EXPECT_EQ(page->GetAttribute(L"name"), L"Home");
    // Closed at once: the next element is its sibling.
    document.Parse(L"<site><page name=\"A\" /><page name=\"B\"/></site>");
    EXPECT_EQ(Outline(document, &document.root), L"page(A) page(B)");
}

TEST(XmlDocument, TagsLongerThanTheFirstBufferAreReadWhole) {
    const std::wstring longName(20000, L'n');
    CXmlDocument document;
    document.Parse((L"<site><page name=\"" + longName + L"\" url=\"end\"/></site>").c_str());
    CXmlElement* page = document.GetFirstChild(&document.root);
    EXPECT_EQ(page->GetAttribute(L"name"), longName.c_str());
    // The attribute after the long one shows that the tag was read to its end, not cut off within
    // the name.
    EXPECT_EQ(page->GetAttribute(L"url"), L"end");
}

TEST(XmlDocument, ParseReplacesTheWholePreviousTree) {
    CXmlDocument document;
    // The title is there to show, below, that the root's attributes are replaced along with its
    // children.
    document.Parse(L"<site title=\"old\"><page name=\"Home\"/></site>");
    document.Parse(L"<other><page name=\"New\"/></other>");
    EXPECT_EQ(document.root.tagName, L"other");
    EXPECT_EQ(document.root.GetAttribute(L"title"), L"");
    EXPECT_EQ(document.FindElementByName(L"Home"), nullptr);
    EXPECT_NE(document.FindElementByName(L"New"), nullptr);

    document.Parse(L"");
    EXPECT_TRUE(document.root.tagName.IsEmpty());
    EXPECT_TRUE(document.root.attributeText.IsEmpty());
    EXPECT_EQ(document.root.children.GetCount(), 0);
    EXPECT_EQ(document.root.attributes.GetCount(), 0);
    // The reader's position must return to the root, as the elements of the earlier tree no longer
    // exist.
    EXPECT_EQ(document.current, &document.root);
}

// A gallery told of a large site and then of none keeps no copy of the text.
TEST(XmlDocument, ClearLetsGoOfTheText) {
    CXmlDocument document;
    document.Parse(productsSite);
    document.Clear();
    EXPECT_TRUE(document.source.IsEmpty());
    EXPECT_EQ(document.root.children.GetCount(), 0);
}

// Parsing, searching and freeing never recurse per level: a million nested
// elements fit in the default stack.
TEST(XmlDocument, MillionLevelsDeepParseSearchAndFree) {
    constexpr int depth = 1000000;
    std::wstring text;
    // Each level takes 7 characters, 3 for its start tag and 4 for its end tag; the 64 more cover
    // the two page tags.
    text.reserve(depth * 7 + 64);
    for (int i = 0; i < depth; ++i)
        text += L"<f>";
    text += L"<page name=\"Bottom\"/>";
    // The last of these end tags meets the root, which stays open for more, so Top becomes the
    // root's second child.
    for (int i = 0; i < depth; ++i)
        text += L"</f>";
    text += L"<page name=\"Top\"/>";

    auto document = std::make_unique<CXmlDocument>();
    document->Parse(text.c_str());

    CXmlElement* bottom = document->FindElementByName(L"bottom");
    ASSERT_NE(bottom, nullptr);
    int levels = 0;
    for (CXmlElement* e = bottom; e->parent; e = e->parent)
        ++levels;
    // The first f is the root, so the innermost f has 999,999 elements above it and Bottom, its
    // child, has 1,000,000.
    EXPECT_EQ(levels, depth);
    EXPECT_NE(document->FindElementByName(L"top"), nullptr);
    // A name that is nowhere makes the search visit the whole tree, down to Bottom and all the way
    // back up.
    EXPECT_EQ(document->FindElementByName(L"absent"), nullptr);

    // Frees the deep tree here, as a step of the test in its own right.
    document.reset();
}
