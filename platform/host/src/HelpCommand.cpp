#include "Commands.h"
#include "Console.h"
#include "FieldsHelp.h"
#include "HostError.h"

namespace {

constexpr const char* helpText =
    R"help(swhost: the host stand-in that drives the Tilora extension module (Tilora.swx64 beside it).

Usage:
  swhost new PROJECT [--gallery FILE.json] [--images FILE|DIR ...]
      A project with one page ("index", index.html, titled "Home") holding one gallery.
      The JSON is an object of gallery fields (as 'show' prints them) with "images", the raw picture
      entries; fields it leaves out keep their defaults. A folder adds its pictures.
  swhost show PROJECT
      Pages, objects, every gallery field, the pictures and the publish folders, as JSON.
  swhost set PROJECT [--object N] FIELD=VALUE ...
      Changes gallery fields by name (spacing, captionDisplay, lightbox, ...), each held to
      the values it can take (swhost --help fields): a list's entry by number or name
      (captionDisplay=hover), colours as #RRGGBB or a COLORREF number, a lightbox as "(none)"
      or an installed package. Choosing a lightbox without lightboxOptions takes the
      package's own options, as the gallery's Options page does.
  swhost images PROJECT [--object N] add FILE|DIR ... | remove N|FILE | clear | list | collect DIR
      Adds pictures, removes one (by its place in the list, from 1, or by its file) or
      all, prints their entries as JSON, or copies them into DIR and points the gallery
      at the copies; a picture that cannot be copied keeps its place and is named in a
      warning (exit code 2). A folder adds its .gif, .jpg, .jpeg,
      .png and .webp files; a picture the gallery holds already is skipped, and 'add' says
      how many it added and skipped. Web addresses (http:// or https://) are taken as they
      are, and collect leaves them so; a file of DIR that is not the picture keeps its
      name, and the picture gets a free numbered one (name-2.jpg).
  swhost images PROJECT [--object N] add FILE [--title TEXT] [--description TEXT]
                [--link ADDRESS] [--target WINDOW]
      Adds one picture with its caption texts and link (swhost --help fields explains them).
  swhost fragments PROJECT [--object N] [--id ID] [--folders EXT=DIR,...] [--shared PREFIX] [--root DIR]
      The head, style sheet, body and start-up script the object gives a page, and the
      files it asks the host to include, as JSON. "$ID$" is kept unless --id is given.
  swhost archive export PROJECT [--object N] FILE | import PROJECT --object N FILE
      The object's own stored bytes. Importing into N = number of objects + 1 adds a
      gallery to the last page.
  swhost page PROJECT add NAME [--title TEXT] [--folder DIR] [--gallery FILE.json]
      Adds the page NAME.html (in the site's folder DIR, which may be nested: a/b), titled
      TEXT (default NAME); with --gallery it holds a gallery set from the JSON, as for 'new'.
  swhost page PROJECT gallery NAME [--folder DIR] [--gallery FILE.json]
      Adds a gallery to the page.
  swhost page PROJECT remove NAME [--folder DIR]
      Removes the page and its galleries.
  swhost page PROJECT list [--object N]
      The pages as JSON, each with the numbers --object takes for its galleries; with
      --object, each page's "url" as the site structure handed to object N gives it:
      relative to N's page, in the "./" or "../" form.
  swhost publish PROJECT OUTDIR [--folders EXT=DIR,...] [--shared PREFIX] [--root DIR]
      Publishes every page into OUTDIR and prints the pages' paths. Folder options given
      are kept in the project for the next publishing. Pictures that are missing, could
      not be copied into the site, or could not be read as pictures (published as they
      are, without sizes or resized copies) are named in a warning, and the exit code is
      then 2.
  swhost preview PROJECT OUT.bmp [--object N] [--size WxH]
      Paints the object's placeholder as the editor shows it (white background) into a
      24-bit BMP and prints its path. The size defaults to the object's rectangle, or
      400x300 when the project keeps none.
  swhost edit PROJECT [--object N]
      Opens the object's page in an editor window and the object's property sheet over
      it, as the editor does. OK with changes saves the project; Cancel, or OK with
      nothing changed, leaves the file as it was. Prints which of the two happened.
  swhost demo [OUTDIR]
      Publishes the demo gallery of bundled photographs with their credits into OUTDIR
      (default: "Tilora demo" in the user's documents folder), and prints the page's path.

  swhost --help fields [--json]
      Every gallery field with its meaning, its values and its default, and the form of a
      picture entry (file, title, description, link, target); with --json, the fields and
      the installed lightbox packages as JSON (the user's guide prints them).

Objects are counted from 1 over all pages. Paths may be given in Linux or Windows form.
Commands that change a project say what they did in one line. Every error is one line on
stderr and a non-zero exit; the project is then left as it was.
)help";

}  // namespace

int RunHelpCommand(std::span<const CString> words, HostContext& host) {
    if (words.empty())
        WriteOutput(helpText);
    else if (words.size() == 1 && words[0] == L"fields")
        WriteOutput(FieldsHelpText(host.application));
    else if (words.size() == 2 && words[0] == L"fields" && words[1] == L"--json")
        WriteOutput(FieldsHelpJson(host.application).dump(2) + "\n");
    else
        throw HostError(L"usage: swhost --help [fields [--json]]");
    return 0;
}
