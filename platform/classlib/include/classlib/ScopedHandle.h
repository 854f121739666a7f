#pragma once

#include <windows.h>

#include <type_traits>
#include <utility>

// Owns one system handle and closes it with Close when it goes. Kernel
// handles (HANDLE) count as empty when null or INVALID_HANDLE_VALUE, as the
// calls that make them return either on failure; other handles when null.
template <class Handle, auto Close>
class CScopedHandle {
public:
    CScopedHandle() noexcept = default;
    explicit CScopedHandle(Handle handle) noexcept : m_handle(handle) {}
    CScopedHandle(const CScopedHandle&) = delete;
    CScopedHandle& operator=(const CScopedHandle&) = delete;
    CScopedHandle(CScopedHandle&& other) noexcept : m_handle(other.Release()) {}
    CScopedHandle& operator=(CScopedHandle&& other) noexcept {
        if (this != &other)
            Reset(other.Release());
        return *this;
    }
    ~CScopedHandle() { Reset(); }

    Handle Get() const noexcept { return m_handle; }
    explicit operator bool() const noexcept { return IsHeld(m_handle); }
    // Closes what is held and gives the place for a call that returns a
    // handle through a pointer (RegOpenKeyExW and the like).
    Handle* Receive() noexcept {
        Reset();
        return &m_handle;
    }
    Handle Release() noexcept { return std::exchange(m_handle, Handle{}); }
    void Reset(Handle handle = Handle{}) noexcept {
        if (IsHeld(m_handle))
            Close(m_handle);
        m_handle = handle;
    }

private:
    static bool IsHeld(Handle handle) noexcept {
        if constexpr (std::is_same_v<Handle, HANDLE>)
            return handle != nullptr && handle != INVALID_HANDLE_VALUE;
        else
            return handle != nullptr;
    }

    Handle m_handle{};
};

using CRegKeyHandle = CScopedHandle<HKEY, &::RegCloseKey>;
using CLibraryHandle = CScopedHandle<HMODULE, &::FreeLibrary>;
using CFindHandle = CScopedHandle<HANDLE, &::FindClose>;
using CKernelHandle = CScopedHandle<HANDLE, &::CloseHandle>;
using CBitmapHandle = CScopedHandle<HBITMAP, &::DeleteObject>;
using CIconHandle = CScopedHandle<HICON, &::DestroyIcon>;
