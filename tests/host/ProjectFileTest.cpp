// The project file: host data around each object's own part, saving that
// never leaves a broken file, and loading that refuses damaged files.

#include "CStringPrinting.h"

#include <Utf8.h>
#include "FakeExtension.h"
#include "FileTree.h"

#include <HostError.h>
#include <ObjectSetup.h>
#include <ProjectFile.h>
#include <ProjectSession.h>
#include <WholeFiles.h>
#include <classlib/CArchive.h>
#include <classlib/CFile.h>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// The HTML identifier is derived from the number, so the two agree. Text and value are the
// object's own part of the file; the other members are host data that the project stores around
// it.
PageObject FakeObject(FakeFactory& factory, const wchar_t* text, int value, int number, RECT rect) {
    PageObject placed;
    placed.moduleFileName = L"Fake.swx64";
    placed.number = number;
    placed.htmlId = HtmlIdFor(number);
    placed.rect = rect;
    placed.object = factory.Create(placed.moduleFileName);
    AsFake(placed.object).text = text;
    AsFake(placed.object).value = value;
    return placed;
}

// Two pages, one in a folder; three objects with different host data.
Project SampleProject(FakeFactory& factory) {
    Project project;
    // Two sub-folder entries, which the set-up test expects to find again as a count of 2.
    project.publish = {{L"js|scripts", L"jpg|images"}, L"../shared/", L"Z:\\root\\"};
    project.language = L"pt-BR";
    Page& home = project.pages.emplace_back();
    home.name = L"index";
    home.title = L"Home";
    home.fileName = L"index.html";
    home.objects.push_back(FakeObject(factory, L"first", 11, 1, {0, 0, 960, 600}));
    // Empty text and a negative value, to show that neither is lost or taken for missing.
    home.objects.push_back(FakeObject(factory, L"", -7, 2, {10, 620, 500, 900}));
    Page& more = project.pages.emplace_back();
    more.name = L"More & pictures";
    // The ampersand and the spaces show the difference between a name kept as typed and an address
    // that is encoded.
    more.title = L"More pictures \x00e9";
    more.fileName = L"More & pictures.html";
    more.folder = L"albums\\2024";
    // The number is 7 although this is the third object, so position and number cannot be
    // confused. The largest int, negative coordinates and a character beyond Latin-1 test the
    // limits of what is stored.
    more.objects.push_back(FakeObject(factory, L"third \x00e9\x4e2d", 0x7FFFFFFF, 7, {-5, -6, 7, 8}));
    return project;
}

class ProjectFileTest : public ::testing::Test {
protected:
    CTempFolder folder;
    FakeFactory factory;
    // Only a path: no file exists here until a test saves one.
    CString path = folder.File(L"site.swp");
};

TEST_F(ProjectFileTest, RoundTripKeepsHostDataAndEveryObjectsPart) {
    SaveProject(path, SampleProject(factory));
    const Project loaded = LoadProject(path, factory);
    // Built afresh, so the comparison does not depend on the objects that were saved.
    const Project expected = SampleProject(factory);

    EXPECT_EQ(loaded.publish.subFolders, expected.publish.subFolders);
    EXPECT_EQ(loaded.publish.sharedFolder, expected.publish.sharedFolder);
    EXPECT_EQ(loaded.publish.rootFolder, expected.publish.rootFolder);
    EXPECT_EQ(loaded.language, L"pt-BR");
    // The counts are asserted before the loops index into both projects.
    ASSERT_EQ(loaded.pages.size(), 2u);
    for (std::size_t p = 0; p < 2; ++p) {
        const Page& page = loaded.pages[p];
        const Page& want = expected.pages[p];
        EXPECT_EQ(page.name, want.name);
        EXPECT_EQ(page.title, want.title);
        EXPECT_EQ(page.fileName, want.fileName);
        EXPECT_EQ(page.folder, want.folder);
        ASSERT_EQ(page.objects.size(), want.objects.size());
        for (std::size_t o = 0; o < page.objects.size(); ++o) {
            const PageObject& object = page.objects[o];
            const PageObject& wanted = want.objects[o];
            EXPECT_EQ(object.moduleFileName, wanted.moduleFileName);
            EXPECT_EQ(object.number, wanted.number);
            EXPECT_EQ(object.htmlId, wanted.htmlId);
            // RECT has no comparison operator, so the Windows function compares the four edges.
            EXPECT_TRUE(EqualRect(&object.rect, &wanted.rect));
            EXPECT_EQ(AsFake(object.object).text, AsFake(wanted.object).text);
            EXPECT_EQ(AsFake(object.object).value, AsFake(wanted.object).value);
        }
    }
}

TEST_F(ProjectFileTest, LoadedObjectsAreSetUpAsAHostDoes) {
    SaveProject(path, SampleProject(factory));
    const Project loaded = LoadProject(path, factory);
    // Both handings need a name: an unnamed one would end with its statement and take the
    // structure back before the checks.
    const HandedSiteStructure toHome(loaded, loaded.pages[0]);
    const HandedSiteStructure toMore(loaded, loaded.pages[1]);
    const FakeExtension& third = AsFake(loaded.pages[1].objects[0].object);
    EXPECT_EQ(third.id, 7);
    EXPECT_EQ(third.position.left, -5);
    EXPECT_EQ(third.position.bottom, 8);
    EXPECT_EQ(third.publishFolderCount, 2);
    EXPECT_EQ(third.sharedFolder, L"../shared/");
    EXPECT_EQ(third.rootFolder, L"Z:\\root\\");
    // Each page's objects get the addresses relative to their own page, the
    // names as typed (the module's reader takes no entities) and the
    // addresses encoded as a URL path needs; their own page lists them.
    EXPECT_EQ(third.siteStructure,
              L"<site><page name=\"index\" url=\"../../index.html\"/><folder name=\"albums\"><folder name=\"2024\">"
              L"<page name=\"More & pictures\" url=\"./More%20&%20pictures.html\" objects=\"7\"/></folder></folder>"
              L"</site>");
    for (const PageObject& first : loaded.pages[0].objects)
        EXPECT_EQ(AsFake(first.object).siteStructure,
                  L"<site><page name=\"index\" url=\"./index.html\" objects=\"1 2\"/><folder name=\"albums\"><folder "
                  L"name=\"2024\"><page name=\"More & pictures\" "
                  L"url=\"./albums/2024/More%20&%20pictures.html\"/></folder></folder></site>");
}

// No object keeps a copy of the site once the work that needed it ends,
// whether it ends well or with an error.
TEST_F(ProjectFileTest, TheSiteStructureIsTakenBackWhenTheHandingEnds) {
    SaveProject(path, SampleProject(factory));
    const Project loaded = LoadProject(path, factory);
    const Page& home = loaded.pages[0];
    {
        const HandedSiteStructure handed(loaded, home);
        EXPECT_FALSE(AsFake(home.objects[0].object).siteStructure.IsEmpty());
    }
    EXPECT_TRUE(AsFake(home.objects[0].object).siteStructure.IsEmpty());
    try {
        const HandedSiteStructure handed(loaded, home);
        // Leaving the block by an exception destroys the handing before the handler runs, so the
        // check after it sees the objects already emptied.
        throw HostError(L"an include failed");
    } catch (const HostError&) {
    }
    for (const PageObject& placed : home.objects)
        EXPECT_TRUE(AsFake(placed.object).siteStructure.IsEmpty());
    EXPECT_TRUE(AsFake(loaded.pages[1].objects[0].object).siteStructure.IsEmpty()) << "handed to its own page only";
}

using Purpose = ProjectSession::Purpose;

TEST_F(ProjectFileTest, ASessionForChangeSavesWithItsObjectsSetUpForWhatChanged) {
    SaveProject(path, SampleProject(factory));
    {
        // The session ends with this block, before the file is loaded again below.
        ProjectSession session(path, Purpose::change, factory);
        EXPECT_TRUE(session.ForChange());
        session.Contents().publish.sharedFolder = L"../pictures/";
        session.Save();
        // Objects are counted across pages here: two on the first page make the third the one
        // numbered 7. It must know the new folder without a reload.
        EXPECT_EQ(AsFake(session.Contents().ObjectAt(3).object).sharedFolder, L"../pictures/");
    }
    EXPECT_EQ(LoadProject(path, factory).publish.sharedFolder, L"../pictures/");
    // The file with the .saving ending serves as the lock, so its absence shows that the project
    // can be opened for change again.
    EXPECT_EQ(GetFileAttributesW(path + L".saving"), INVALID_FILE_ATTRIBUTES) << "the lock ends with the save";
}

TEST_F(ProjectFileTest, ASessionForReadingRefusesToSave) {
    SaveProject(path, SampleProject(factory));
    const std::vector<BYTE> before = ReadWholeFile(path);
    ProjectSession session(path, Purpose::reading, factory);
    EXPECT_FALSE(session.ForChange());
    // The contents are changed on purpose: a save that slipped through would then alter the file
    // and fail the last check.
    session.Contents().pages.clear();
    // A logic_error and not a HostError, since saving from a reading session is a mistake in the
    // calling code, not a failure to report to the user.
    EXPECT_THROW(session.Save(), std::logic_error);
    EXPECT_EQ(ReadWholeFile(path), before);
}

TEST_F(ProjectFileTest, ASessionForCreationRefusesAProjectThatExists) {
    SaveProject(path, SampleProject(factory));
    const std::vector<BYTE> before = ReadWholeFile(path);
    try {
        // The constructor itself refuses, so the line after it is reached only when the check is
        // missing.
        ProjectSession session(path, Purpose::creation, factory);
        ADD_FAILURE() << "created over the project";
    } catch (const HostError& error) {
        EXPECT_EQ(error.Message(), L"the project exists already: " + path);
    }
    EXPECT_EQ(ReadWholeFile(path), before);
    // A refused creation must not leave its lock behind, or the existing project would stay
    // blocked.
    EXPECT_EQ(GetFileAttributesW(path + L".saving"), INVALID_FILE_ATTRIBUTES);

    const CString fresh = folder.File(L"fresh.swp");
    {
        ProjectSession session(fresh, Purpose::creation, factory);
        EXPECT_TRUE(session.Contents().pages.empty());
        Page& page = session.Contents().pages.emplace_back();
        page.name = L"index";
        page.fileName = L"index.html";
        session.Save();
    }
    // at() throws when no page was loaded, which fails the test instead of reading past the end.
    EXPECT_EQ(LoadProject(fresh, factory).pages.at(0).fileName, L"index.html");
}

// Files written before projects kept page titles (format 1) or a language
// (format 2) load with the names as titles and the default language.
class OlderFormatTest : public ProjectFileTest, public ::testing::WithParamInterface<int> {};

TEST_P(OlderFormatTest, LoadsWithWhatItLacksDefaultedAndSavesInTheCurrentFormat) {
    const int format = GetParam();
    {
        // Written item by item, since SaveProject writes the current format only. The order must
        // match what the loader reads: tag, format, sub-folders, the two other publish folders,
        // pages, end mark. The block closes the file before it is loaded.
        CFile file(path, CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store);
        ar << projectTag << format;
        ar.WriteCount(0);
        ar << CString(L"") << CString(L"");
        ar.WriteCount(1);
        // The first format wrote what is now the title where the name stands.
        if (format == untitledPagesFormat)
            ar << CString(L"Home");
        else
            ar << CString(L"index") << CString(L"Welcome");
        ar << CString(L"index.html") << CString(L"albums");
        // The page has no objects, so no module data stands between it and the end mark.
        ar.WriteCount(0);
        ar << projectEndMark;
        // Closing the archive flushes its buffer while the file is still open.
        ar.Close();
    }
    const Project loaded = LoadProject(path, factory);
    ASSERT_EQ(loaded.pages.size(), 1u);
    EXPECT_EQ(loaded.language, L"en");
    EXPECT_EQ(loaded.pages[0].name, L"index") << "named after its file, as later formats name every page";
    EXPECT_EQ(loaded.pages[0].title, format == untitledPagesFormat ? L"Home" : L"Welcome");
    EXPECT_EQ(loaded.pages[0].fileName, L"index.html");
    EXPECT_EQ(loaded.pages[0].folder, L"albums");

    SaveProject(path, loaded);
    const std::string saved = ReadFileBytes(path);
    ASSERT_GE(saved.size(), 8u);
    // The format follows the four bytes of the tag, low byte first, so byte 4 holds all of it
    // while the format stays below 256.
    EXPECT_EQ(static_cast<unsigned char>(saved[4]), projectFormat) << "saved again in the current format";
    const Project again = LoadProject(path, factory);
    EXPECT_EQ(again.language, L"en");
    EXPECT_EQ(again.pages[0].title, loaded.pages[0].title);
}

INSTANTIATE_TEST_SUITE_P(Formats, OlderFormatTest, ::testing::Values(untitledPagesFormat, noLanguageFormat));

TEST_F(ProjectFileTest, ALanguageThatIsNoTagIsRefused) {
    for (const wchar_t* language :
         {L"", L"e", L"english", L"pt_BR", L"de-CH-abcdefghi", L"de-", L"-de", L"1a", L"en\"x"}) {
        Project project;
        project.language = language;
        // Saving does not check the language, so the bad value reaches the file and the load has
        // to refuse it.
        SaveProject(path, project);
        try {
            LoadProject(path, factory);
            ADD_FAILURE() << ToUtf8(language) << " loaded";
        } catch (const HostError& error) {
            // The wording is checked because a load can fail with a HostError for other reasons
            // too.
            EXPECT_NE(CString(error.Message()).Find(L"is not a language tag"), -1) << ToUtf8(language);
        }
    }
}

TEST(LanguageTagTest, TakesTheFormsOfTheLangAttribute) {
    // Upper and lower case, a script, a region in digits and a variant of four digits all have to
    // pass.
    for (const wchar_t* tag : {L"en", L"de-CH", L"zh-Hant-TW", L"es-419", L"sgn-BE-FR", L"EN-gb", L"de-CH-1901"})
        EXPECT_TRUE(IsLanguageTag(tag)) << ToUtf8(tag);
}

// An object that does not read back exactly what it wrote would shift
// every later item of the file: the load must fail, not go on.
class MisreadingObjectTest : public ProjectFileTest, public ::testing::WithParamInterface<FakeBehaviour> {};

TEST_P(MisreadingObjectTest, FailsTheLoadNamingTheObject) {
    SaveProject(path, SampleProject(factory));
    // Changed only after the save, so the file itself is good and just the reading goes wrong.
    factory.behaviour = GetParam();
    try {
        LoadProject(path, factory);
        ADD_FAILURE() << "the project loaded";
    } catch (const HostError& error) {
        // The first object already fails, and the error names it by number and page so that a user
        // can find it.
        EXPECT_NE(error.Message().Find(L"object 1 of page 'index' does not read back what it wrote"), -1)
            << ToUtf8(error.Message());
    }
}

INSTANTIATE_TEST_SUITE_P(Objects, MisreadingObjectTest,
                         ::testing::Values(FakeBehaviour::readsLess, FakeBehaviour::readsMore));

TEST_F(ProjectFileTest, AFailedSaveLeavesThePreviousFile) {
    SaveProject(path, SampleProject(factory));
    const std::string before = ReadFileBytes(path);

    // Set before the sample is built again, so that storing fails in the middle of a save over the
    // existing file.
    factory.behaviour = FakeBehaviour::failsToStore;
    EXPECT_THROW(SaveProject(path, SampleProject(factory)), HostError);
    EXPECT_EQ(ReadFileBytes(path), before);
    // The unfinished file must go as well, since its presence counts as a lock.
    EXPECT_FALSE(FileExists(path + L".saving"));
}

TEST_F(ProjectFileTest, EveryCutOfTheFileIsRefused) {
    SaveProject(path, SampleProject(factory));
    const std::string whole = ReadFileBytes(path);
    // From an empty file up to one byte short of the whole. The full length is left out because it
    // would load.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        WriteFileBytes(path, std::string_view(whole).substr(0, length));
        // Only a HostError will do: any other exception from a short read fails the test.
        EXPECT_THROW(LoadProject(path, factory), HostError) << "cut at " << length << " of " << whole.size();
    }
}

TEST_F(ProjectFileTest, ForeignAndExtendedFilesAreRefused) {
    SaveProject(path, SampleProject(factory));
    std::string longer = ReadFileBytes(path);
    // One byte after the end mark is enough to refuse the file, so the loader has to check that
    // nothing follows.
    longer.push_back('\0');
    WriteFileBytes(path, longer);
    EXPECT_THROW(LoadProject(path, factory), HostError);

    // The length is given, 6 characters and 4 zero bytes, because a plain string would end at the
    // first zero.
    WriteFileBytes(path, std::string_view("<html>\0\0\0\0", 10));
    EXPECT_THROW(LoadProject(path, factory), HostError);
    EXPECT_THROW(LoadProject(folder.File(L"missing.swp"), factory), HostError);
}

}  // namespace
