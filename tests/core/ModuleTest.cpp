// Tilora.dll as a host meets it: loaded from its file, its exports found by
// name, its objects driven through the host's table by place. This program
// carries none of the module's code or resources.
#include "ArchiveBytes.h"
#include "CStringPrinting.h"

#include "SitewrightInterface.h"
#include "core/SitewrightExtension.h"

#include <classlib/AfxResourceHandle.h>
#include <classlib/CArchiveException.h>

#include <classlib/ScopedHandle.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Builds a full path in the folder of the running test program, so loading doesn't depend on the
// current directory or the search path. The cut keeps the last backslash: C:\t\core.exe and
// Tilora.dll give C:\t\Tilora.dll. Without a backslash, npos + 1 wraps to 0 and the bare name is
// returned.
std::wstring BesideThisProgram(const wchar_t* name) {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path);
    return folder.substr(0, folder.find_last_of(L'\\') + 1) + name;
}

// Looks up an export and gives it the caller's function type. Nothing checks that type against the
// real function, so it must match the module's declaration; a name that isn't exported gives null.
// The step through void* avoids GCC's warning about casts between unlike function types.
template <class Function>
Function Export(HMODULE module, const char* name) {
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

// The module loaded from one of its file names, with its five exports.
class LoadedModule : public testing::TestWithParam<const wchar_t*> {
protected:
    // Runs anew for each test, so each one starts with its own load of the module. A fatal failure
    // here keeps the test body from running, which lets the tests call the five pointers without
    // checking them.
    void SetUp() override {
        library.Reset(LoadLibraryW(BesideThisProgram(GetParam()).c_str()));
        ASSERT_NE(library.Get(), nullptr) << "error " << GetLastError();
        getDescription = Export<GetDescriptionFunc>(module(), "GetDescription");
        getToolbarText = Export<GetToolbarTextFunc>(module(), "GetToolbarText");
        getToolbarBitmap = Export<GetToolbarBitmapFunc>(module(), "GetToolbarBitmap");
        createObject = Export<CreateExtensionObjectFunc>(module(), "CreateExtensionObject");
        deleteObject = Export<DeleteExtensionObjectFunc>(module(), "DeleteExtensionObject");
        ASSERT_TRUE(getDescription && getToolbarText && getToolbarBitmap && createObject && deleteObject);
    }

    HMODULE module() const { return library.Get(); }

    // Owns the load; the handle's destructor unloads the module after the test. The function
    // pointers below lead into it and must not be called once it is reset.
    CLibraryHandle library;
    GetDescriptionFunc getDescription = nullptr;
    GetToolbarTextFunc getToolbarText = nullptr;
    GetToolbarBitmapFunc getToolbarBitmap = nullptr;
    CreateExtensionObjectFunc createObject = nullptr;
    DeleteExtensionObjectFunc deleteObject = nullptr;
};

// Each LoadedModule test runs once per file name, so both files have to behave alike.
INSTANTIATE_TEST_SUITE_P(Files, LoadedModule, testing::Values(L"Tilora.dll", L"Tilora.swx64"),
                         [](const testing::TestParamInfo<const wchar_t*>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so the file names with their dots can't be used. Index 0 is
                             // the first entry of the Values list above; reordering that list
                             // would swap the labels.
                             return info.index == 0 ? std::string("dll") : std::string("swx64");
                         });

// The capacity counts characters including the terminator. The result is the smaller of the
// capacity and the full text length, not the number of characters copied: with capacity 4, "Til"
// is copied and 4 is returned.
struct TextCase {
    UINT capacity;
    int result;
    const wchar_t* copied;  // null: the buffer is not touched
};

// Calls one of the text exports on a buffer filled with a marker, then checks the result, the
// copied text and that nothing was written behind the terminator. Capacities above 128 are passed
// for the same buffer, which works because copying ends with the text, far below 128 characters.
void ExpectCopies(int (*copy)(wchar_t*, UINT), const TextCase& c) {
    constexpr wchar_t untouched = 0xCCCC;
    wchar_t buffer[128];
    std::fill(std::begin(buffer), std::end(buffer), untouched);
    EXPECT_EQ(copy(buffer, c.capacity), c.result) << "capacity " << c.capacity;
    if (!c.copied) {
        // With capacity 0 there is no room even for a terminator, so the first character must keep
        // the marker.
        EXPECT_EQ(buffer[0], untouched) << "capacity " << c.capacity;
        return;
    }
    EXPECT_STREQ(buffer, c.copied) << "capacity " << c.capacity;
    // The first place after the terminator: for "Til" the terminator is at index 3 and index 4
    // must still hold the marker. An implementation that pads the rest of the buffer fails here.
    EXPECT_EQ(buffer[wcslen(c.copied) + 1], untouched) << "capacity " << c.capacity;
}

TEST_P(LoadedModule, ToolbarTextCopiesAsLstrcpynAndReportsTheSmallerLength) {
    // Capacity 6 drops the last letter for the terminator, and 7 is the first that holds all six
    // letters. The largest UINT would be -1 as a signed number and win a signed comparison for the
    // smaller value.
    for (const TextCase& c :
         {TextCase{0, 0, nullptr}, TextCase{1, 1, L""}, TextCase{4, 4, L"Til"}, TextCase{6, 6, L"Tilor"},
          TextCase{7, 6, L"Tilora"}, TextCase{100, 6, L"Tilora"}, TextCase{0xFFFFFFFFu, 6, L"Tilora"}})
        ExpectCopies(getToolbarText, c);
}

TEST_P(LoadedModule, DescriptionCopiesAsLstrcpynAndReportsTheSmallerLength) {
    // The text has 24 characters, so 24 still loses the full stop and 25 is the first capacity
    // that fits. 0x80000000 turns negative when read as a signed int, so the comparison has to be
    // unsigned.
    for (const TextCase& c :
         {TextCase{0, 0, nullptr}, TextCase{1, 1, L""}, TextCase{6, 6, L"Autom"},
          TextCase{24, 24, L"Automatic Image Montage"}, TextCase{25, 24, L"Automatic Image Montage."},
          TextCase{100, 24, L"Automatic Image Montage."}, TextCase{0x80000000u, 24, L"Automatic Image Montage."}})
        ExpectCopies(getDescription, c);
}

TEST_P(LoadedModule, ToolbarBitmapIsTheModulesSixteenPixelMontage) {
    // The module joined the class library's resource chain when it loaded.
    EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCEW(32525), RT_BITMAP), module());

    // The caller owns the bitmap that the export returns; the handle deletes it at the end of the
    // test.
    CBitmapHandle bitmap(getToolbarBitmap());
    ASSERT_NE(bitmap.Get(), nullptr);
    DIBSECTION dib{};
    // GetObject fills a whole DIBSECTION only for a DIB section and reports a smaller size for
    // other bitmaps. The check therefore also guards the use of dsBm.bmBits below.
    ASSERT_EQ(GetObjectW(bitmap.Get(), sizeof dib, &dib), static_cast<int>(sizeof dib));
    EXPECT_EQ(dib.dsBm.bmWidth, 16);
    EXPECT_EQ(dib.dsBm.bmHeight, 16);
    EXPECT_EQ(dib.dsBm.bmBitsPixel, 24);
    // Top row, bottom-up rows of 48 bytes, BGR: a tile, then a white gap.
    const auto* top = static_cast<const BYTE*>(dib.dsBm.bmBits) + 15 * dib.dsBm.bmWidthBytes;
    // With 48 bytes a row, the top row starts at byte 720. Pixel 0 is read from its bytes 2, 1, 0
    // and pixel 6 from bytes 20, 19, 18, which turns BGR into the order RGB expects.
    EXPECT_EQ(RGB(top[2], top[1], top[0]), RGB(200, 80, 40));
    EXPECT_EQ(RGB(top[6 * 3 + 2], top[6 * 3 + 1], top[6 * 3]), RGB(255, 255, 255));
}

TEST_P(LoadedModule, CarriesTheMontageScriptByteForByte) {
    // Resource names match without regard to case.
    HRSRC found = FindResourceW(module(), L"jquery.montage.min.js", L"JS");
    ASSERT_NE(found, nullptr);
    const DWORD size = SizeofResource(module(), found);
    // The pointer leads into the loaded module; it needs no release and is valid only while the
    // module stays loaded.
    const auto* data = static_cast<const char*>(LockResource(LoadResource(module(), found)));
    ASSERT_NE(data, nullptr);

    // Binary mode keeps line ends as they are in the file; text mode would change CR LF and break
    // the byte comparison.
    std::ifstream bundle(TILORA_MONTAGE_JS, std::ios::binary);
    ASSERT_TRUE(bundle) << TILORA_MONTAGE_JS;
    const std::string expected{std::istreambuf_iterator<char>(bundle), std::istreambuf_iterator<char>()};
    // Without this check an empty resource and an empty bundle would compare equal and pass.
    EXPECT_GT(size, 0u);
    // The resource has no terminator, so its length must come from SizeofResource.
    EXPECT_EQ(std::string(data, size), expected);
}

TEST_P(LoadedModule, VersionNamesTheModule) {
    const std::wstring path = BesideThisProgram(GetParam());
    DWORD ignored = 0;
    // The size is 0 when the file has no version resource or can't be read, which leaves the
    // vector empty and stops the test at the next line.
    std::vector<BYTE> info(GetFileVersionInfoSizeW(path.c_str(), &ignored));
    ASSERT_FALSE(info.empty());
    ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, static_cast<DWORD>(info.size()), info.data()));
    // Returns the named text, or an empty one if it isn't there, so a missing entry fails the
    // comparison below instead of reading a null pointer. The text found lies inside info and is
    // copied out. Only the one language block named in the key is searched.
    const auto value = [&info](const wchar_t* name) {
        void* text = nullptr;
        UINT length = 0;
        const std::wstring key = std::wstring(L"\\StringFileInfo\\040904b0\\") + name;
        if (!VerQueryValueW(info.data(), key.c_str(), &text, &length))
            return std::wstring();
        return std::wstring(static_cast<const wchar_t*>(text));
    };
    EXPECT_EQ(value(L"CompanyName"), L"Tilora");
    EXPECT_EQ(value(L"FileDescription"), L"Automatic Image Montage");
    EXPECT_EQ(value(L"InternalName"), L"Tilora.dll");
    // Both files are expected to carry the same names, so these values don't depend on the test
    // parameter.
    EXPECT_EQ(value(L"OriginalFilename"), L"Tilora.swx64");
    EXPECT_FALSE(value(L"FileVersion").empty());
}

TEST_P(LoadedModule, UnloadingLeavesTheResourceChain) {
    // The handle is noted before the reset, because module() no longer returns it afterwards. From
    // then on it serves only as a value to compare.
    const HMODULE loaded = module();
    library.Reset();
    // Only the unloaded module is ruled out; which handle the lookup returns in its place is left
    // open.
    EXPECT_NE(AfxFindResourceHandle(MAKEINTRESOURCEW(32525), RT_BITMAP), loaded);
}

TEST_P(LoadedModule, DeletingNullDoesNothing) {
    deleteObject(nullptr);
    // Creating and deleting a real object afterwards shows that the null call left the module in
    // working order.
    ISitewrightExtension* object = createObject();
    ASSERT_NE(object, nullptr);
    deleteObject(object);
}

// One object of the loaded module, seen through the host's table; its
// fields are read through the module's layout only to observe effects.
class ModuleObject : public testing::Test {
protected:
    void SetUp() override {
        library.Reset(LoadLibraryW(BesideThisProgram(L"Tilora.dll").c_str()));
        ASSERT_NE(library.Get(), nullptr);
        auto create = Export<CreateExtensionObjectFunc>(library.Get(), "CreateExtensionObject");
        deleteObject = Export<DeleteExtensionObjectFunc>(library.Get(), "DeleteExtensionObject");
        object = create();
        ASSERT_NE(object, nullptr);
    }

    // Runs before the members are destroyed, so the object is deleted by the module that made it
    // while its code is still loaded. GoogleTest calls this even after a fatal failure in SetUp,
    // when object may still be null.
    void TearDown() override {
        if (object)
            deleteObject(object);
    }

    // This view holds only if the interface lies at the very start of the object and test and
    // module are built with the same class layout.
    CSitewrightExtension& fields() const { return *reinterpret_cast<CSitewrightExtension*>(object); }
    // Serializes through the host's table, so the bytes come from the module's code.
    Bytes Stored() const {
        return StoreBytes([this](CArchive& ar) { object->Serialize(ar); });
    }

    CLibraryHandle library;
    DeleteExtensionObjectFunc deleteObject = nullptr;
    ISitewrightExtension* object = nullptr;
};

// Every place of the table holds the operation the host expects there. GCC
// gives the virtual destructor two slots, so place p is slot p from place 2.
// Members of one group may share an address once the compiler folds their
// identical bodies; their order within the group is not observable anyway.
TEST_F(ModuleObject, TableHoldsEachOperationAtItsPlace) {
    struct Place {
        int slot;
        const char* symbol;
    };
    // Slots 0 and 1 are the complete (D1) and the deleting (D0) destructor of the Itanium C++ ABI.
    // A virtual method inserted or moved in the interface shifts the slots after it, and each of
    // those rows then reports its symbol.
    const Place places[] = {
        {0, "_ZN20CSitewrightExtensionD1Ev"},
        {1, "_ZN20CSitewrightExtensionD0Ev"},
        {2, "_ZN20CSitewrightExtension10GetVersionEv"},
        {3, "_ZN20CSitewrightExtension4DrawEP5HDC__PK7tagRECT"},
        {4, "_ZN20CSitewrightExtension10PropertiesEP6HWND__"},
        {5, "_ZN20CSitewrightExtension7GetHtmlEPKw"},
        {6, "_ZN20CSitewrightExtension13GetHeaderHtmlEv"},
        {7, "_ZN20CSitewrightExtension9CopyFilesEPKwS1_"},
        {8, "_ZN20CSitewrightExtension4MoveEPK7tagRECT"},
        {9, "_ZN20CSitewrightExtension9SerializeER8CArchive"},
        {10, "_ZN20CSitewrightExtension6UseDIVEv"},
        {11, "_ZN20CSitewrightExtension14GetMinimumSizeERiS0_"},
        {12, "_ZN20CSitewrightExtension10GetBkColorEv"},
        {13, "_ZN20CSitewrightExtension18GetBeginOfBodyHTMLEv"},
        {14, "_ZN20CSitewrightExtension8GetThemeEv"},
        {15, "_ZN20CSitewrightExtension12IncludeFontsER12CStringArray"},
        {16, "_ZN20CSitewrightExtension16SetSiteStructureEPKw"},
        {17, "_ZN20CSitewrightExtension5SetIDEi"},
        {18, "_ZN20CSitewrightExtension11GetURLCountEv"},
        {19, "_ZN20CSitewrightExtension13IncludePngFixEv"},
        {20, "_ZN20CSitewrightExtension6GetURLEi"},
        {21, "_ZN20CSitewrightExtension13SetStyleSheetEPKw"},
        {22, "_ZN20CSitewrightExtension10GetBkImageEv"},
        {23, "_ZN20CSitewrightExtension13GetAssetCountEv"},
        {24, "_ZN20CSitewrightExtension16GetAssetFileNameEi"},
        {25, "_ZN20CSitewrightExtension16SetAssetFileNameEiPKw"},
        {26, "_ZN20CSitewrightExtension22GetDocumentReadyScriptEv"},
        {27, "_ZN20CSitewrightExtension15IncludeResourceER12CStringArray"},
        {28, "_ZN20CSitewrightExtension13GetUniqueNameEv"},
        {29, "_ZN20CSitewrightExtension17SetPublishFoldersER12CStringArray"},
        {30, "_ZN20CSitewrightExtension6SetURLEiPKw"},
        {31, "_ZN20CSitewrightExtension13SetRootFolderEPKw"},
        {32, "_ZN20CSitewrightExtension15SetSharedFolderEPKw"},
        {33, "_ZN20CSitewrightExtension16GetEndOfBodyHTMLEv"},
        {34, "_ZN20CSitewrightExtension18GetStartofPageHTMLEv"},
        {35, "_ZN20CSitewrightExtension6GetCSSEv"},
        {36, "_ZN20CSitewrightExtension13SetUniqueNameEPKw"},
        {37, "_ZN20CSitewrightExtension14GetDisplayModeEv"},
    };
    // The object's first word points to slot 0 of its table, so two levels of pointer lead to an
    // array of function addresses.
    void* const* table = *reinterpret_cast<void* const* const*>(object);
    for (const Place& place : places) {
        // The lookup uses the mangled name, so the module has to export the class's methods
        // besides its five plain functions.
        void* exported = reinterpret_cast<void*>(GetProcAddress(library.Get(), place.symbol));
        ASSERT_NE(exported, nullptr) << place.symbol;
        EXPECT_EQ(table[place.slot], exported) << place.symbol;
    }
}

TEST_F(ModuleObject, FixedAnswers) {
    EXPECT_EQ(object->GetVersion(), 9);
    EXPECT_EQ(object->UseDIV(), 1);
    // One start value lies below 25 and the other above it, so both must be overwritten; taking
    // the smaller or the larger of old and new would fail for one of them.
    int width = -1, height = 1234;
    object->GetMinimumSize(width, height);
    EXPECT_EQ(width, 25);
    EXPECT_EQ(height, 25);
}

TEST_F(ModuleObject, SettersReachTheirFields) {
    const RECT place{-5, 10, 300, 200};
    object->Move(&place);
    EXPECT_TRUE(EqualRect(&fields().position, &place));

    object->SetID(31);
    EXPECT_EQ(fields().id, 31);
    const Bytes stored = Stored();
    // The id is the second item, after the four bytes of the format number, so it fills bytes 4 to
    // 7, lowest byte first.
    EXPECT_EQ(Bytes(stored.begin() + 4, stored.begin() + 8), (Bytes{31, 0, 0, 0}));

    object->SetRootFolder(L"C:\\Publish\\Root\\");
    object->SetSharedFolder(L"../shared/");
    EXPECT_EQ(fields().rootFolder, L"C:\\Publish\\Root\\");
    EXPECT_EQ(fields().sharedFolder, L"../shared/");

    // Kept as the text, parsed when the property editor first needs it.
    object->SetSiteStructure(L"<site><page name=\"Home\"/><page name=\"News\"/></site>");
    EXPECT_EQ(*fields().siteStructureText, L"<site><page name=\"Home\"/><page name=\"News\"/></site>");
    // A second call replaces the first text and doesn't add to it.
    object->SetSiteStructure(L"<site><page name=\"Only\"/></site>");
    EXPECT_EQ(*fields().siteStructureText, L"<site><page name=\"Only\"/></site>");
}

TEST_F(ModuleObject, PublishFoldersAreACopyOfTheHostsTable) {
    CStringArray table;
    table.Add(L"js|scripts");
    table.Add(L"JPG|Images|extra");
    object->SetPublishFolders(table);
    // Changes made to the host's table after the call must not reach the object, neither in an
    // existing row nor by a new one.
    table.SetAt(0, L"js|changed");
    table.Add(L"png|later");

    ASSERT_EQ(fields().publishFolders.GetSize(), 2);
    EXPECT_EQ(fields().publishFolders[0], L"js|scripts");
    EXPECT_EQ(fields().publishFolders[1], L"JPG|Images|extra");

    CStringArray empty;
    // An empty table clears the two rows taken before, so each call replaces the whole list.
    object->SetPublishFolders(empty);
    EXPECT_EQ(fields().publishFolders.GetSize(), 0);
}

TEST_F(ModuleObject, DisplayModeFollowsFullWidthAtEachCall) {
    EXPECT_EQ(object->GetDisplayMode(), 1);
    // Written straight into the field, past the setters: the answer has to be worked out at each
    // call. Any value other than 0 counts as on, so 5 gives 1, not 5.
    fields().fullWidth = 0;
    EXPECT_EQ(object->GetDisplayMode(), 0);
    fields().fullWidth = 5;
    EXPECT_EQ(object->GetDisplayMode(), 1);
}

TEST_F(ModuleObject, UnusedOperationsAnswerEmptyAndChangeNothing) {
    CStringArray fonts;
    fonts.Add(L"Arial");
    // The stored bytes serve as a snapshot of the persistent fields, compared after the four calls
    // below.
    const Bytes before = Stored();

    object->IncludeFonts(fonts);
    object->SetStyleSheet(L"body{}");
    object->SetURL(0, L"https://example.com/");
    object->SetUniqueName(L"gallery1");

    EXPECT_EQ(fonts.GetSize(), 1);
    EXPECT_EQ(fonts[0], L"Arial");
    EXPECT_EQ(Stored(), before);
    // The list holds the returned texts by value for the whole loop. GetURL is asked for index 0,
    // just set above, and for a negative index; both must give an empty text.
    for (const CString& text :
         {object->GetBkColor(), object->GetTheme(), object->GetURL(0), object->GetURL(-3), object->GetUniqueName(),
          object->GetBeginOfBodyHTML(), object->GetBkImage(), object->GetEndOfBodyHTML(), object->GetStartofPageHTML()})
        EXPECT_TRUE(text.IsEmpty()) << testing::PrintToString(text);
    EXPECT_EQ(object->GetURLCount(), 0);
    EXPECT_EQ(object->IncludePngFix(), 0);
}

// An archive exception raised while the module loads reaches the host, and
// the object stays usable.
TEST_F(ModuleObject, ArchiveEndOfFilePassesToTheHost) {
    // A complete format number (100) and only two of the id's four bytes, so the stream ends
    // inside the second item.
    const Bytes shortStream{100, 0, 0, 0, 7, 0};
    // Stays at none if nothing is thrown, which fails the check below.
    int cause = CArchiveException::none;
    try {
        LoadBytes(shortStream, [this](CArchive& ar) { object->Serialize(ar); });
    } catch (CArchiveException& e) {
        cause = e.m_cause;
    }
    EXPECT_EQ(cause, CArchiveException::endOfFile);

    object->SetID(8);
    const Bytes stored = Stored();
    // A second object of the module reads what the first one stored, which shows that the first
    // works after the failed load. It isn't covered by TearDown, so the test deletes it through
    // the module itself.
    ISitewrightExtension* copy = Export<CreateExtensionObjectFunc>(library.Get(), "CreateExtensionObject")();
    LoadBytes(stored, [copy](CArchive& ar) { copy->Serialize(ar); });
    EXPECT_EQ(reinterpret_cast<CSitewrightExtension*>(copy)->id, 8);
    deleteObject(copy);
}

}  // namespace
