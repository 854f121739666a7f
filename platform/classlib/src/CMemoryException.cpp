#include "classlib/CMemoryException.h"

IMPLEMENT_DYNAMIC(CMemoryException, CException)

namespace {

// Allocation failures inside the library surface as CMemoryException, the
// exception the library's callers expect; being a std::bad_alloc as well, it
// keeps the contract of a new-handler.
[[noreturn]] void ThrowMemoryException() {
    throw CMemoryException();
}

[[maybe_unused]] const bool newHandlerInstalled = (std::set_new_handler(ThrowMemoryException), true);

}  // namespace

BOOL CMemoryException::GetErrorMessage(wchar_t* buffer, UINT maxChars, UINT* helpContext) const {
    return CopyErrorMessage(L"Out of memory.", buffer, maxChars, helpContext);
}

const char* CMemoryException::what() const noexcept {
    return "Out of memory.";
}
