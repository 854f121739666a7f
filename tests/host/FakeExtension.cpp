/*
 * Stores and loads the fake's text and number through an archive, straying from that format as its
 * behaviour asks, and builds the fakes that the factory hands out.
 */
#include "FakeExtension.h"

#include <classlib/CArchive.h>
#include <classlib/CFileException.h>

void FakeExtension::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        if (m_behaviour == FakeBehaviour::failsToStore)
            throw CFileException(CFileException::diskFull, ERROR_DISK_FULL);
        ar << text << value;
        return;
    }
    ar >> text;
    if (m_behaviour != FakeBehaviour::readsLess)
        ar >> value;
    // The extra read asks for an int that storing never wrote, so it runs past the object's own
    // data.
    if (m_behaviour == FakeBehaviour::readsMore) {
        int extra = 0;
        ar >> extra;
    }
}

ExtensionObjectPtr FakeFactory::Create(const CString&) {
    return ExtensionObjectPtr(new FakeExtension(behaviour),
                              ExtensionObjectDeleter{nullptr, [](ISitewrightExtension* object) { delete object; }});
}

FakeExtension& AsFake(const ExtensionObjectPtr& object) {
    return static_cast<FakeExtension&>(*object);
}
