/*
 * Ties COM's initialisation to an object's lifetime, creates the imaging factory and words failed
 * calls.
 */
#include "pictures/Wic.h"

#include <cwchar>

CComApartment::CComApartment() : m_result(CoInitializeEx(nullptr, COINIT_MULTITHREADED)) {}

CComApartment::~CComApartment() {
    // S_FALSE, for a thread already initialised, counts as success and needs its own
    // CoUninitialize; RPC_E_CHANGED_MODE added no reference, so nothing is released.
    if (SUCCEEDED(m_result))
        CoUninitialize();
}

HRESULT CreateImagingFactory(ComPtr<IWICImagingFactory>& factory) {
    return CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory));
}

std::wstring ErrorText(HRESULT result) {
    wchar_t* message = nullptr;
    // With ALLOCATE_BUFFER the system allocates the text and stores its address in message, hence
    // the cast and LocalFree.
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, static_cast<DWORD>(result), 0, reinterpret_cast<wchar_t*>(&message), 0, nullptr);
    std::wstring text;
    if (length > 0 && message) {
        text.assign(message, length);
        LocalFree(message);
        // The system's texts end in a line break and often a full stop.
        while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L'.'))
            text.pop_back();
        text += L' ';
    }
    // The code takes 12 characters and a terminator, as in (0x80070005).
    wchar_t code[24];
    std::swprintf(code, std::size(code), L"(0x%08lX)", static_cast<unsigned long>(result));
    return text + code;
}
