#pragma once

#include "GalleryRecord.h"

#include <classlib/CString.h>

// The texts a page is written from carry no C0 control character but tab,
// CR and LF: a NUL ends a text early wherever it is copied as a C string
// (the rest of a picture's markup or of a script string is lost), and the
// others are not allowed in an HTML page.
bool HoldsControlCharacter(const CString& text);

// Raises HostError "<what> holds the control character U+XXXX, ..." when
// the text holds one.
void RefuseControlCharacters(const CString& text, const CString& what);
// The same for each text field of the gallery and each part of its
// picture entries, named after the field: "<where>: picture 3's title ...".
void RefuseControlCharacters(const GalleryRecord& gallery, const CString& where);
