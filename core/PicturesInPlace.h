#pragma once

#include <classlib/CString.h>

#include <cstddef>
#include <vector>

class CPictureNames;
class CSitewrightExtension;

// The gallery's local pictures that already lie where publishing would put
// a picture of their name: in the folder for their extension below the
// publish root, as in a site made in its own folder of pictures. Named
// before the others, they keep their names, and publishing leaves them where
// they lie, so that no copy writes over a picture of the gallery. Folders
// are compared as the file system identifies them, not by their spelling.
class CPicturesInPlace {
public:
    // publishRoot: the root the pictures are published below, with its
    // trailing backslash; empty when not known, and then no picture is in
    // place.
    CPicturesInPlace(CSitewrightExtension& gallery, const CString& publishRoot);

    // Gives the pictures in place their names, before the list is named.
    void Reserve(CPictureNames& names) const;
    // Whether the picture of that index in the gallery's list lies in place.
    bool Holds(int index) const { return m_inPlace[static_cast<std::size_t>(index)]; }

private:
    CSitewrightExtension& m_gallery;
    std::vector<bool> m_inPlace;
};
