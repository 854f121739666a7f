#include "CommandSupport.h"
#include "GalleryEditing.h"
#include "HostError.h"
#include "ImageFiles.h"
#include "PictureCollection.h"
#include "PathForms.h"
#include "ProjectFile.h"
#include "Utf8.h"

#include <cstdint>
#include <optional>

void RunImagesCommand(std::span<const CString> words, HostContext& host) {
    constexpr const wchar_t* usage = L"PROJECT [--object N] add FILE|DIR ... | clear | list | collect DIR";
    const CommandArguments args(L"images", words, {{L"object", OptionValues::one}});
    args.ExpectPositional(2, SIZE_MAX, usage);
    const CString& action = args.Positional()[1];
    const CString path = FullWindowsPath(args.Positional()[0]);
    // Every action but the listing changes the project.
    std::optional<ProjectLock> lock;
    if (action != L"list")
        lock.emplace(path);
    Project project = LoadProject(path, host.modules);
    PageObject& placed = project.ObjectAt(args.ObjectIndex());
    if (action == L"collect") {
        args.ExpectPositional(3, 3, usage);
        CollectPictures(*placed.object, FullWindowsPath(args.Positional()[2]));
        lock->Save(project);
        return;
    }
    GalleryRecord gallery = ReadGallery(*placed.object);

    if (action == L"list") {
        args.ExpectPositional(2, 2, usage);
        nlohmann::ordered_json images = nlohmann::ordered_json::array();
        for (const CString& entry : gallery.images)
            images.push_back(ToUtf8(entry));
        PrintJson(images);
        return;
    }
    if (action == L"clear") {
        args.ExpectPositional(2, 2, usage);
        gallery.images.clear();
    } else if (action == L"add") {
        args.ExpectPositional(3, SIZE_MAX, usage);
        const std::vector<CString> given(args.Positional().begin() + 2, args.Positional().end());
        for (const CString& entry : ImageEntriesFor(given))
            gallery.images.push_back(entry);
    } else {
        throw HostError(L"usage: swhost images " + CString(usage));
    }
    StoreGallery(placed, gallery);
    lock->Save(project);
}
