#pragma once

#include <classlib/CString.h>

// The open-file dialog's choice of picture types, in the class library's
// "|"-separated form; the first, every web picture type, is preselected.
inline constexpr const wchar_t* kPictureFileFilter =
    L"All Web Images (*.gif,*.jpg,*.jpeg,*.png,*.webp)|*.gif;*.jpg;*.jpeg;*.png;*.webp;|GIF Images "
    L"(*.gif)|*.gif|JPG/JPEG Images (*.jpg,*jpeg)|*.jpg;*jpeg|PNG Images (*.png)|*.png|All Files (*.*)|*.*||";

// The name at the end of a path, after its last separator, cut before its
// last "." when it has one: a picture's title from its file
// ("C:\Photos\sea.jpg" with '\' gives "sea"), a page's name from its
// address ("./albums/summer.html" with '/' gives "summer").
CString NameWithoutExtension(const CString& path, wchar_t separator);
