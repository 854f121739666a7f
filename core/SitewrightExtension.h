#pragma once

#include "core/TiloraApi.h"
#include "core/XmlDocument.h"

#include <classlib/CArchive.h>
#include <classlib/CString.h>
#include <classlib/CStringArray.h>

#include <windows.h>

#include <memory>

// One gallery placed on a page: the object the host creates through
// CreateExtensionObject and drives through its table of virtual operations.
// The host calls those by their place in the table, so the order of the
// virtual declarations below is fixed and must never change; the host-side
// mirror is platform/host/include/SitewrightInterface.h.
//
// Operations of the unused groups, by place (any order within a group gives
// the host the same results; this is the assignment we keep):
//   A (empty text):  12 GetBkColor, 14 GetTheme, 20 GetURL, 28 GetUniqueName
//   B (empty text):  13 GetBeginOfBodyHTML, 22 GetBkImage,
//                    33 GetEndOfBodyHTML, 34 GetStartofPageHTML
//   C (no effect):   15 IncludeFonts, 21 SetStyleSheet, 30 SetURL,
//                    36 SetUniqueName
//   D (0):           18 GetURLCount, 19 IncludePngFix
class TILORA_API CSitewrightExtension {
public:
    CSitewrightExtension();

    CSitewrightExtension(const CSitewrightExtension&) = delete;
    CSitewrightExtension& operator=(const CSitewrightExtension&) = delete;

    // --- Table of virtual operations, place 1 to 37 ---------------------
    virtual ~CSitewrightExtension();                                    // 1
    virtual int GetVersion();                                           // 2
    virtual void Draw(HDC dc, const RECT* rect);                        // 3
    virtual void Properties(HWND parent);                               // 4
    virtual CString GetHtml(const wchar_t* text);                       // 5
    virtual CString GetHeaderHtml();                                    // 6
    virtual int CopyFiles(const wchar_t* folder, const wchar_t* text);  // 7
    virtual void Move(const RECT* rect);                                // 8
    virtual void Serialize(CArchive& ar);                               // 9
    virtual int UseDIV();                                               // 10
    virtual void GetMinimumSize(int& width, int& height);               // 11
    virtual CString GetBkColor();                                       // 12 A
    virtual CString GetBeginOfBodyHTML();                               // 13 B
    virtual CString GetTheme();                                         // 14 A
    virtual void IncludeFonts(CStringArray& fonts);                     // 15 C
    virtual void SetSiteStructure(const wchar_t* xml);                  // 16
    virtual void SetID(int value);                                      // 17
    virtual int GetURLCount();                                          // 18 D
    virtual int IncludePngFix();                                        // 19 D
    virtual CString GetURL(int index);                                  // 20 A
    virtual void SetStyleSheet(const wchar_t* styleSheet);              // 21 C
    virtual CString GetBkImage();                                       // 22 B
    virtual int GetAssetCount();                                        // 23
    virtual CString GetAssetFileName(int index);                        // 24
    virtual void SetAssetFileName(int index, const wchar_t* fileName);  // 25
    virtual CString GetDocumentReadyScript();                           // 26
    virtual void IncludeResource(CStringArray& names);                  // 27
    virtual CString GetUniqueName();                                    // 28 A
    virtual void SetPublishFolders(CStringArray& table);                // 29
    virtual void SetURL(int index, const wchar_t* url);                 // 30 C
    virtual void SetRootFolder(const wchar_t* folder);                  // 31
    virtual void SetSharedFolder(const wchar_t* folder);                // 32
    virtual CString GetEndOfBodyHTML();                                 // 33 B
    virtual CString GetStartofPageHTML();                               // 34 B
    virtual CString GetCSS();                                           // 35
    virtual void SetUniqueName(const wchar_t* name);                    // 36 C
    virtual int GetDisplayMode();                                       // 37

    // --- Non-virtual operations -----------------------------------------
    // Sets id to 0 and every gallery setting to its default; leaves the
    // pictures, the folders and the site structure alone.
    void SetDefaults();
    // rootFolder when set, else the given publish folder.
    CString GetPublishRoot(const wchar_t* folder) const;
    // The sub-folder that publishFolders gives to the file's extension, or
    // empty. Lower-cases the entries of publishFolders in place.
    CString GetPublishSubFolder(const wchar_t* file);
    CString GetSharedFolder() const;
    // The file's sub-folder and "\", created below base; empty when the
    // extension has no sub-folder.
    CString PrepareImagesFolder(const wchar_t* base, const wchar_t* file);

    // --- Data ------------------------------------------------------------
    // In the exported class's member order, which is not the stored one:
    // the project archive holds the fields in the order of kGalleryFields
    // (core/GalleryFields.h), the lightbox tenth though declared 29th and
    // the pictures after captionVerticalAlign.
    RECT position;
    int id;
    CStringArray images;

    // Gallery settings.
    int spacing;
    int fullWidth;
    int fillLastRow;
    int alternateHeight;
    int alternateHeightMax;
    int alternateHeightMin;
    int maxHeight;
    int minHeight;
    int minWidth;
    int captionDisplay;
    COLORREF captionTextColor;
    COLORREF captionBackgroundColor;
    int captionPadding;
    int captionBackgroundAlpha;
    CString captionFontFamily;
    int titleFontSize;
    int descriptionFontSize;
    int captionHorizontalAlign;
    int captionVerticalAlign;
    COLORREF loadMoreBackgroundColor;
    COLORREF loadMoreTextColor;
    int loadMoreFontSize;
    int loadMoreMargin;
    int imagesPerPage;
    CString loadMoreLabel;
    int loadMorePaddingHorizontal;
    int loadMorePaddingVertical;
    int filter;
    CString lightbox;
    CString lightboxOptions;

    // Supplied by the host.
    CStringArray publishFolders;
    CString rootFolder;
    CString sharedFolder;
    // The folder the gallery's page is published to, as GetHtml or CopyFiles
    // was last given it: the pictures' names depend on what already lies
    // there. Empty until then.
    CString pageFolder;
    // The site structure as the host's text, shared by every object given
    // the same text, and parsed into siteStructure when first asked for
    // (GetSiteStructure): all galleries of a project are told the same
    // structure, and few of them ever open the property editor.
    std::shared_ptr<const CString> siteStructureText;
    bool siteStructureParsed;
    CXmlDocument siteStructure;
    // The parsed site structure; read it only through here.
    CXmlDocument& GetSiteStructure();

private:
    // --- Helpers of page output and publishing --------------------------
    // Private helper declarations of output/ and publish/ go here, and
    // nowhere else in the class; data members stay as above.
};
