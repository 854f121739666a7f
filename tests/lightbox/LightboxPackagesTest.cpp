/*
 * Checks how lightbox packages are listed and how values are read from their lightbox.ini files,
 * using real folders below the program folder. A CLightboxRoot is made first in the tests that
 * need packages, folders and files are added to it, and the functions are then called with a
 * package name rather than a path. The tests share that one place on disk, so they must not run at
 * the same time in the same program folder.
 */
#include "FileTree.h"
#include "LightboxRoot.h"
#include "CStringPrinting.h"

#include "lightbox/LightboxPackages.h"
#include "core/Folders.h"

#include <classlib/CStringArray.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The order in which a file system lists folders is not fixed, so names are compared sorted. The
// parameter first skips entries that were in the list before.
std::vector<std::wstring> Sorted(const CStringArray& names, int first = 0) {
    std::vector<std::wstring> sorted;
    for (int i = first; i < names.GetSize(); ++i)
        sorted.emplace_back(names[i].GetString());
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

// Makes one section with one key; results are joined for a file with several sections.
std::string Ini(const std::string& section, const std::string& key, const std::string& value) {
    return "[" + section + "]\r\n" + key + "=" + value + "\r\n";
}

}  // namespace

TEST(LightboxCatalogue, OffersPackageFoldersExceptTheExcludedOnes) {
    const CLightboxRoot root;
    // "nivo-" heeds case; the file system does not, so nivo-zoom stands in
    // for a lower-case nivo-slider beside Nivo-Slider.
    for (const wchar_t* folder : {L"magnificpopup", L"Cycle", L"JCAROUSEL", L"pikachoose", L"nivo-zoom",
                                  L"my-nivo-gallery", L"Nivo-Slider", L"with.dot", L"cycle2"})
        root.AddFolder(folder);
    // A file directly in the root must not be offered, as only folders are packages.
    WriteFileBytes(root.Path() + L"plain-file.js", "");

    CStringArray packages;
    // The listing appends, so an entry the caller put in beforehand has to stay in front.
    packages.Add(L"(none)");
    ListLightboxPackages(packages);

    ASSERT_GE(packages.GetSize(), 1);
    EXPECT_EQ(packages[0], L"(none)");
    // Cycle and JCAROUSEL are left out in spite of their capitals, and my-nivo-gallery because
    // nivo- occurs inside it. The name cycle2 stays, since only the whole name cycle is excluded.
    // Capitals sort before small letters, which puts Nivo-Slider first.
    const std::vector<std::wstring> expected = {L"Nivo-Slider", L"cycle2", L"magnificpopup", L"with.dot"};
    EXPECT_EQ(Sorted(packages, 1), expected);
}

TEST(LightboxCatalogue, IsEmptyWithoutLightboxRoot) {
    // Removes the root outright, so the result does not depend on what another test left behind.
    RemoveTree(GetProgramFolder() + L"lightbox");
    CStringArray packages;
    ListLightboxPackages(packages);
    EXPECT_EQ(packages.GetSize(), 0);
}

TEST(LightboxValues, AreCutToTheCapacityLessOne) {
    const CLightboxRoot root;
    const std::string settings(600, 's');
    const std::string rel(300, 'r');
    root.AddFile(L"long", L"lightbox.ini", Ini("init", "settings", settings) + Ini("attribute", "rel", rel));

    // The capacity counts the closing null: 600 characters are cut to 512 - 1 = 511, 300 to 256 -
    // 1 = 255, and a capacity of 4 leaves three.
    EXPECT_EQ(ReadLightboxValue(L"long", L"init", L"settings", kInitValueCapacity), CString(L's', 511));
    EXPECT_EQ(ReadLightboxValue(L"long", L"attribute", L"rel", kRelValueCapacity), CString(L'r', 255));
    EXPECT_EQ(ReadLightboxValue(L"long", L"init", L"settings", 4), L"sss");
}

TEST(LightboxValues, AreEmptyWhenPackageFileOrKeyIsMissing) {
    const CLightboxRoot root;
    root.AddFile(L"plain", L"lightbox.ini", Ini("init", "script", "start();"));
    root.AddFile(L"noini", L"jquery.noini.js", "");

    EXPECT_EQ(ReadLightboxValue(L"plain", L"init", L"script", kInitValueCapacity), L"start();");
    // From here on one thing is missing at a time: the key, the section, the initialization file
    // and at last the package folder. Each gives an empty value, not an error.
    EXPECT_EQ(ReadLightboxValue(L"plain", L"init", L"settings", kInitValueCapacity), L"");
    EXPECT_EQ(ReadLightboxValue(L"plain", L"attribute", L"script", kInitValueCapacity), L"");
    EXPECT_EQ(ReadLightboxValue(L"noini", L"init", L"script", kInitValueCapacity), L"");
    EXPECT_EQ(ReadLightboxValue(L"ghost", L"init", L"script", kInitValueCapacity), L"");
}

TEST(LightboxValues, AreReadAfreshOnEveryCall) {
    const CLightboxRoot root;
    root.AddFile(L"edited", L"lightbox.ini", Ini("attribute", "rel", "first"));
    EXPECT_EQ(ReadLightboxValue(L"edited", L"attribute", L"rel", kRelValueCapacity), L"first");
    // Replaces the file under the same name; a value kept from the first read would still be
    // "first".
    root.AddFile(L"edited", L"lightbox.ini", Ini("attribute", "rel", "second"));
    EXPECT_EQ(ReadLightboxValue(L"edited", L"attribute", L"rel", kRelValueCapacity), L"second");
}

// A name that is not a plain folder name would address an initialization file
// outside the lightbox root; each of these paths holds one.
TEST(LightboxValues, AreNeverReadForNamesThatAreNotPlainFolderNames) {
    const CLightboxRoot root;
    const CString program = GetProgramFolder();
    const std::string ini = Ini("attribute", "rel", "outside");
    // The files lie where the names below would lead: the root itself for an empty name or a
    // single dot, the program folder for two dots, and a folder beside the root for ..\outside.
    WriteFileBytes(root.Path() + L"lightbox.ini", ini);
    WriteFileBytes(program + L"lightbox.ini", ini);
    WriteFileBytes(program + L"outside\\lightbox.ini", ini);
    root.AddFile(L"inside", L"lightbox.ini", Ini("attribute", "rel", "inside"));

    // Windows drops dots and spaces at the end of a name, so "inside." would open the package
    // inside and give its value; such names have to be refused as well.
    for (const wchar_t* name : {L"", L".", L"..", L"..\\outside", L"../outside", L"inside\\..\\..", L"inside/../..",
                                L"Z:..", L"inside\t", L"inside\x7f", L"inside.", L"inside ", L"inside. ."}) {
        EXPECT_EQ(ReadLightboxValue(name, L"attribute", L"rel", kRelValueCapacity), L"") << "name: " << name;
    }
    // The plain name still works, which shows that the empty values above come from the names and
    // not from an unreadable file.
    EXPECT_EQ(ReadLightboxValue(L"inside", L"attribute", L"rel", kRelValueCapacity), L"inside");

    // These lie outside the lightbox root, so they are removed here by hand.
    DeleteFileW(program + L"lightbox.ini");
    RemoveTree(program + L"outside");
}
