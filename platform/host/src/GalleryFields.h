#pragma once

#include "GalleryRecord.h"

#include <classlib/CString.h>

#include <span>
#include <string_view>
#include <variant>

// The gallery's fields by their names: the object's number (id) and the
// thirty settings, in the order the module stores them. The image list is
// not among them; it has its own commands and JSON key.
struct GalleryField {
    const char* name;
    std::variant<int GalleryRecord::*, COLORREF GalleryRecord::*, CString GalleryRecord::*> member;
};

std::span<const GalleryField> GalleryFields();
// Null when no field has that name (names compare exactly).
const GalleryField* FindGalleryField(std::string_view name);

// Values as typed on a command line: integers in decimal; colours as a
// COLORREF number (decimal or 0x hexadecimal) or #RRGGBB; texts as they
// are. Raise HostError for a value the field cannot hold.
int ParseInteger(const CString& text, const char* fieldName);
COLORREF ParseColour(const CString& text, const char* fieldName);
void SetFieldFromText(GalleryRecord& record, const GalleryField& field, const CString& text);

// #RRGGBB of a COLORREF (0x00BBGGRR); the top byte is not shown.
CString ColourToText(COLORREF colour);
