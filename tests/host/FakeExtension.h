/*
 * Gives tests an object they can look into where the host expects one from a module. The factory
 * passes its behaviour on to each object it creates, and the object keeps it for life. What the
 * host tells an object through the recording setters lands in public fields, which AsFake makes
 * reachable again; the remaining overrides do nothing or return fixed values.
 */
#pragma once

#include <ExtensionObject.h>

#include <classlib/CString.h>

// An extension object that stores a text and a number, for project-file
// tests that must not depend on the gallery module. It can misbehave the
// ways a faulty module would.
enum class FakeBehaviour { exact, readsLess, readsMore, failsToStore };

class FakeExtension : public ISitewrightExtension {
public:
    explicit FakeExtension(FakeBehaviour behaviour) : m_behaviour(behaviour) {}

    CString text;
    int value = 0;
    // What the host told the object.
    int id = -1;
    RECT position{};
    CString siteStructure;
    CString sharedFolder;
    CString rootFolder;
    // Starts at -1 so that a call with an empty table, which gives 0, can be told from no call at
    // all.
    int publishFolderCount = -1;

    void Serialize(CArchive& ar) override;
    void SetID(int number) override { id = number; }
    // The rectangle is copied, so the caller's may go away afterwards; the pointer must not be
    // null.
    void Move(const RECT* rect) override { position = *rect; }
    void SetSiteStructure(const wchar_t* xml) override { siteStructure = xml; }
    void SetSharedFolder(const wchar_t* folder) override { sharedFolder = folder; }
    void SetRootFolder(const wchar_t* folder) override { rootFolder = folder; }
    void SetPublishFolders(CStringArray& table) override { publishFolderCount = table.GetSize(); }

    int GetVersion() override { return 9; }
    void Draw(HDC, const RECT*) override {}
    void Properties(HWND) override {}
    CString GetHtml(const wchar_t*) override { return {}; }
    CString GetHeaderHtml() override { return {}; }
    int CopyFiles(const wchar_t*, const wchar_t*) override { return 1; }
    int UseDIV() override { return 1; }
    void GetMinimumSize(int& width, int& height) override { width = height = 25; }
    CString GetBkColor() override { return {}; }
    CString GetBeginOfBodyHTML() override { return {}; }
    CString GetTheme() override { return {}; }
    void IncludeFonts(CStringArray&) override {}
    int GetURLCount() override { return 0; }
    int IncludePngFix() override { return 0; }
    CString GetURL(int) override { return {}; }
    void SetStyleSheet(const wchar_t*) override {}
    CString GetBkImage() override { return {}; }
    int GetAssetCount() override { return 0; }
    CString GetAssetFileName(int) override { return {}; }
    void SetAssetFileName(int, const wchar_t*) override {}
    CString GetDocumentReadyScript() override { return {}; }
    void IncludeResource(CStringArray&) override {}
    CString GetUniqueName() override { return {}; }
    void SetURL(int, const wchar_t*) override {}
    CString GetEndOfBodyHTML() override { return {}; }
    CString GetStartofPageHTML() override { return {}; }
    CString GetCSS() override { return {}; }
    void SetUniqueName(const wchar_t*) override {}
    int GetDisplayMode() override { return 1; }

private:
    FakeBehaviour m_behaviour;
};

// Makes fake objects for any module name, all with the behaviour set last.
class FakeFactory : public ObjectFactory {
public:
    // Read at each Create, so changing it later leaves the objects already made as they are.
    FakeBehaviour behaviour = FakeBehaviour::exact;
    ExtensionObjectPtr Create(const CString& moduleFileName) override;
};

// The cast is unchecked: the pointer must hold an object made by FakeFactory, and the reference is
// good only as long as that object lives.
FakeExtension& AsFake(const ExtensionObjectPtr& object);
