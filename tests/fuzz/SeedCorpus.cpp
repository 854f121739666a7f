/*
 * Builds the valid streams that mutation starts from, by filling galleries and projects and
 * storing them through the same code the loaders are checked against. One gallery and one project
 * are each filled step by step and stored between steps, so later seeds contain what earlier ones
 * had and the order of the statements decides what each seed holds. The 8-bit gallery is the
 * exception: it is written item by item, without a gallery object.
 */
#include "SeedCorpus.h"

#include "core/SitewrightExtension.h"

#include <ArchiveBytes.h>
#include <CommandSupport.h>
#include <GalleryEditing.h>
#include <ProjectFile.h>

#include <classlib/CArchive.h>

#include <string>

namespace {

Bytes Stored(CSitewrightExtension& gallery) {
    return WriteToBytes([&gallery](CArchive& ar) { gallery.Serialize(ar); });
}

CString Repeated(const wchar_t* piece, int times) {
    CString text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// Fills all five fields of an entry, separated by bars. Number 8 gives the folder "trip 1" (8 %
// 7), the file IMG_0008.JPG and the title "Title 8".
CString Picture(int number) {
    CString entry;
    entry.Format(L"C:\\photos\\trip %d\\IMG_%04d.JPG|Title %d|A line<br>another|http://example.com/%d|_blank",
                 number % 7, number, number, number);
    return entry;
}

// The 34 items with every text in the 8-bit form: int32 items as i, texts as
// s, the picture list as a.
Bytes AnsiGallery() {
    return WriteToBytes([](CArchive& ar) {
        const char* const layout = "iiiiiiiiiiisiiiiiisiiiiassiiiiisii";
        const std::string text = "caf\xE9 na\xEFve";
        int number = 100;
        for (const char* item = layout; *item != '\0'; ++item) {
            // The first int32 is 100, the next 0, and then each is 3 more: 100, 0, 3, 6 and so on
            // up to 78 for the 28th.
            if (*item == 'i') {
                ar << number;
                number = number == 100 ? 0 : number + 3;
                continue;
            }
            // A list is its count followed by that many strings, so the count of 2 must match the
            // number of passes the loop below makes.
            if (*item == 'a')
                ar.WriteCount(2);
            for (int strings = *item == 'a' ? 2 : 1; strings > 0; --strings) {
                ar.WriteStringLength(text.size(), false);
                ar.Write(text.data(), static_cast<UINT>(text.size()));
            }
        }
    });
}

Page GalleryPage(ObjectFactory& factory, const CString& name, const CString& folder, int firstNumber, int galleries) {
    Page page;
    page.name = name;
    page.title = name + L" \x00e9t\x00e9";
    page.fileName = name + L".html";
    page.folder = folder;
    // Object numbers run on from firstNumber, so the caller must choose ranges that do not overlap
    // between pages; with 0 galleries the page stays empty.
    for (int number = firstNumber; number < firstNumber + galleries; ++number) {
        PageObject& placed = page.objects.emplace_back(NewGalleryObject(factory, number, newGalleryRect));
        GalleryRecord gallery;
        gallery.id = number;
        gallery.images = {Picture(number), Picture(number + 1), L"plain.png"};
        WriteGallery(*placed.object, gallery);
    }
    return page;
}

}  // namespace

std::vector<Bytes> StoredGalleries() {
    std::vector<Bytes> seeds;
    CSitewrightExtension gallery;
    seeds.push_back(Stored(gallery));
    // Five full entries are followed by one with no bars at all and one with text outside the
    // 8-bit range, including a surrogate pair.
    for (int i = 0; i < 5; ++i)
        gallery.images.Add(Picture(i));
    gallery.images.Add(L"no fields");
    gallery.images.Add(L"\x65e5\x672c.jpg|\xd83d\xde00|||");
    gallery.captionFontFamily = L"Segoe UI";
    seeds.push_back(Stored(gallery));
    // Lengths past the one-byte and the WORD forms of the prefix.
    gallery.loadMoreLabel = Repeated(L"More ", 60);
    gallery.lightboxOptions = Repeated(L"x", 70000);
    seeds.push_back(Stored(gallery));
    seeds.push_back(AnsiGallery());
    CSitewrightExtension large;
    for (int i = 0; i < 2000; ++i)
        large.images.Add(Picture(i));
    seeds.push_back(Stored(large));
    return seeds;
}

std::vector<Bytes> ProjectFiles(ObjectFactory& factory) {
    std::vector<Bytes> seeds;
    Project project;
    seeds.push_back(ProjectBytes(project));
    project.pages.push_back(GalleryPage(factory, L"index", L"", 1, 1));
    seeds.push_back(ProjectBytes(project));
    project.publish.subFolders = {L"jpg|images", L"png|images", L"js|scripts"};
    project.publish.sharedFolder = L"https://cdn.example.com/";
    project.publish.rootFolder = L"C:\\root\\";
    // The pages take numbers 1, then 2 and 3; the last page has no gallery, so its 4 is not used.
    project.pages.push_back(GalleryPage(factory, L"summer", L"albums\\2024", 2, 2));
    project.pages.push_back(GalleryPage(factory, L"about", L"albums", 4, 0));
    seeds.push_back(ProjectBytes(project));
    return seeds;
}
