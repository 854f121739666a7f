/*
 * Draws themed control parts through functions looked up at run time in the visual-styles library.
 * The constructors settle which library is used and fill the function pointers; a pointer that
 * stays null turns its operation into a harmless result instead of a call. OpenTheme caches one
 * theme handle with its window and class list, and DrawBackground draws with that handle, so
 * OpenTheme has to come first.
 */
#include "controls/VisualStyleHelper.h"

#include <cwchar>

namespace {

template <typename Function>
Function EntryPoint(HMODULE library, const char* name) {
    // Nothing checks the signature, so Function must match the export exactly. A missing export
    // gives null.
    return reinterpret_cast<Function>(reinterpret_cast<void*>(::GetProcAddress(library, name)));
}

}  // namespace

// The delegated constructor has already resolved the functions if the library was loaded.
// Otherwise it left them null, and they are resolved again after loading. Only a library loaded
// here is marked as owned, since GetModuleHandleW adds no reference that could be given back.
CVisualStyleHelper::CVisualStyleHelper() : CVisualStyleHelper(::GetModuleHandleW(L"UxTheme.dll")) {
    if (!styleLibrary) {
        styleLibrary = ::LoadLibraryW(L"UxTheme.dll");
        ownsLibrary = styleLibrary != nullptr;
        ResolveEntryPoints();
    }
}

CVisualStyleHelper::CVisualStyleHelper(HMODULE library)
    : themeHandle(nullptr),
      styleLibrary(library),
      ownsLibrary(false),
      themeClassList{},
      themeWindow(nullptr),
      openThemeData(nullptr),
      closeThemeData(nullptr),
      drawThemeBackground(nullptr),
      isAppThemed(nullptr) {
    ResolveEntryPoints();
}

CVisualStyleHelper::~CVisualStyleHelper() {
    // The theme goes first, because closeThemeData points into the library that may be unloaded
    // next.
    ReleaseTheme();
    if (ownsLibrary)
        ::FreeLibrary(styleLibrary);
}

void CVisualStyleHelper::ResolveEntryPoints() {
    if (!styleLibrary)
        return;
    openThemeData = EntryPoint<OpenThemeDataFunction>(styleLibrary, "OpenThemeData");
    closeThemeData = EntryPoint<CloseThemeDataFunction>(styleLibrary, "CloseThemeData");
    drawThemeBackground = EntryPoint<DrawThemeBackgroundFunction>(styleLibrary, "DrawThemeBackground");
    isAppThemed = EntryPoint<IsAppThemedFunction>(styleLibrary, "IsAppThemed");
}

bool CVisualStyleHelper::IsAppThemed() const {
    return isAppThemed && isAppThemed();
}

HTHEME CVisualStyleHelper::OpenTheme(HWND window, const wchar_t* classList) {
    if (!openThemeData)
        return nullptr;
    // The zeroed array and the copy limit of one less than the capacity keep the text terminated
    // even when the list is cut.
    wchar_t wanted[ClassListCapacity] = {};
    if (classList)
        std::wcsncpy(wanted, classList, ClassListCapacity - 1);
    if (!wanted[0])
        ::GetClassNameW(window, wanted, static_cast<int>(ClassListCapacity));

    const int wantedLength = static_cast<int>(std::wcslen(wanted));
    const bool heldCoversWanted =
        static_cast<int>(std::wcslen(themeClassList)) >= wantedLength &&
        ::CompareStringOrdinal(themeClassList, wantedLength, wanted, wantedLength, TRUE) == CSTR_EQUAL;
    // A null window (no main window to draw for) is the same request every
    // time; a destroyed window's handle may be reused by another window.
    if (themeHandle && heldCoversWanted && window == themeWindow && (!window || ::IsWindow(window)))
        return themeHandle;

    // If opening then fails, nothing is held and the next call tries again.
    ReleaseTheme();
    themeHandle = openThemeData(window, wanted);
    if (themeHandle) {
        // Fits, as both arrays have the same capacity.
        std::wcscpy(themeClassList, wanted);
        themeWindow = window;
    }
    return themeHandle;
}

HRESULT CVisualStyleHelper::DrawBackground(HDC dc, int partId, int stateId, const RECT* rect, const RECT* clipRect) {
    if (!drawThemeBackground)
        return S_FALSE;
    return drawThemeBackground(themeHandle, dc, partId, stateId, rect, clipRect);
}

void CVisualStyleHelper::ReleaseTheme() {
    if (themeHandle && closeThemeData)
        closeThemeData(themeHandle);
    themeHandle = nullptr;
    themeClassList[0] = L'\0';
    themeWindow = nullptr;
}
