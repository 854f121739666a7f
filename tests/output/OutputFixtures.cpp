/*
 * Provides the picture helper for the page-output tests and installs the lightbox packages those
 * tests name. A GoogleTest environment, registered while the program starts, writes the packages
 * beside the test program before the first test and removes them after the last. The tests
 * therefore share one set of packages and should not change them.
 */
#include "OutputFixtures.h"

#include "FileTree.h"

#include "core/ImageEntry.h"
#include "core/Folders.h"

#include <gtest/gtest.h>

#include <memory>

// Join packs the five fields into the single text that the gallery keeps for each picture.
void AddImage(CSitewrightExtension& gallery, const wchar_t* file, const wchar_t* title, const wchar_t* description,
              const wchar_t* link, const wchar_t* target) {
    gallery.images.Add(ImageEntry{file, title, description, link, target}.Join());
}

namespace {

// The installed packages: an ordinary one, "stripjs" with sub-folders, the
// prettyPhoto one, one without lightbox.ini, and initialization files that
// a name leaving the lightbox root would reach.
class InstalledPackages : public ::testing::Environment {
public:
    // The root is created here and not in a constructor, because the object itself is made during
    // static initialization, before main runs.
    void SetUp() override {
        m_root = std::make_unique<CLightboxRoot>();
        const CLightboxRoot& root = *m_root;
        root.AddFile(L"magnificpopup", L"lightbox.ini",
                     "[init]\r\n"
                     "settings=delegate:'a', type:'image'\r\n"
                     "script=$('#$ID$').magnificPopup({$SETTINGS$});\r\n"
                     "[attribute]\r\n"
                     "rel=$ID$\r\n");
        root.AddFile(L"magnificpopup", L"jquery.magnific-popup.min.js", "/* popup */");
        root.AddFile(L"magnificpopup", L"magnific-popup.css", "/* popup */");

        // There is no settings line, so an empty options text stays empty with this package.
        root.AddFile(L"stripjs", L"lightbox.ini",
                     "[init]\r\n"
                     "script=Strip.setDefaults({$SETTINGS$});\r\n"
                     "[attribute]\r\n"
                     "rel=strip\r\n");
        root.AddFile(L"stripjs", L"js\\strip.pkgd.min.js", "/* strip */");
        root.AddFile(L"stripjs", L"css\\strip.css", "/* strip */");
        root.AddFile(L"stripjs", L"css\\strip-skins\\strip\\close.css", "/* two folders deep */");
        root.AddFile(L"stripjs", L"license.txt", "");

        root.AddFile(L"prettyPhoto", L"lightbox.ini",
                     "[init]\r\n"
                     "settings=social_tools: false\r\n"
                     "script=$(\"a[rel^='prettyPhoto_$ID$']\").prettyPhoto({$SETTINGS$});\r\n"
                     "[attribute]\r\n"
                     "rel=prettyPhoto_$ID$[$ID$]\r\n");
        root.AddFile(L"prettyPhoto", L"jquery.prettyPhoto.js", "");
        root.AddFile(L"prettyPhoto", L"prettyPhoto.css", "");

        // These names test how files are told apart by extension: one in upper case, one with
        // ".js" before its real extension ".css", and two of other types.
        root.AddFile(L"oddfiles", L"data.json", "");
        root.AddFile(L"oddfiles", L"STYLE.CSS", "");
        root.AddFile(L"oddfiles", L"theme.js.css", "");
        root.AddFile(L"oddfiles", L"notes.txt", "");

        // Every value reads "escaped", so a name that leaves its package shows up in the output.
        // The empty name or "." would reach the copy in the root, ".." the one in the program
        // folder, and "..\outside" the one in that folder.
        const char* const escaped = "[init]\r\nsettings=escaped\r\nscript=escaped();\r\n[attribute]\r\nrel=escaped\r\n";
        WriteFileBytes(root.Path() + L"lightbox.ini", escaped);
        WriteFileBytes(GetProgramFolder() + L"lightbox.ini", escaped);
        WriteFileBytes(GetProgramFolder() + L"outside\\lightbox.ini", escaped);
        WriteFileBytes(GetProgramFolder() + L"outside\\escaped.js", "");
    }

    // Resetting m_root removes only the lightbox folder; the files laid out beside it have to be
    // deleted separately.
    void TearDown() override {
        m_root.reset();
        DeleteFileW(GetProgramFolder() + L"lightbox.ini");
        RemoveTree(GetProgramFolder() + L"outside");
    }

private:
    std::unique_ptr<CLightboxRoot> m_root;
};

// GoogleTest takes ownership of the environment and deletes it, so nothing here may do so. The
// variable exists only to make the registration run before main.
[[maybe_unused]] ::testing::Environment* const installedPackages =
    ::testing::AddGlobalTestEnvironment(new InstalledPackages);

}  // namespace
