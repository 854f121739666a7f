#include "CommandSupport.h"
#include "Console.h"
#include "HostError.h"
#include "PathForms.h"
#include "ProjectSession.h"

#include <classlib/CBitmapCanvas.h>
#include <classlib/CDC.h>

namespace {

// The size of a preview when the project keeps none for the object.
constexpr SIZE defaultPreviewSize{400, 300};

// The largest side of a preview: a bitmap larger than this costs more memory
// than a preview is worth.
constexpr LONG largestSide = 16384;

// One side of "WxH": ASCII decimal digits only, from 1 to largestSide.
bool ParseSide(const CString& text, LONG& side) {
    if (text.IsEmpty() || text.GetLength() > 5)
        return false;
    side = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        if (text[i] < L'0' || text[i] > L'9')
            return false;
        side = side * 10 + (text[i] - L'0');
    }
    return side > 0 && side <= largestSide;
}

SIZE ParseSize(const CString& text) {
    const int separator = text.FindOneOf(L"xX");
    SIZE size{};
    if (separator < 0 || !ParseSide(text.Left(separator), size.cx) || !ParseSide(text.Mid(separator + 1), size.cy))
        throw HostError(L"bad value '" + text +
                        L"' for --size: WIDTHxHEIGHT in pixels, each from 1 to 16384, is expected");
    return size;
}

SIZE PreviewSize(const CommandArguments& args, const RECT& stored) {
    if (args.Has(L"size"))
        return ParseSize(args.Value(L"size"));
    const LONG width = stored.right - stored.left;
    const LONG height = stored.bottom - stored.top;
    return width > 0 && height > 0 ? SIZE{width, height} : defaultPreviewSize;
}

}  // namespace

// The object as the editor's design view shows it: the host's white
// background, then whatever the object paints into its rectangle.
int RunPreviewCommand(std::span<const CString> words, HostContext& host) {
    const CommandArguments args(L"preview", words, {{L"object", OptionValues::one}, {L"size", OptionValues::one}});
    args.ExpectPositional(2, 2);
    const CString& given = args.Positional()[1];
    const CString output = FullWindowsPath(given);
    ProjectSession session(args.Positional()[0], ProjectSession::Purpose::reading, host.modules);
    PageObject& placed = session.Contents().ObjectAt(args.ObjectIndex());
    const SIZE size = PreviewSize(args, placed.rect);

    CBitmapCanvas canvas;
    if (!canvas.Create(size.cx, size.cy)) {
        CString message;
        message.Format(L"cannot make a picture of %ldx%ld pixels", size.cx, size.cy);
        throw HostError(message);
    }
    const RECT area{0, 0, size.cx, size.cy};
    canvas.GetDC().FillSolidRect(area, RGB(255, 255, 255));
    placed.object->Draw(canvas.GetDC(), &area);
    if (!canvas.Save(output))
        throw HostError(L"cannot write the picture " + output);
    WriteOutputLine(PathForDisplay(output, CameInLinuxForm(given)));
    return 0;
}
