#pragma once

#include <wincodec.h>
#include <windows.h>
#include <wrl/client.h>

#include <string>

using Microsoft::WRL::ComPtr;

// COM for the calling thread while this object lives. A thread that already
// has an apartment of another kind keeps it: the imaging objects work in
// either.
class CComApartment {
public:
    CComApartment();
    CComApartment(const CComApartment&) = delete;
    CComApartment& operator=(const CComApartment&) = delete;
    ~CComApartment();

    bool IsReady() const { return SUCCEEDED(m_result) || m_result == RPC_E_CHANGED_MODE; }
    HRESULT Result() const { return m_result; }

private:
    HRESULT m_result;
};

// A new imaging factory, for one thread's use.
HRESULT CreateImagingFactory(ComPtr<IWICImagingFactory>& factory);

// One line for a failed call: the system's text when it has one, and the code.
std::wstring ErrorText(HRESULT result);
