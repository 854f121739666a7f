#include "CommandSupport.h"
#include "Console.h"
#include "GalleryEditing.h"
#include "HostError.h"
#include "ImageFiles.h"
#include "PictureCollection.h"
#include "PathForms.h"
#include "ProjectFile.h"
#include "Utf8.h"

#include <classlib/FileNameCase.h>

#include <cstdint>
#include <optional>
#include <set>

namespace {

// A line break typed on a command line comes as LF; the entry keeps CR LF,
// as the Image dialog writes it.
CString WithWindowsLineBreaks(CString text) {
    text.Replace(L"\r\n", L"\n");
    text.Replace(L"\n", L"\r\n");
    return text;
}

bool Described(const CommandArguments& args) {
    return args.Has(L"title") || args.Has(L"description") || args.Has(L"link") || args.Has(L"target");
}

// Appends the entries whose file the gallery does not hold yet; returns the
// line that says how many were added and skipped. The texts given describe
// a single picture.
CString AddPictures(GalleryRecord& gallery, std::vector<CString> entries, const CommandArguments& args) {
    if (Described(args)) {
        if (entries.size() != 1)
            throw HostError(L"--title, --description, --link and --target describe a single picture, not " +
                            CString(std::to_wstring(entries.size()).c_str()));
        entries[0] =
            ImageEntry(EntryFile(entries[0]), {args.Value(L"title"), WithWindowsLineBreaks(args.Value(L"description")),
                                               args.Value(L"link"), args.Value(L"target")});
    }
    // Files compare ignoring case, as the file system names them.
    std::set<CString> held;
    const auto key = [](const CString& entry) { return FileNameKey(EntryFile(entry)); };
    for (const CString& entry : gallery.images)
        held.insert(key(entry));
    std::size_t added = 0;
    for (const CString& entry : entries) {
        if (!held.insert(key(entry)).second)
            continue;
        gallery.images.push_back(entry);
        ++added;
    }
    const std::size_t skipped = entries.size() - added;
    CString line;
    line.Format(L"added %d %s", static_cast<int>(added), added == 1 ? L"picture" : L"pictures");
    if (skipped > 0)
        line.AppendFormat(L", skipped %d already in the gallery", static_cast<int>(skipped));
    return line;
}

}  // namespace

void RunImagesCommand(std::span<const CString> words, HostContext& host) {
    constexpr const wchar_t* usage = L"PROJECT [--object N] add FILE|DIR ... [--title TEXT] [--description TEXT] "
                                     L"[--link ADDRESS] [--target WINDOW] | clear | list | collect DIR";
    const CommandArguments args(L"images", words,
                                {{L"object", OptionValues::one},
                                 {L"title", OptionValues::one},
                                 {L"description", OptionValues::one},
                                 {L"link", OptionValues::one},
                                 {L"target", OptionValues::one}});
    args.ExpectPositional(2, SIZE_MAX, usage);
    const CString& action = args.Positional()[1];
    if (Described(args) && action != L"add")
        throw HostError(L"--title, --description, --link and --target belong to 'images add'");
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
    CString summary;
    if (action == L"clear") {
        args.ExpectPositional(2, 2, usage);
        gallery.images.clear();
    } else if (action == L"add") {
        args.ExpectPositional(3, SIZE_MAX, usage);
        const std::vector<CString> given(args.Positional().begin() + 2, args.Positional().end());
        summary = AddPictures(gallery, ImageEntriesFor(given), args);
    } else {
        throw HostError(L"usage: swhost images " + CString(usage));
    }
    StoreGallery(placed, gallery);
    lock->Save(project);
    if (!summary.IsEmpty())
        WriteOutputLine(summary);
}
