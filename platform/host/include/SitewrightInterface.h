#pragma once

// The extension object as a host sees it: a table of 37 virtual operations
// called by place. The order below is the contract with every extension
// module; the module's own class declares the same table. No data members:
// a host never reads an object's fields.

#include <classlib/CArchive.h>
#include <classlib/CString.h>
#include <classlib/CStringArray.h>

#include <windows.h>

class ISitewrightExtension {
public:
    virtual ~ISitewrightExtension() = default;                              // 1
    virtual int GetVersion() = 0;                                           // 2
    virtual void Draw(HDC dc, const RECT* rect) = 0;                        // 3
    virtual void Properties(HWND parent) = 0;                               // 4
    virtual CString GetHtml(const wchar_t* text) = 0;                       // 5
    virtual CString GetHeaderHtml() = 0;                                    // 6
    virtual int CopyFiles(const wchar_t* folder, const wchar_t* text) = 0;  // 7
    virtual void Move(const RECT* rect) = 0;                                // 8
    virtual void Serialize(CArchive& ar) = 0;                               // 9
    virtual int UseDIV() = 0;                                               // 10
    virtual void GetMinimumSize(int& width, int& height) = 0;               // 11
    virtual CString GetBkColor() = 0;                                       // 12
    virtual CString GetBeginOfBodyHTML() = 0;                               // 13
    virtual CString GetTheme() = 0;                                         // 14
    virtual void IncludeFonts(CStringArray& fonts) = 0;                     // 15
    virtual void SetSiteStructure(const wchar_t* xml) = 0;                  // 16
    virtual void SetID(int value) = 0;                                      // 17
    virtual int GetURLCount() = 0;                                          // 18
    virtual int IncludePngFix() = 0;                                        // 19
    virtual CString GetURL(int index) = 0;                                  // 20
    virtual void SetStyleSheet(const wchar_t* styleSheet) = 0;              // 21
    virtual CString GetBkImage() = 0;                                       // 22
    virtual int GetAssetCount() = 0;                                        // 23
    virtual CString GetAssetFileName(int index) = 0;                        // 24
    virtual void SetAssetFileName(int index, const wchar_t* fileName) = 0;  // 25
    virtual CString GetDocumentReadyScript() = 0;                           // 26
    virtual void IncludeResource(CStringArray& names) = 0;                  // 27
    virtual CString GetUniqueName() = 0;                                    // 28
    virtual void SetPublishFolders(CStringArray& table) = 0;                // 29
    virtual void SetURL(int index, const wchar_t* url) = 0;                 // 30
    virtual void SetRootFolder(const wchar_t* folder) = 0;                  // 31
    virtual void SetSharedFolder(const wchar_t* folder) = 0;                // 32
    virtual CString GetEndOfBodyHTML() = 0;                                 // 33
    virtual CString GetStartofPageHTML() = 0;                               // 34
    virtual CString GetCSS() = 0;                                           // 35
    virtual void SetUniqueName(const wchar_t* name) = 0;                    // 36
    virtual int GetDisplayMode() = 0;                                       // 37
};

// The module's plain exports, looked up by these names with GetProcAddress.
// The two text functions copy as lstrcpynW does and return the smaller of
// the text's length and the capacity.
using GetDescriptionFunc = int (*)(wchar_t* buffer, UINT capacity);
using GetToolbarTextFunc = int (*)(wchar_t* buffer, UINT capacity);
using GetToolbarBitmapFunc = HBITMAP (*)();
using CreateExtensionObjectFunc = ISitewrightExtension* (*)();
using DeleteExtensionObjectFunc = void (*)(ISitewrightExtension* object);
