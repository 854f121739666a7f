#pragma once

#include "core/PictureNames.h"
#include "core/PublishSubFolders.h"

#include <classlib/CString.h>

#include <string>
#include <string_view>
#include <vector>

class CSitewrightExtension;

// What the page can tell the browser of a local picture it could read: its
// size as shown (its orientation applied), and the resized copies that
// publishing writes beside it for the tiles.
struct PictureSources {
    bool sized = false;
    int width = 0;
    int height = 0;
    // "address width" candidates, smallest first, for srcset; empty without
    // copies.
    std::wstring candidates;
    // The width the page gives its tile for choosing among the candidates,
    // as the value of sizes: a tile in a row of the tallest height, or half
    // the window where that is narrower. A window narrower than two such
    // tiles (a phone's) fits about two pictures to a row, each about half
    // its width; without that cap such a window's device pixels would make
    // every tile take the largest copy.
    std::wstring tileSizes;
};

// The published addresses of a gallery's pictures and of their copies. Every
// picture is named first, in list order (a local picture's name depends on
// the pictures before it), then the folder of the copies, which hold their
// pictures' names. Lives for one fragment, while the gallery does not change.
class CImageUrls {
public:
    // described: how many pictures, from the first, the fragment asks the
    // sizes and copies of; only their files are looked at.
    CImageUrls(CSitewrightExtension& gallery, int described);

    // The address of picture index: a web address as it stands; a local file
    // as the shared folder, the sub-folder for its extension and "/", and its
    // published name. Valid until the next call.
    std::wstring_view GetImageUrl(int index);

    // Size and copies of picture index, below described; nothing sized for a
    // web address or a file that is not a picture. Valid until the next call.
    const PictureSources& SourcesOf(int index);

private:
    // Appends the address of a published name.
    void AppendUrl(std::wstring& out, std::wstring_view name);
    // Appends the address of the folder of a published name, or of its tile
    // copy of copyHeight when that is not 0, with its trailing "/".
    void AppendFolderUrl(std::wstring& out, std::wstring_view name, int copyHeight);
    // That folder's address escaped for a srcset candidate: the same for
    // every name of an extension. Valid until the next call.
    const std::wstring& CandidateFolder(std::wstring_view name, int copyHeight);

    CSitewrightExtension& m_gallery;
    const CString m_sharedFolder;
    const int m_tallestRow;
    CPictureNames m_names;
    struct Named {
        // The published name of a local picture, the address of another;
        // a view of the gallery's entry or of m_names.
        std::wstring_view text;
        bool webAddress = false;
    };
    std::vector<Named> m_named;
    // The folder of the tile copies; a view of m_names.
    std::wstring_view m_copiesFolder;
    // Each picture's sources, worked out when first asked for.
    std::vector<PictureSources> m_sources;
    std::vector<bool> m_described;
    // The table does not change while the fragment is written.
    CPublishSubFolders m_subFolders;
    struct CandidateFolderOf {
        std::wstring extension;
        int copyHeight;
        std::wstring folder;
    };
    std::vector<CandidateFolderOf> m_candidateFolders;
    std::wstring m_url;
    // The name being described, as an address's file name, and that escaped
    // for a candidate.
    std::wstring m_fileName;
    std::wstring m_candidateName;
};
