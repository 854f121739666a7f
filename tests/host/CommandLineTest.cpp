// swhost's command line as a user meets it: errors are one line on stderr
// with a non-zero exit and leave the project as it was; the commands'
// results fit together.

#include "CStringPrinting.h"
#include "HostProcess.h"
#include "FileTree.h"
#include "PictureFiles.h"

#include <classlib/ModulePath.h>

#include <GalleryEditing.h>
#include <GalleryRecord.h>
#include <ModuleSet.h>
#include <PathForms.h>
#include <ProjectFile.h>
#include <Utf8.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// Gives each test its own temporary folder with a project of one page, index, whose gallery is
// object 1 and holds the single picture a.jpg. The project is made and changed by running the
// program itself, so a broken 'new' command fails these tests in SetUp.
class CommandLineTest : public ::testing::Test {
protected:
    // Must stay the first member: the initialisers of the two paths below call it, and members are
    // initialised in the order of their declaration.
    CTempFolder folder;
    CString project = folder.File(L"site.swp");
    CString picture = folder.File(L"a.jpg");

    // The picture has to be on the disk before the command runs, as a picture file that is missing
    // is refused.
    void SetUp() override {
        WriteFileBytes(picture, TestPictureBytes(L"tiny.jpg"));
        Succeed({L"new", project, L"--images", picture});
    }

    // Demands an empty stderr besides exit code 0. A command that finishes with a warning exits
    // with 2, so tests that expect one call RunHost directly. The checks do not stop the test; the
    // run is returned even when they fail.
    static HostRun Succeed(const std::vector<CString>& arguments) {
        HostRun run = RunHost(arguments);
        EXPECT_EQ(run.exitCode, 0u) << run.errors;
        EXPECT_EQ(run.errors, "");
        return run;
    }

    // The file name is fixed, so a second call within one test overwrites the text of the first.
    CString GalleryFile(const std::string& text) {
        const CString path = folder.File(L"given.json");
        WriteFileBytes(path, text);
        return path;
    }

    // Output that is not JSON makes parse throw, which GoogleTest reports as a failure of the
    // test.
    static nlohmann::json Show(const CString& path) { return nlohmann::json::parse(Succeed({L"show", path}).output); }

    // Here object is the place on the first page counted from 0, while the command line counts
    // objects from 1: Gallery(project, 1) reads what --object 2 names on a project whose first
    // page holds both.
    static nlohmann::json Gallery(const CString& path, int object = 0) {
        return Show(path)["pages"][0]["objects"][object]["gallery"];
    }

    // The run failed with one line on stderr holding the words, and left
    // the project's bytes as they were.
    void ExpectRefused(const std::vector<CString>& arguments, const std::string& words) {
        // Taken just before the run, so the comparison also works in tests that have damaged the
        // project on purpose.
        const std::string before = ReadFileBytes(project);
        const HostRun run = RunHost(arguments);
        // The command line is joined into a label for the messages, because many callers loop over
        // a table and the source line alone would not tell which case failed.
        std::string shown;
        for (const CString& argument : arguments)
            shown += " " + ToUtf8(argument);
        EXPECT_NE(run.exitCode, 0u) << shown;
        EXPECT_EQ(run.output, "") << shown;
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the text begins with the prefix.
        EXPECT_EQ(run.errors.rfind("swhost: ", 0), 0u) << shown << ": " << run.errors;
        // The first line break must be the last character, which allows exactly one line. For an
        // empty text both sides are npos and agree; the check of the prefix above is what fails
        // then.
        EXPECT_EQ(run.errors.find('\n'), run.errors.size() - 1) << shown << ": not one line: " << run.errors;
        EXPECT_NE(run.errors.find(words), std::string::npos) << shown << ": " << run.errors;
        EXPECT_EQ(ReadFileBytes(project), before) << shown;
        // A refused command may not leave a file with this suffix beside the project.
        EXPECT_FALSE(FileExists(project + L".saving")) << shown;
    }
};

// All cases run against the same project. They stay independent of each other because every one of
// them must leave its bytes unchanged.
TEST_F(CommandLineTest, ErrorsAreOneLineAndLeaveTheProjectAlone) {
    const CString missing = folder.File(L"missing.jpg");
    const CString garbage = folder.File(L"garbage.bin");
    WriteFileBytes(garbage, "\x01\x02\x03");
    const CString nulTitle = folder.File(L"nul-title.json");
    // In the raw string the escape stays six plain characters, so the file itself holds no NUL
    // byte. The character comes into being when the JSON is parsed, which is where the check has
    // to find it.
    WriteFileBytes(nulTitle, R"({"images": ["a.jpg|ti\u0000tle|||"]})");
    const CString nulLabel = folder.File(L"nul-label.json");
    WriteFileBytes(nulLabel, R"({"loadMoreLabel": "More\u0000"})");
    const CString nulArchive = folder.File(L"nul-target.bin");
    GalleryRecord stored;
    // The length is given because the literal holds a NUL and would otherwise end there: four
    // bars, the underscore, the NUL and five letters make 11.
    stored.images = {picture + CString(L"||||_\0blank", 11)};
    WriteFileBytes(nulArchive, stored.ToBytes());
    struct Case {
        std::vector<CString> arguments;
        const char* words;
    };
    // The words may stand anywhere in the error line. Where a good argument comes before a bad
    // one, as in spacing=4 with spacing=wide, the unchanged project shows that nothing is saved
    // unless all of it is valid. Some texts are split into two literals because a hex escape takes
    // in every hex digit that follows, and the letter b is one.
    const Case cases[] = {
        {{L"set", project, L"spaceing=3"},
         "unknown gallery field 'spaceing'; did you mean spacing? ('swhost --help fields' lists them)"},
        {{L"set", project, L"colour=3"}, "unknown gallery field 'colour' ('swhost --help fields' lists them)"},
        {{L"set", project, L"spacing=4", L"spacing=wide"}, "bad value 'wide' for spacing"},
        {{L"set", project, L"captionTextColor=#GG0000"}, "bad value '#GG0000' for captionTextColor"},
        {{L"set", project, L"spacing=4", L"images=x.jpg"}, "'swhost images'"},
        {{L"set", project, L"captionDisplay=sometimes"}, "it takes 0 (never), 1 (always) or 2 (hover)"},
        {{L"set", project, L"lightbox=Magnific"},
         "(colorbox, featherlight, lightbox2, magnificpopup, stripjs); did "
         "you mean magnificpopup?"},
        {{L"help", L"commands"}, "usage: swhost --help [fields [--json]]"},
        {{L"set", project, L"--object", L"2", L"spacing=1"}, "there is no object 2"},
        {{L"set", project, L"--object", L"two", L"spacing=1"}, "bad value 'two' for --object"},
        {{L"set", project}, "usage: swhost set"},
        {{L"images", project, L"add", picture, missing}, "no such file or folder"},
        {{L"images", project, L"shuffle"}, "usage: swhost images"},
        {{L"images", project, L"remove", L"2"}, "the gallery has no picture 2 (it has 1)"},
        {{L"images", project, L"remove", L"0"}, "the gallery has no picture 0"},
        {{L"images", project, L"remove", missing}, "the gallery holds no picture"},
        {{L"images", project, L"remove"}, "usage: swhost images"},
        {{L"new", project}, "exists already"},
        {{L"page", project, L"add", L"index"}, "has a page 'index' in that folder already"},
        {{L"page", project, L"add", L"a", L"--folder", L"../outside"}, "is not a folder inside the site"},
        {{L"page", project, L"add", L"a/b"}, "cannot name a page: its file holds '/'"},
        {{L"page", project, L"remove", L"index", L"--folder", L"albums"}, "no page 'index' in the folder 'albums'"},
        {{L"page", project, L"rename", L"index"}, "usage: swhost page"},
        {{L"page", project, L"language", L"english"}, "'english' is not a language tag"},
        {{L"page", project, L"language", L"pt_BR"}, "'pt_BR' is not a language tag"},
        {{L"page", project, L"language"}, "usage: swhost page"},
        {{L"new", folder.File(L"other.swp"), L"--language", L"e"}, "'e' is not a language tag"},
        {{L"fragments", project, L"--id", L"bad-id"}, "bad identifier 'bad-id'"},
        {{L"publish", project, folder.File(L"out"), L"--folders", L"js"}, "bad folder option 'js'"},
        {{L"archive", L"import", project, L"--object", L"1", garbage}, "the object's data ends before"},
        {{L"archive", L"import", project, L"--object", L"1", missing}, "cannot read"},
        {{L"archive", L"import", project, garbage}, "usage: swhost archive export PROJECT [--object N] FILE | import"},
        {{L"show", project, L"--verbose"}, "'show' has no option --verbose"},
        {{L"frobnicate"}, "unknown command 'frobnicate'"},
        // Device names, which the system opens as the device whatever the folder.
        {{L"show", folder.File(L"aux.swp")}, "names the device aux.swp"},
        {{L"show", L"CON"}, "names the device CON"},
        {{L"publish", project, folder.File(L"nul\\out")}, "names the device nul"},
        {{L"publish", project, folder.File(L"out"), L"--folders", L"jpg=com1"}, "bad folder option 'jpg=com1'"},
        {{L"images", project, L"add", folder.File(L"LPT9.jpg")}, "names the device LPT9.jpg"},
        {{L"new", folder.File(L"prn.tar.swp")}, "names the device prn.tar.swp"},
        // Control characters, a NUL among them, would cut or spoil the page
        // written from the text; tab, CR and LF are a text's own.
        {{L"set", project,
          L"loadMoreLabel=a\x0001"
          L"b"},
         "the value of loadMoreLabel holds the control character U+0001"},
        {{L"images", project, L"add", picture, L"--title",
          L"a\x001B"
          L"b"},
         "the value of --title holds the control character U+001B"},
        {{L"page", project, L"gallery", L"index", L"--gallery", nulTitle},
         "the gallery JSON: picture 1's title holds the control character U+0000"},
        {{L"page", project, L"add", L"p", L"--gallery", nulLabel},
         "the gallery JSON: loadMoreLabel holds the control character U+0000"},
        {{L"archive", L"import", project, L"--object", L"1", nulArchive},
         "the imported gallery: picture 1's target holds the control character U+0000"},
        // The user's own line breaks do not split the error line.
        {{L"set", project, L"two\nlines=1"}, "unknown gallery field 'two\\nlines'"},
        {{}, "no command given"},
    };
    for (const Case& c : cases)
        ExpectRefused(c.arguments, c.words);
}

// Checks that a path is repeated in the spelling the user gave, Linux or Windows, and appears once
// even if both the command and a failing system call know it.
TEST_F(CommandLineTest, ErrorsNameAPathOnceAsItWasTyped) {
    const CString junk = folder.File(L"junk.swp");
    WriteFileBytes(junk, "not a project");
    const std::string linuxJunk = ToUtf8(LinuxPath(junk));
    const std::string linuxMissing = ToUtf8(LinuxPath(folder.File(L"missing.json")));
    // An empty Linux path means the system has no such form for the file, and the cases below
    // would then test nothing.
    ASSERT_FALSE(linuxJunk.empty()) << "these tests run under Wine";
    struct Case {
        std::vector<CString> arguments;
        std::string line;
    };
    // The lines are compared as beginnings, since the system's own description follows the error
    // number and its wording is not the program's. In the third case the site folder would lie
    // below junk.swp, which is a file, so it cannot be created.
    const Case cases[] = {
        {{L"new", folder.File(L"other.swp"), L"--gallery", FromUtf8(linuxMissing)},
         "swhost: cannot read " + linuxMissing + " (system error 2: "},
        {{L"show", FromUtf8(linuxJunk)}, "swhost: " + linuxJunk + " is not a swhost project\n"},
        {{L"publish", project, FromUtf8(linuxJunk + "/out")},
         "swhost: cannot create the folder " + linuxJunk + "/out (system error 3: "},
        {{L"show", junk}, "swhost: " + ToUtf8(junk) + " is not a swhost project\n"},
        // A folder typed with its closing backslash: the path below it keeps one.
        {{L"publish", project, folder.File(L"outc\\")},
         "swhost: cannot write " + ToUtf8(folder.File(L"outc\\index.html"))},
    };
    CreateDirectoryW(folder.File(L"outc"), nullptr);
    // A folder stands where the page file belongs, so the folder outc can be used but writing
    // index.html into it fails.
    CreateDirectoryW(folder.File(L"outc\\index.html"), nullptr);
    for (const Case& c : cases) {
        const HostRun run = RunHost(c.arguments);
        EXPECT_NE(run.exitCode, 0u);
        EXPECT_EQ(run.errors.rfind(c.line, 0), 0u) << run.errors;
        // First and last occurrence are the same when the name appears once. They are also the
        // same, both npos, when it does not appear, so the check holds for the cases about other
        // files.
        EXPECT_EQ(run.errors.find("junk.swp"), run.errors.rfind("junk.swp")) << "named once: " << run.errors;
        EXPECT_EQ(run.errors.find("missing.json"), run.errors.rfind("missing.json")) << "named once: " << run.errors;
    }
}

TEST_F(CommandLineTest, ADamagedOrMissingProjectIsRefused) {
    std::string damaged = ReadFileBytes(project);
    // The first half still begins like a project, so the expected error is that it ends too early.
    // The plain text written later has no such beginning and must be told apart from it.
    damaged.resize(damaged.size() / 2);
    WriteFileBytes(project, damaged);
    ExpectRefused({L"show", project}, "is damaged: it ends too early");
    ExpectRefused({L"set", project, L"spacing=1"}, "is damaged");
    WriteFileBytes(project, "not a project");
    ExpectRefused({L"images", project, L"clear"}, "is not a swhost project");
    // Names a file that does not exist, while ExpectRefused goes on comparing site.swp, which
    // holds the plain text by now.
    ExpectRefused({L"show", folder.File(L"none.swp")}, "cannot open the project");
}

// Separates numbers that are valid JSON but too large from text that is not JSON, for which the
// trailing comma stands. 1e400 is beyond a double, and 2147483648 is one more than a 32-bit signed
// integer holds. In the case with three fields the complaint has to be about captionDisplay.
TEST_F(CommandLineTest, NumbersBeyondAFieldAreOutOfRangeNotBadJson) {
    const CString json = folder.File(L"numbers.json");
    struct Case {
        const char* text;
        const char* words;
    };
    for (const Case& c : {Case{"{\"spacing\": 1e400}", "holds a number out of range"},
                          Case{"{\"spacing\": 99999999999999999999999}", "for spacing: it takes any whole number"},
                          Case{"{\"spacing\": 2147483648}", "bad value '2147483648' for spacing: it takes any whole"},
                          Case{"{\"captionDisplay\": 7, \"spacing\": 500, \"lightbox\": \"nosuch\"}",
                               "bad value '7' for captionDisplay: it takes 0 (never), 1 (always) or 2 (hover), by "
                               "number or name (in "},
                          Case{"{\"lightbox\": \"nosuch\"}", "bad value 'nosuch' for lightbox"},
                          Case{"{\"captionTextColor\": 4294967296}", "out of range: \"#RRGGBB\""},
                          Case{"{\"spacing\": 1,}", "is not valid JSON"}}) {
        WriteFileBytes(json, c.text);
        ExpectRefused({L"new", folder.File(L"other.swp"), L"--gallery", json}, c.words);
    }
}

TEST_F(CommandLineTest, SystemErrorsComeWithTheirDescription) {
    // A file bears the name of the parent folder, so creating the folder inner below it fails in
    // the system with error 3. The description after the number depends on the system and is not
    // compared.
    const CString blocked = folder.File(L"blocked");
    WriteFileBytes(blocked, "\x01");
    ExpectRefused({L"images", project, L"collect", blocked + L"\\inner"}, "(system error 3: ");
}

TEST_F(CommandLineTest, ANewProjectFromBadJsonIsNotCreated) {
    const CString json = folder.File(L"bad.json");
    const CString other = folder.File(L"other.swp");
    // One text for each kind of mistake: broken syntax, an unknown field and a value of the wrong
    // type. No round may create the project, so the next one starts without it as well.
    for (const char* text : {"{\"spacing\": ", "{\"colour\": 1}", "{\"spacing\": true}"}) {
        WriteFileBytes(json, text);
        const HostRun run = RunHost({L"new", other, L"--gallery", json});
        EXPECT_NE(run.exitCode, 0u) << text;
        EXPECT_FALSE(FileExists(other)) << text;
    }
}

TEST_F(CommandLineTest, SetChangesFieldsByName) {
    // Names of packages and list entries are accepted in any case, as FeatherLight and Hover show.
    // The plain number 255 is a Windows colour value, whose lowest byte is red, and so it is shown
    // as #FF0000.
    Succeed({L"set", project, L"spacing=7", L"captionTextColor=#102030", L"loadMoreBackgroundColor=255",
             L"loadMoreLabel=More, please", L"lightbox=FeatherLight", L"captionDisplay=Hover"});
    const nlohmann::json gallery = Gallery(project);
    EXPECT_EQ(gallery["spacing"], 7);
    EXPECT_EQ(gallery["captionTextColor"], "#102030");
    EXPECT_EQ(gallery["loadMoreBackgroundColor"], "#FF0000");
    EXPECT_EQ(gallery["loadMoreLabel"], "More, please");
    EXPECT_EQ(gallery["lightbox"], "featherlight") << "under the package's own name";
    EXPECT_EQ(gallery["captionDisplay"], 2);
    EXPECT_EQ(gallery["lightboxOptions"], "filter: 'a', type: 'image'") << "the package's own options";
    EXPECT_EQ(gallery["images"], nlohmann::json::array({ToUtf8(picture) + "||||"}));

    // Choosing a package brings its own options along, as checked above, but options given in the
    // same command must win over them.
    Succeed({L"set", project, L"lightbox=colorbox", L"lightboxOptions=rel:'x'"});
    EXPECT_EQ(Gallery(project)["lightboxOptions"], "rel:'x'");
}

TEST_F(CommandLineTest, CommandsThatChangeTheProjectSayWhatTheyDid) {
    const CString other = folder.File(L"other.swp");
    const CString bytes = folder.File(L"gallery.bin");
    struct Case {
        std::vector<CString> arguments;
        std::string line;
    };
    // The cases are steps on one project and depend on their order: the first creates it, the
    // later ones change what the earlier ones made. Gallery number 2 is expected twice, for the
    // page in the folder and then for the one added to index. The folder is typed with a backslash
    // in one step and a slash in another, and reported with slashes in both.
    const Case cases[] = {
        {{L"new", other, L"--images", picture},
         "created " + ToUtf8(other) + ": page index.html with gallery 1 (1 picture)"},
        {{L"set", other, L"spacing=150", L"captionDisplay=hover"}, "set spacing, captionDisplay of gallery 1"},
        {{L"page", other, L"add", L"summer", L"--folder", L"trips\\2024", L"--gallery", GalleryFile("{}")},
         "added page trips/2024/summer.html with gallery 2"},
        {{L"page", other, L"gallery", L"index"}, "added gallery 2 to page index.html"},
        {
            {L"archive", L"export", other, bytes},
            "exported gallery 1 into " + ToUtf8(bytes) + " (",
        },
        {{L"page", other, L"remove", L"summer", L"--folder", L"trips/2024"}, "removed page trips/2024/summer.html"},
        {{L"images", other, L"clear"}, "removed 1 picture"},
    };
    for (const Case& c : cases) {
        const std::string output = Succeed(c.arguments).output;
        // Compared as a beginning because the export line goes on after its opening bracket. The
        // next check makes sure that the output is still a single line.
        EXPECT_EQ(output.rfind(c.line, 0), 0u) << output;
        EXPECT_EQ(output.find('\n'), output.size() - 1) << output;
    }
    EXPECT_EQ(Gallery(other)["spacing"], 150) << "typed beyond the Options page's arrows, as its box takes it";
    // The gallery the project was created with and the one added to index. Clearing the pictures
    // empties a gallery but does not remove it.
    EXPECT_EQ(Show(other)["pages"][0]["objects"].size(), 2u);
}

TEST_F(CommandLineTest, OnePictureIsRemovedByItsPlaceOrItsFile) {
    const CString b = folder.File(L"b.jpg");
    const CString c = folder.File(L"c.jpg");
    WriteFileBytes(b, "\x01");
    WriteFileBytes(c, "\x02");
    // The gallery now holds a.jpg, b.jpg and c.jpg in places 1 to 3.
    Succeed({L"images", project, L"add", b, c});
    DeleteFileW(b);  // a file that went missing is removed by its name all the same
    CString shouted = b;
    shouted.MakeUpper();
    // The file is found although it is typed in capitals, and the answer gives the path as it is
    // stored.
    EXPECT_EQ(Succeed({L"images", project, L"remove", shouted}).output, "removed picture 2, " + ToUtf8(b) + "\n");
    // Places are counted anew after each removal. With b.jpg gone the gallery is a.jpg and c.jpg,
    // so place 1 is a.jpg and c.jpg is what remains.
    EXPECT_EQ(Succeed({L"images", LinuxPath(project), L"remove", L"1"}).output,
              "removed picture 1, " + ToUtf8(LinuxPath(picture)) + "\n")
        << "named in the form the project was typed";
    EXPECT_EQ(Gallery(project)["images"], nlohmann::json::array({ToUtf8(c) + "||||"}));
}

TEST_F(CommandLineTest, AFolderAddsItsPicturesOnceAndTheCountsAreTold) {
    // The project file and a.jpg, already in the gallery, lie in the folder too.
    for (const wchar_t* name :
         {L"b.PNG", L"c.webp", L"d.gif", L"e.jpeg", L"f.bmp", L"g.svg", L"notes.txt", L"jpg", L"sub\\h.jpg"})
        WriteFileBytes(folder.File(name), "\x01");
    // Four of the nine files count: PNG, WebP, GIF and JPEG, whatever the case of the extension.
    // The bmp, the svg, the text file, the file named jpg without an extension and the picture in
    // the subfolder are passed over without being counted as skipped. The one skipped is a.jpg.
    EXPECT_EQ(Succeed({L"images", project, L"add", folder.Path()}).output,
              "added 4 pictures, skipped 1 already in the gallery\n");
    EXPECT_EQ(Gallery(project)["images"].get<std::vector<std::string>>(),
              (std::vector<std::string>{ToUtf8(picture) + "||||", ToUtf8(folder.File(L"b.PNG")) + "||||",
                                        ToUtf8(folder.File(L"c.webp")) + "||||", ToUtf8(folder.File(L"d.gif")) + "||||",
                                        ToUtf8(folder.File(L"e.jpeg")) + "||||"}));

    CString shouted = picture;
    shouted.MakeUpper();
    // The capital spelling of a.jpg is a picture the gallery already has. The first f.bmp is
    // added, and the second is then a duplicate within the same command, which makes two skipped.
    EXPECT_EQ(Succeed({L"images", project, L"add", shouted, folder.File(L"f.bmp"), folder.File(L"f.bmp")}).output,
              "added 1 picture, skipped 2 already in the gallery\n")
        << "a file named on its own is taken whatever its type, once";
}

TEST_F(CommandLineTest, OnePictureIsAddedWithItsTexts) {
    const CString other = folder.File(L"b.jpg");
    WriteFileBytes(other, "\x01");
    // The description is typed with a bare line feed and stored with a carriage return before it.
    // The stored entry has its fields in the order file, title, description, link, target,
    // separated by bars.
    Succeed({L"images", project, L"add", other, L"--title", L"Bay", L"--description", L"two\nlines", L"--link",
             L"http://example.invalid/", L"--target", L"_blank"});
    EXPECT_EQ(Gallery(project)["images"][1], ToUtf8(other) + "|Bay|two\r\nlines|http://example.invalid/|_blank");

    // A bar inside a title would shift every field after it. The two refusals that follow cover
    // texts given with more than one picture and texts given to a command that adds none.
    ExpectRefused({L"images", project, L"add", other, L"--title", L"A | B"}, "the picture's title cannot hold a \"|\"");
    ExpectRefused({L"images", project, L"add", picture, other, L"--title", L"Two"}, "describe a single picture");
    ExpectRefused({L"images", project, L"clear", L"--link", L"x.html"}, "belong to 'images add'");
}

// What 'show' prints must be accepted by 'new --gallery' and give the same gallery, so that users
// can save, edit and reuse it.
TEST_F(CommandLineTest, ShownGalleryMakesAnEqualNewGallery) {
    Succeed({L"set", project, L"spacing=3", L"filter=2", L"captionFontFamily=Times New Roman"});
    nlohmann::json gallery = Gallery(project);
    // Adds what is easily lost on the way through JSON: quotation marks, a line break and an empty
    // field between filled ones.
    gallery["images"].push_back("http://pictures.invalid/b.jpg|B \"quoted\"|two\r\nlines||_blank");
    const std::string text = gallery.dump();
    const CString json = folder.File(L"gallery.json");
    WriteFileBytes(json, text);

    const CString copy = folder.File(L"copy.swp");
    Succeed({L"new", copy, L"--gallery", json});
    // The whole gallery is compared, its id included. That holds because it is the first object in
    // both projects.
    EXPECT_EQ(Gallery(copy), gallery);
}

TEST_F(CommandLineTest, CollectCopiesThePicturesAndPointsTheGalleryAtThem) {
    const CString web = L"http://pictures.invalid/w.jpg|Web|||";
    // Built by the JSON library because the Windows paths hold backslashes, which must be escaped
    // in the file.
    const std::string text =
        nlohmann::json{{"images", {ToUtf8(picture) + "|Title|Two\r\nlines|x.html|_top", ToUtf8(web)}}}.dump();
    const CString json = folder.File(L"gallery.json");
    WriteFileBytes(json, text);
    const CString other = folder.File(L"other.swp");
    Succeed({L"new", other, L"--gallery", json});

    Succeed({L"images", other, L"collect", folder.File(L"collected")});
    EXPECT_EQ(ReadFileBytes(folder.File(L"collected\\a.jpg")), ReadFileBytes(picture));
    // Only the file part of a local picture changes; title, description, link and target move
    // along with it. The web address stays as it was.
    EXPECT_EQ(Gallery(other)["images"],
              nlohmann::json::array(
                  {ToUtf8(folder.File(L"collected\\a.jpg")) + "|Title|Two\r\nlines|x.html|_top", ToUtf8(web)}));

    // A second picture of the same name would overwrite the first.
    const CString twin = folder.File(L"twin");
    CreateDirectoryW(twin, nullptr);
    WriteFileBytes(twin + L"\\a.jpg", "\x01");
    Succeed({L"images", project, L"add", twin + L"\\a.jpg"});
    // Two pictures of the gallery that share a name are refused, unlike a clash with a file that
    // merely lies in the target folder, for which a free name is found.
    ExpectRefused({L"images", project, L"collect", folder.File(L"again")}, "two pictures are named a.jpg");
}

// As publish does: what is there is copied and used from the copy, the rest
// keeps its place and is named, and the exit code says it is not complete.
TEST_F(CommandLineTest, CollectCopiesWhatIsThereAndWarnsOfTheRest) {
    // The file has to exist while it is added, since adding a missing one is refused, and is
    // deleted afterwards.
    const CString gone = folder.File(L"gone.jpg");
    WriteFileBytes(gone, "\x01");
    Succeed({L"images", project, L"add", gone});
    DeleteFileW(gone);
    const CString target = LinuxPath(folder.File(L"collected"));
    ASSERT_FALSE(target.IsEmpty()) << "these tests run under Wine";
    // Run directly because a warning and exit code 2 are expected, which Succeed would report as
    // failures.
    const HostRun run = RunHost({L"images", project, L"collect", target});
    EXPECT_EQ(run.exitCode, 2u);
    EXPECT_EQ(run.output, "collected 1 picture in " + ToUtf8(target) + "\n");
    EXPECT_EQ(run.errors, "swhost: warning: 1 picture could not be collected and is still used from its place: " +
                              ToUtf8(LinuxPath(gone)) + "\n")
        << "named in the form the folder was typed";
    EXPECT_EQ(ReadFileBytes(folder.File(L"collected\\a.jpg")), ReadFileBytes(picture));
    // The gallery keeps the missing picture under its stored Windows path. The Linux form is used
    // for the messages and does not find its way into the project.
    EXPECT_EQ(Gallery(project)["images"],
              nlohmann::json::array({ToUtf8(folder.File(L"collected\\a.jpg")) + "||||", ToUtf8(gone) + "||||"}));
}

TEST_F(CommandLineTest, CollectLeavesUnrelatedFilesOfTheSameNameAlone) {
    const CString target = folder.File(L"collected");
    CreateDirectoryW(target, nullptr);
    WriteFileBytes(target + L"\\a.jpg", "unrelated");
    // Takes the first free name as well: Windows compares file names without regard to case, so
    // A-2.JPG blocks a-2.jpg and the copy has to become a-3.jpg.
    WriteFileBytes(target + L"\\A-2.JPG", "unrelated too");
    const CString other = folder.File(L"b-2.jpg");
    WriteFileBytes(other, "\x02");
    Succeed({L"images", project, L"add", other});

    Succeed({L"images", project, L"collect", target});
    EXPECT_EQ(ReadFileBytes(target + L"\\a.jpg"), "unrelated");
    EXPECT_EQ(ReadFileBytes(target + L"\\A-2.JPG"), "unrelated too");
    EXPECT_EQ(ReadFileBytes(target + L"\\a-3.jpg"), ReadFileBytes(picture));
    // A name that already ends in a number is kept when it is free; b-2.jpg is not turned into
    // another.
    EXPECT_EQ(ReadFileBytes(target + L"\\b-2.jpg"), "\x02");
    EXPECT_EQ(Gallery(project)["images"],
              nlohmann::json::array({ToUtf8(target + L"\\a-3.jpg") + "||||", ToUtf8(target + L"\\b-2.jpg") + "||||"}));

    // Collected again, the pictures are already in place.
    Succeed({L"images", project, L"collect", target});
    EXPECT_EQ(Gallery(project)["images"][0], ToUtf8(target + L"\\a-3.jpg") + "||||");
    // This is the name a needless second copy would get, with a-3.jpg taken as an ordinary clash.
    EXPECT_FALSE(FileExists(target + L"\\a-3-2.jpg"));
}

// A picture stored in another spelling of its path (Linux form, as gallery
// JSON gave it as typed) that lies in the folder already is not copied again.
TEST_F(CommandLineTest, CollectKnowsAPictureAlreadyInTheFolderHoweverItIsSpelled) {
    const CString linuxPicture = LinuxPath(picture);
    ASSERT_FALSE(linuxPicture.IsEmpty()) << "these tests run under Wine";
    {
        // Writes the spelling into the project through the host's own classes, without a command
        // in between. The project is declared after the modules and therefore destroyed before
        // them, as its objects were made by them. The block ends before the program is run on the
        // file.
        ModuleSet modules(AfxGetProgramFolder());
        Project stored = LoadProject(project, modules);
        GalleryRecord gallery = ReadGallery(*stored.ObjectAt(1).object);
        gallery.images = {linuxPicture + L"|Kept|||"};
        WriteGallery(*stored.ObjectAt(1).object, gallery);
        SaveProject(project, stored);
    }
    Succeed({L"images", project, L"collect", LinuxPath(folder.Path())});
    // A copy beside the original would have been given this name, because a.jpg is taken by the
    // picture itself.
    EXPECT_FALSE(FileExists(folder.File(L"a-2.jpg")));
    // The entry now has the Windows form of the path, and its title is kept.
    EXPECT_EQ(Gallery(project)["images"], nlohmann::json::array({ToUtf8(picture) + "|Kept|||"}));
}

// Relative picture files in a gallery JSON are the JSON file's neighbours,
// stored as full paths: publishing from another folder finds them.
TEST_F(CommandLineTest, RelativePicturesOfAGalleryJsonAreTakenFromItsFolder) {
    const CString json = folder.File(L"json\\gallery.json");
    // Against the folder json, pics/c.jpg becomes json\pics\c.jpg, and the path with two dots
    // leads back up to the a.jpg of the fixture. The file c.jpg is not created here, so the path
    // must be stored without asking for the file. The web address is not taken as a relative path.
    WriteFileBytes(json, R"({"images": ["pics/c.jpg|C|||", "..\\a.jpg||||", "http://pictures.invalid/w.jpg||||"]})");
    Succeed({L"page", project, L"gallery", L"index", L"--gallery", json});
    EXPECT_EQ(Gallery(project, 1)["images"],
              nlohmann::json::array({ToUtf8(folder.File(L"json\\pics\\c.jpg")) + "|C|||", ToUtf8(picture) + "||||",
                                     "http://pictures.invalid/w.jpg||||"}));
}

TEST_F(CommandLineTest, APictureNamedLikeThePageIsShownAndPublishedUnderAFreeName) {
    const CString named = folder.File(L"index.html");
    // The bytes are a real picture although the name ends in .html, so what is tested is the clash
    // of names alone.
    WriteFileBytes(named, TestPictureBytes(L"tiny.jpg"));
    Succeed({L"images", project, L"add", named});
    const nlohmann::json fragments = nlohmann::json::parse(Succeed({L"fragments", project}).output);
    // The fragments and the published site must agree on the free name, or a page built from the
    // fragments would point at the wrong file.
    EXPECT_NE(fragments["html"].get<std::string>().find("\"index-2.html\""), std::string::npos);

    Succeed({L"publish", project, folder.File(L"out")});
    EXPECT_EQ(ReadFileBytes(folder.File(L"out\\index-2.html")), TestPictureBytes(L"tiny.jpg"));
    EXPECT_NE(ReadFileBytes(folder.File(L"out\\index.html")).find("index-2.html"), std::string::npos);
}

// With the root at the site's folder, pictures of a page in a folder land
// beside the home page, the scripts and the other pages' folders; with the
// root elsewhere, below it.
TEST_F(CommandLineTest, APictureOfAPageInAFolderNeverReplacesAPageOrScriptWhereItLands) {
    // Each picture takes a name the site needs itself: the home page, a script, and the folder of
    // another page. Their contents are three different test pictures, so the checks below can tell
    // which file ended up where.
    const CString named = folder.File(L"index.html");
    const CString script = folder.File(L"jquery-1.12.4.min.js");
    const CString likeAFolder = folder.File(L"pages");
    WriteFileBytes(named, TestPictureBytes(L"tiny.jpg"));
    WriteFileBytes(script, TestPictureBytes(L"tiny.png"));
    WriteFileBytes(likeAFolder, TestPictureBytes(L"tiny.gif"));
    const CString json = folder.File(L"gallery.json");
    WriteFileBytes(
        json,
        nlohmann::json{{"images", {ToUtf8(named) + "||||", ToUtf8(script) + "||||", ToUtf8(likeAFolder) + "||||"}}}
            .dump());
    Succeed({L"page", project, L"add", L"p", L"--folder", L"a/b", L"--gallery", json});
    Succeed({L"page", project, L"add", L"index", L"--folder", L"pages"});

    struct Case {
        const wchar_t* root;
        const wchar_t* page;  // the page whose file a picture would take
    };
    // Both roots publish into the same site folder, and the three pictures are expected under the
    // same new names each time. The number goes before the last extension, as in
    // jquery-1.12.4.min-2.js, or to the end of a name without one, as in pages-2.
    for (const Case& c : {Case{L"out", L"out\\index.html"}, Case{L"out\\pages", L"out\\pages\\index.html"}}) {
        SCOPED_TRACE(ToUtf8(c.root));
        Succeed({L"publish", project, folder.File(L"out"), L"--root", folder.File(c.root)});
        EXPECT_NE(ReadFileBytes(folder.File(c.page)).find("<html"), std::string::npos);
        EXPECT_EQ(ReadFileBytes(folder.File(CString(c.root) + L"\\index-2.html")), TestPictureBytes(L"tiny.jpg"));
        EXPECT_EQ(ReadFileBytes(folder.File(CString(c.root) + L"\\jquery-1.12.4.min-2.js")),
                  TestPictureBytes(L"tiny.png"));
        EXPECT_EQ(ReadFileBytes(folder.File(CString(c.root) + L"\\pages-2")), TestPictureBytes(L"tiny.gif"));
    }
}

// A picture of one page that lies where another page publishes a picture of
// its name is not written over: publishing is refused before it writes. Of
// one page, the gallery keeps the picture in place and names the other.
TEST_F(CommandLineTest, PublishingNeverWritesOverAPictureOfAnotherPage) {
    const CString site = folder.File(L"out");
    CreateDirectoryW(site, nullptr);
    // Differs from a.jpg of the index page in case alone, which on Windows is the same file.
    // Publishing index would therefore write over the picture that page b uses.
    const CString inSite = site + L"\\A.JPG";
    WriteFileBytes(inSite, TestPictureBytes(L"tiny.png"));
    const CString json = folder.File(L"gallery.json");
    WriteFileBytes(json, nlohmann::json{{"images", {ToUtf8(inSite) + "||||"}}}.dump());
    Succeed({L"page", project, L"add", L"b", L"--folder", L"b", L"--gallery", json});

    ExpectRefused({L"publish", project, site}, "a picture of the page 'b'");
    EXPECT_EQ(ReadFileBytes(inSite), TestPictureBytes(L"tiny.png"));
    // The missing page shows that the refusal came before anything of the site was written.
    EXPECT_FALSE(FileExists(site + L"\\index.html"));

    // With page b gone, both pictures belong to one gallery. The one lying in the site keeps its
    // name although it comes second in the gallery, and a.jpg is published as a-2.jpg.
    Succeed({L"page", project, L"remove", L"b", L"--folder", L"b"});
    Succeed({L"images", project, L"add", inSite});
    Succeed({L"publish", project, site});
    EXPECT_EQ(ReadFileBytes(inSite), TestPictureBytes(L"tiny.png"));
    EXPECT_EQ(ReadFileBytes(site + L"\\a-2.jpg"), ReadFileBytes(picture));
}

TEST_F(CommandLineTest, WebAddressesArePicturesThatCollectLeavesAlone) {
    const CString secure = L"https://pictures.invalid/s.jpg";
    // The scheme in capitals must be recognised too, or the address would be looked for as a file
    // and refused as missing.
    const CString plain = L"HTTP://pictures.invalid/p.jpg";
    const CString other = folder.File(L"other.swp");
    Succeed({L"new", other, L"--images", secure, picture});
    Succeed({L"images", other, L"add", plain});
    Succeed({L"images", other, L"collect", folder.File(L"collected")});
    // The order of the gallery is kept, with the local picture between the two addresses now
    // pointing at its copy.
    EXPECT_EQ(Gallery(other)["images"],
              nlohmann::json::array({ToUtf8(secure) + "||||", ToUtf8(folder.File(L"collected\\a.jpg")) + "||||",
                                     ToUtf8(plain) + "||||"}));
}

TEST_F(CommandLineTest, APictureWithAFieldSeparatorInItsNameIsRefused) {
    ExpectRefused({L"images", project, L"add", L"https://pictures.invalid/a|b.jpg"},
                  "'|' separates a picture's fields");
    // Looks at other.swp itself, which ExpectRefused does not do: a refused 'new' must not leave a
    // project behind.
    const HostRun run = RunHost({L"new", folder.File(L"other.swp"), L"--images", L"http://x.invalid/|.jpg"});
    EXPECT_NE(run.errors.find("'|' separates a picture's fields"), std::string::npos) << run.errors;
    EXPECT_FALSE(FileExists(folder.File(L"other.swp")));
}

TEST_F(CommandLineTest, ArchiveCopiesAGalleryIntoAnotherProject) {
    Succeed({L"set", project, L"imagesPerPage=3", L"captionDisplay=2"});
    const CString bytes = folder.File(L"gallery.bin");
    Succeed({L"archive", L"export", project, L"--object", L"1", bytes});
    const CString other = folder.File(L"other.swp");
    Succeed({L"new", other});
    // The new project has one gallery, so object 2 does not exist yet. Importing to the number
    // after the last one adds an object, where 'set' with such a number is refused.
    Succeed({L"archive", L"import", other, L"--object", L"2", bytes});

    const nlohmann::json objects = Show(other)["pages"][0]["objects"];
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[1]["htmlId"], "montage2");
    nlohmann::json copied = objects[1]["gallery"];
    nlohmann::json original = Gallery(project);
    EXPECT_EQ(copied["id"], 2) << "the copy takes its new object's number";
    // The id is the object's number, 2 in the copy and 1 in the original, so it is taken out
    // before all other fields are compared.
    copied.erase("id");
    original.erase("id");
    EXPECT_EQ(copied, original);
}

TEST_F(CommandLineTest, FragmentsComeAsJsonWithTheTokenKeptUnlessAnIdIsGiven) {
    // A filter gives the head a rule of its own identifier.
    Succeed({L"set", project, L"filter=1"});
    const nlohmann::json kept = nlohmann::json::parse(Succeed({L"fragments", project}).output);
    // Without a folder option the script is named without a folder; the option js=code below puts
    // that folder in front of the scripts.
    EXPECT_EQ(kept["includes"], nlohmann::json::array({"jquery-1.12.4.min.js"}));
    for (const char* key : {"header", "css", "html", "script"})
        EXPECT_NE(kept[key].get<std::string>().find("$ID$"), std::string::npos) << key;

    const nlohmann::json given =
        nlohmann::json::parse(Succeed({L"fragments", project, L"--id", L"g_7", L"--folders", L"js=code"}).output);
    // The identifier has to replace the token in all four parts. A part that kept the token would
    // no longer match the others in the page.
    for (const char* key : {"header", "css", "html", "script"}) {
        EXPECT_EQ(given[key].get<std::string>().find("$ID$"), std::string::npos) << key;
        EXPECT_NE(given[key].get<std::string>().find("g_7"), std::string::npos) << key;
    }
    EXPECT_NE(given["header"].get<std::string>().find("src=\"code/jquery.montage.min.js\""), std::string::npos);
}

TEST_F(CommandLineTest, PublishPrintsThePageInTheFormItsFolderCameIn) {
    // The output is the path of the page and nothing else, so that a script can use it as it is.
    const HostRun windows = Succeed({L"publish", project, folder.File(L"win")});
    EXPECT_EQ(windows.output, ToUtf8(folder.File(L"win\\index.html")) + "\n");

    const CString linux = LinuxPath(folder.File(L"lin"));
    ASSERT_FALSE(linux.IsEmpty()) << "these tests run under Wine";
    const HostRun unix = Succeed({L"publish", project, linux});
    EXPECT_EQ(unix.output, ToUtf8(linux) + "/index.html\n");
    // The Windows path of the same folder finds the page, so both spellings lead to one place and
    // differ only in what is printed.
    EXPECT_TRUE(FileExists(folder.File(L"lin\\index.html")));
}

TEST_F(CommandLineTest, PublishWarnsOfMissingPicturesAndGoesOn) {
    const CString other = folder.File(L"b.jpg");
    // One byte is enough, as the file is deleted again before publishing and no one reads it as a
    // picture.
    WriteFileBytes(other, "\x01");
    Succeed({L"images", project, L"add", other});
    DeleteFileW(picture);
    DeleteFileW(other);
    const HostRun run = RunHost({L"publish", project, folder.File(L"out")});
    EXPECT_EQ(run.exitCode, 2u) << "the site is not complete";
    EXPECT_EQ(run.output, ToUtf8(folder.File(L"out\\index.html")) + "\n");
    // The missing pictures are listed in the order of the gallery, and the page is published
    // without them.
    EXPECT_EQ(run.errors, "swhost: warning: 2 pictures are missing and were not published: " + ToUtf8(picture) + ", " +
                              ToUtf8(other) + "\n");
    EXPECT_TRUE(FileExists(folder.File(L"out\\index.html")));

    // A site folder typed in Linux form: the pictures are named so too.
    const HostRun linux = RunHost({L"publish", project, LinuxPath(folder.File(L"lin"))});
    EXPECT_EQ(linux.errors, "swhost: warning: 2 pictures are missing and were not published: " +
                                ToUtf8(LinuxPath(picture)) + ", " + ToUtf8(LinuxPath(other)) + "\n");
}

// A file the module cannot read as a picture reaches the site as it is, and
// a warning names it; the pictures that can be read, with copies or without
// (too small for them), are not named.
TEST_F(CommandLineTest, PublishWarnsOfFilesThatAreNotPictures) {
    const CString broken = folder.File(L"broken.jpg");
    WriteFileBytes(broken, "not a picture");
    const CString large = folder.File(L"large.jpg");
    WriteFileBytes(large, TestPictureBytes(L"landscape.jpg"));
    // The gallery now has all three kinds: a.jpg, too small for resized copies, broken.jpg, which
    // is no picture at all, and large.jpg, which gets copies. Only broken.jpg may be named.
    Succeed({L"images", project, L"add", broken, large});
    const HostRun run = RunHost({L"publish", project, folder.File(L"out")});
    EXPECT_EQ(run.exitCode, 2u);
    EXPECT_EQ(run.errors,
              "swhost: warning: 1 picture could not be read as a picture and was published as it is, without its "
              "size or resized copies: " +
                  ToUtf8(broken) + "\n");
    EXPECT_EQ(ReadFileBytes(folder.File(L"out\\broken.jpg")), "not a picture");
    EXPECT_TRUE(FileExists(folder.File(L"out\\tiles\\250\\large.jpg")));
}

// What the check read of a picture holds while the file keeps its size and
// last-write time: a picture that turns into a file that is no picture
// between two publications is named, though its resized copies of before
// are still in the site, and no longer once it is a picture again.
TEST_F(CommandLineTest, ARepublicationWarnsOfAPictureThatNoLongerReads) {
    const CString changing = folder.File(L"large.jpg");
    const std::string pictureBytes = TestPictureBytes(L"landscape.jpg");
    WriteFileBytes(changing, pictureBytes);
    Succeed({L"images", project, L"add", changing});
    const CString site = folder.File(L"out");
    Succeed({L"publish", project, site});
    ASSERT_TRUE(FileExists(folder.File(L"out\\tiles\\250\\large.jpg")));

    // The new text is 13 bytes long, so the size differs from the picture's and what was read
    // before no longer holds. The project is not touched between the publications.
    WriteFileBytes(changing, "not a picture");
    const HostRun broken = RunHost({L"publish", project, site});
    EXPECT_EQ(broken.exitCode, 2u);
    EXPECT_EQ(broken.errors,
              "swhost: warning: 1 picture could not be read as a picture and was published as it is, without its "
              "size or resized copies: " +
                  ToUtf8(changing) + "\n");

    WriteFileBytes(changing, pictureBytes);
    // Succeed also demands an empty stderr, which is the proof that the warning has gone.
    Succeed({L"publish", project, site});
}

// Pictures that are there but do not reach the site: their folder is a
// file, their copy is held open by another program, their name names no
// file. Each is named once, and the exit code tells the site is incomplete.
TEST_F(CommandLineTest, PublishWarnsOfPicturesThatCouldNotBeCopied) {
    const CString png = folder.File(L"p.png");
    const CString gif = folder.File(L"g.gif");
    WriteFileBytes(png, TestPictureBytes(L"tiny.png"));
    WriteFileBytes(gif, TestPictureBytes(L"tiny.gif"));
    // The closing backslash leaves no file name after the last separator. The folder exists, so
    // the path is not simply missing.
    const CString noName = folder.File(L"photos\\");
    CreateDirectoryW(noName, nullptr);
    // Five entries but four different files: a.jpg is listed a second time under another title and
    // must be counted once.
    const std::string text = nlohmann::json{
        {"images",
         {ToUtf8(picture) + "||||", ToUtf8(png) + "||||", ToUtf8(noName) + "||||", ToUtf8(gif) + "||||",
          ToUtf8(picture) +
              "|again|||"}}}.dump();
    const CString json = folder.File(L"gallery.json");
    WriteFileBytes(json, text);
    const CString other = folder.File(L"other.swp");
    Succeed({L"new", other, L"--gallery", json});
    const CString site = folder.File(L"out");
    const std::string noNameLine =
        "swhost: warning: 1 picture could not be copied into the site: " + ToUtf8(noName) + "\n";
    // The folders chosen here are used again by the later publications, which do not repeat the
    // option. Both jpg and png go to images, so blocking that one folder stops two pictures.
    const HostRun first = RunHost({L"publish", other, site, L"--folders", L"jpg=images,png=images,gif=anims"});
    EXPECT_EQ(first.exitCode, 2u);
    EXPECT_EQ(first.errors, noNameLine);

    // The folder of jpg and png now a file; the published gif held open.
    DeleteFileW(site + L"\\images\\a.jpg");
    DeleteFileW(site + L"\\images\\p.png");
    RemoveDirectoryW(site + L"\\images");
    WriteFileBytes(site + L"\\images", "a file");
    // The source gets another last-write time, which gives the next publication a reason to write
    // the copy again. The copy that is held open would otherwise count as up to date.
    ASSERT_TRUE(SetLastWriteTime(gif, FILETIME{0, 0x01E00000}));
    // A share mode of 0 keeps every other process from opening the file until the handle is
    // closed.
    const HANDLE held = CreateFileW(site + L"\\anims\\g.gif", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const HostRun run = RunHost({L"publish", other, site});
    CloseHandle(held);
    EXPECT_EQ(run.exitCode, 2u) << run.errors;
    EXPECT_EQ(run.output, ToUtf8(site + L"\\index.html") + "\n");
    // Three pictures are named and the rest is summed up: a.jpg, p.png and the nameless one, then
    // the gif as 1 more.
    EXPECT_EQ(run.errors, "swhost: warning: 4 pictures could not be copied into the site: " + ToUtf8(picture) + ", " +
                              ToUtf8(png) + ", " + ToUtf8(noName) + " and 1 more\n");
    EXPECT_EQ(ReadFileBytes(site + L"\\images"), "a file");

    // With the folder free again all but the nameless picture are there.
    DeleteFileW(site + L"\\images");
    const HostRun whole = RunHost({L"publish", other, site});
    EXPECT_EQ(whole.exitCode, 2u) << "the picture without a name is never published";
    EXPECT_EQ(whole.errors, noNameLine);
}

// A page published first whose folder bears the name of a file another
// page needs keeps that file out of the site: the montage script, a file of
// the lightbox package. Each is named, and the site is incomplete.
TEST_F(CommandLineTest, PublishWarnsOfScriptsAndLightboxFilesNotInTheSite) {
    const CString json = folder.File(L"colorbox.json");
    WriteFileBytes(json, nlohmann::json{{"lightbox", "colorbox"}, {"images", {ToUtf8(picture) + "||||"}}}.dump());
    // The folders of these two pages are named like files: the montage script and a picture inside
    // the colorbox package. Publishing them creates folders where those files belong.
    Succeed({L"page", project, L"add", L"a", L"--folder", L"jquery.montage.min.js"});
    Succeed({L"page", project, L"add", L"b", L"--folder", L"colorbox/images/controls.png"});
    // Removing index and adding it again puts it after the other two pages, so their folders exist
    // by the time its files are copied.
    Succeed({L"page", project, L"remove", L"index"});
    Succeed({L"page", project, L"add", L"index", L"--gallery", json});
    const CString site = folder.File(L"out");
    const HostRun run = RunHost({L"publish", project, site});
    EXPECT_EQ(run.exitCode, 2u) << run.errors;
    EXPECT_EQ(run.errors, "swhost: warning: 2 files the pages need are not in the site: " +
                              ToUtf8(site + L"\\jquery.montage.min.js") + ", " +
                              ToUtf8(site + L"\\colorbox\\images\\controls.png") + "\n");
    // One blocked file does not stop the rest of the package from being copied.
    EXPECT_TRUE(FileExists(site + L"\\colorbox\\jquery.colorbox-min.js"));
}

TEST_F(CommandLineTest, PublishKeepsTheFolderOptionsItWasGiven) {
    Succeed({L"publish", project, folder.File(L"out"), L"--folders", L"js=scripts,jpg=pictures", L"--shared", L"./"});
    EXPECT_TRUE(FileExists(folder.File(L"out\\scripts\\jquery-1.12.4.min.js")));
    EXPECT_TRUE(FileExists(folder.File(L"out\\pictures\\a.jpg")));
    // The options are read back from the project, so publishing has saved them there as they were
    // typed.
    const nlohmann::json publish = Show(project)["publish"];
    EXPECT_EQ(publish["folders"], "js=scripts,jpg=pictures");
    EXPECT_EQ(publish["shared"], "./");
}

TEST_F(CommandLineTest, TheProjectsLanguageIsSetByNewAndPageAndPublishedOnEveryPage) {
    EXPECT_EQ(Show(project)["language"], "en");
    const CString other = folder.File(L"other.swp");
    Succeed({L"new", other, L"--language", L"de-CH"});
    // The page is added before the language changes, and yet it is published with the new one: the
    // language belongs to the project and not to a page.
    Succeed({L"page", other, L"add", L"more", L"--folder", L"albums"});
    EXPECT_EQ(Show(other)["language"], "de-CH");
    Succeed({L"page", other, L"language", L"zh-Hant-TW"});
    EXPECT_EQ(Show(other)["language"], "zh-Hant-TW");
    Succeed({L"publish", other, folder.File(L"out")});
    for (const wchar_t* page : {L"out\\index.html", L"out\\albums\\more.html"})
        EXPECT_NE(ReadFileBytes(folder.File(page)).find("<html lang=\"zh-Hant-TW\">"), std::string::npos)
            << ToUtf8(page);
}

TEST_F(CommandLineTest, DemoWithoutItsPhotographsFailsWithOneLine) {
    // An installation whose build could not fetch the photographs.
    CTempFolder installation;
    // Builds an installation of its own from the least the program needs, so the real one beside
    // the tests is not touched. The list photos.json is copied but none of the photographs it goes
    // with.
    for (const wchar_t* file : {L"swhost.exe", L"classlib.dll", L"Tilora.swx64"})
        ASSERT_TRUE(CopyFileW(AfxGetProgramFolder() + file, installation.File(file), FALSE));
    CreateDirectoryW(installation.File(L"demo"), nullptr);
    ASSERT_TRUE(
        CopyFileW(AfxGetProgramFolder() + L"demo\\photos.json", installation.File(L"demo\\photos.json"), FALSE));

    // The second argument names the program to run, here the copy, so that it looks for its demo
    // files in the incomplete installation.
    const HostRun run = RunHost({L"demo", folder.File(L"demo-site")}, installation.File(L"swhost.exe"));
    EXPECT_NE(run.exitCode, 0u);
    EXPECT_EQ(run.errors.find('\n'), run.errors.size() - 1) << run.errors;
    EXPECT_NE(run.errors.find("the demo photographs are missing"), std::string::npos) << run.errors;
    EXPECT_FALSE(FileExists(folder.File(L"demo-site\\index.html")));
}

TEST_F(CommandLineTest, HelpOnFieldsTellsEveryFieldItsValuesAndItsDefault) {
    const std::string help = Succeed({L"--help", L"fields"}).output;
    const nlohmann::json gallery = Gallery(project);
    // Goes through the fields that 'show' prints, so a field added to the gallery without a help
    // text fails here. The pictures are left out because their format is described in words, which
    // is checked at the end.
    for (const auto& [name, value] : gallery.items()) {
        if (name == "images")
            continue;
        // The line breaks and the indent make this match the field's own heading and not a mention
        // of the name in another text.
        const std::size_t at = help.find("\n  " + name + "\n");
        ASSERT_NE(at, std::string::npos) << name;
        const std::size_t values = help.find("      values: ", at);
        const std::size_t defaults = help.find("      default: ", at);
        // Also fails when the values are missing altogether, since npos is larger than any
        // position.
        ASSERT_LT(values, defaults) << name;
        // 15 is the length of the label with its six spaces of indent; the rest of that line is
        // the default.
        const std::string shown = help.substr(defaults + 15, help.find('\n', defaults) - defaults - 15);
        // The project has had no field set, so its values are the defaults. The id has none and is
        // described in words. Fields that are not text are read as whole numbers.
        const std::string stored = name == "id"        ? "the object's number"
                                   : value.is_string() ? value.get<std::string>()
                                                       : std::to_string(value.get<int>());
        // As stored, a text in quotes, a list entry with its label.
        EXPECT_TRUE(shown == stored || shown == '"' + stored + '"' || shown.rfind(stored + " (", 0) == 0)
            << name << ": the default " << shown << " is not " << stored;
    }
    EXPECT_NE(help.find("values: (none) or an installed lightbox package: "), std::string::npos);
    EXPECT_NE(help.find("file|title|description|link|target"), std::string::npos);
}

// Needs no project and so does without the fixture. The space after each name makes sure that the
// whole word is found and not the beginning of a longer one.
TEST(HelpTest, ListsEveryCommand) {
    const HostRun run = RunHost({L"--help"});
    EXPECT_EQ(run.exitCode, 0u);
    for (const char* command : {"new", "show", "set", "images", "fragments", "archive", "publish", "preview", "demo"})
        EXPECT_NE(run.output.find(std::string("swhost ") + command + " "), std::string::npos) << command;
}

}  // namespace
