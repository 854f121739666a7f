/*
 * Runs the images command, which lists, adds, removes, clears or collects the pictures of one
 * placed gallery. It checks the arguments, opens the project for reading or for change, and finds
 * the object. List prints and returns, and collect works on the object itself and saves on its
 * own. The other actions edit a record read from the object, which is then stored back, saved and
 * reported by one line.
 */
#include "CommandSupport.h"
#include "Console.h"
#include "GalleryEditing.h"
#include "HostError.h"
#include "ImageFiles.h"
#include "PictureCollection.h"
#include "Publisher.h"
#include "PathForms.h"
#include "ProjectSession.h"
#include "Utf8.h"

#include <classlib/FileNameCase.h>

#include <cstdint>
#include <set>

namespace {

// A line break typed on a command line comes as LF; the entry keeps CR LF,
// as the Image dialog writes it.
CString WithWindowsLineBreaks(CString text) {
    // Existing pairs are reduced to LF first; otherwise the second step would turn CR LF into CR
    // CR LF.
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
        // Counted after folders were spread out, so a folder that holds exactly one picture may be
        // described as well.
        if (entries.size() != 1)
            throw HostError(L"--title, --description, --link and --target describe a single picture, not " +
                            DecimalText(entries.size()));
        // The entry comes in with empty text fields, so its file is taken out and the entry is
        // built anew.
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
        // The insert fails for a file the gallery holds and for one repeated in the same command.
        // A skipped picture leaves the existing entry as it is, including its texts, even if new
        // ones were given.
        if (!held.insert(key(entry)).second)
            continue;
        gallery.images.push_back(entry);
        ++added;
    }
    // With 5 entries of which 3 were added, 2 are reported as skipped.
    const std::size_t skipped = entries.size() - added;
    CString line = L"added " + PictureCount(added);
    if (skipped > 0)
        line.AppendFormat(L", skipped %d already in the gallery", static_cast<int>(skipped));
    return line;
}

// Removes the picture given by its place in 'images list' (from 1) or by
// its file (ignoring case, as the file system names it); a file that went
// missing is named as it was added. Returns the line that says so, naming
// a local file in Linux form when asked.
CString RemovePicture(GalleryRecord& gallery, const CString& given, bool linuxForm) {
    // One past the last place stands for not found, both in the search and in the test after it.
    std::size_t index = gallery.images.size();
    if (AllDigits(given)) {
        // Nine digits fit an int, whose limit is 2147483647. Longer input becomes 0 and is refused
        // like any number outside the list.
        const int number = given.GetLength() <= 9 ? _wtoi(given) : 0;
        if (number < 1 || static_cast<std::size_t>(number) > gallery.images.size())
            throw HostError(L"the gallery has no picture " + given + L" (it has " + DecimalText(gallery.images.size()) +
                            L")");
        index = static_cast<std::size_t>(number - 1);
    } else {
        // Given and stored names must pass through the same key to compare equal. A local path is
        // made full first, as adding a picture does.
        const CString file = FileNameKey(IsWebAddress(given) ? given : FullWindowsPath(given));
        // The loop stops at the first match, so if the gallery holds a file twice, the later entry
        // stays.
        for (std::size_t i = 0; i < gallery.images.size() && index == gallery.images.size(); ++i)
            if (FileNameKey(EntryFile(gallery.images[i])) == file)
                index = i;
        if (index == gallery.images.size())
            throw HostError(L"the gallery holds no picture " + given);
    }
    // File and message are taken before the erase, after which this index would belong to the next
    // picture or to none.
    const CString file = EntryFile(gallery.images[index]);
    const CString line = L"removed picture " + DecimalText(index + 1) + L", " +
                         (IsWebAddress(file) ? file : PathForDisplay(file, linuxForm));
    gallery.images.erase(gallery.images.begin() + static_cast<std::ptrdiff_t>(index));
    return line;
}

}  // namespace

int RunImagesCommand(std::span<const CString> words, HostContext& host) {
    const CommandArguments args(L"images", words,
                                {{L"object", OptionValues::one},
                                 {L"title", OptionValues::one},
                                 {L"description", OptionValues::one},
                                 {L"link", OptionValues::one},
                                 {L"target", OptionValues::one}});
    // The project and the action are required here; the branches below narrow the count to what
    // their action takes.
    args.ExpectPositional(2, SIZE_MAX);
    const CString& action = args.Positional()[1];
    // Checked before the project is opened, so a misplaced option fails early.
    if (Described(args) && action != L"add")
        throw HostError(L"--title, --description, --link and --target belong to 'images add'");
    // Every action but the listing changes the project.
    ProjectSession session(args.Positional()[0],
                           action == L"list" ? ProjectSession::Purpose::reading : ProjectSession::Purpose::change,
                           host.modules);
    PageObject& placed = session.Contents().ObjectAt(args.ObjectIndex());
    // Handled before the record is read: CollectPictures is given the object itself, and storing a
    // record read earlier could undo its changes.
    if (action == L"collect") {
        args.ExpectPositional(3, 3);
        const CollectedPictures collected = CollectPictures(*placed.object, FullWindowsPath(args.Positional()[2]));
        // Saved before the warning, so pictures that were collected stay so even when others could
        // not be.
        session.Save();
        WriteOutputLine(L"collected " + PictureCount(collected.inFolder) + L" in " + args.Positional()[2]);
        if (!collected.uncopied.empty()) {
            WriteErrorLine(L"swhost: warning: " +
                           DescribePictures(PathsForDisplay(collected.uncopied, CameInLinuxForm(args.Positional()[2])),
                                            L"%d picture could not be collected and is still used from its place: ",
                                            L"%d pictures could not be collected and are still used from their "
                                            L"places: "));
            // The project is saved by now; the exit code tells a script that some pictures were
            // left in their old place.
            return incompleteSiteExitCode;
        }
        return 0;
    }
    GalleryRecord gallery = ReadGallery(*placed.object);

    if (action == L"list") {
        // The listing returns without storing or saving, in keeping with a session opened for
        // reading.
        args.ExpectPositional(2, 2);
        nlohmann::ordered_json images = nlohmann::ordered_json::array();
        for (const CString& entry : gallery.images)
            images.push_back(ToUtf8(entry));
        PrintJson(images);
        return 0;
    }
    CString summary;
    if (action == L"clear") {
        args.ExpectPositional(2, 2);
        // The count has to be taken before the list is emptied.
        summary = L"removed " + PictureCount(gallery.images.size());
        gallery.images.clear();
    } else if (action == L"remove") {
        args.ExpectPositional(3, 3);
        summary = RemovePicture(gallery, args.Positional()[2], CameInLinuxForm(args.Positional()[0]));
    } else if (action == L"add") {
        args.ExpectPositional(3, SIZE_MAX);
        // The first two words are the project and the action; the check above makes sure that at
        // least one picture follows.
        const std::vector<CString> given(args.Positional().begin() + 2, args.Positional().end());
        summary = AddPictures(gallery, ImageEntriesFor(given), args);
    } else {
        // An unknown action leaves before anything is stored or saved.
        throw args.UsageError();
    }
    // The record is a copy, so edits reach the object here and the project with the save after it.
    // This also happens when adding skipped everything.
    StoreGallery(placed, gallery);
    session.Save();
    // Printed after the save, so a failure there is not preceded by a line claiming success.
    if (!summary.IsEmpty())
        WriteOutputLine(summary);
    return 0;
}
