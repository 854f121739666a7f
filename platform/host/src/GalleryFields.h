#pragma once

#include "GalleryRecord.h"

#include <classlib/CString.h>

#include <climits>
#include <span>
#include <string_view>
#include <variant>

// What a field's values can mean: what the gallery's Options page takes for
// it. Its number boxes read any whole number typed (their arrows offer less:
// spinHighest), its lists and check boxes offer their entries, its size
// lists the sizes of FontSizes().
enum class FieldValues {
    number,    // a whole number from lowest to highest
    choice,    // an index into choices, the labels of a drop-down list
    fontSize,  // one of FontSizes()
    colour,
    text,
    lightbox,  // "(none)" or an installed package (LightboxCatalogue.h)
};

// The gallery's fields by their names: the object's number (id) and the
// thirty settings, in the order the module stores them, each with its
// meaning and its values. The image list is not among them; it has its own
// commands and JSON key. The module keeps the same fields in its own table,
// which this one may not include: field_table_tests holds the two together.
// Its type is named apart from the module's GalleryField, since programs
// that link both would otherwise hold two types of one name.
struct RecordField {
    const char* name;
    std::variant<int GalleryRecord::*, COLORREF GalleryRecord::*, CString GalleryRecord::*> member;
    const wchar_t* meaning;
    FieldValues values;
    int lowest = INT_MIN;
    int highest = INT_MAX;
    std::span<const wchar_t* const> choices = {};
    // The top of the range the number box's arrows step through, from 0;
    // 0 for a number without arrows.
    int spinHighest = 0;
};

std::span<const RecordField> GalleryFields();
// Null when no field has that name (names compare exactly).
const RecordField* FindGalleryField(std::string_view name);
// The field of that name; raises HostError for any other name, naming the
// field meant when it is a few letters off. The place (" in the gallery
// JSON") follows the name in the message.
const RecordField& KnownGalleryField(const CString& name, const wchar_t* place = L"");

// Values as typed on a command line: integers in decimal; colours as a
// COLORREF number (decimal or 0x hexadecimal) or #RRGGBB; texts as they
// are. Raise HostError for a value the field cannot hold.
int ParseInteger(const CString& text, const char* fieldName);
COLORREF ParseColour(const CString& text, const char* fieldName);
void SetFieldFromText(GalleryRecord& record, const RecordField& field, const CString& text);

// The sizes of the Options page's font-size lists, in points.
std::span<const int> FontSizes();

// A value typed for the field, held to what the field can mean: a whole
// number, a list entry by its index or its label (ignoring case), a size of
// the list; colours and texts as SetFieldFromText takes them. A lightbox
// name is stored as given: LightboxCatalogue matches it first.
// Raises HostError naming the field and its allowed values.
void SetCheckedField(GalleryRecord& record, const RecordField& field, const CString& text);

// The field's values in words, as help and errors show them: "any whole
// number (the Options page's arrows offer 0 to 99)",
// "0 (never), 1 (always) or 2 (hover), by number or name", ...; for the lightbox, what is installed
// is not known here.
CString AllowedValues(const RecordField& field);

// The field's value in the record as help shows it: 1 (center), #FFFFFF, "Arial".
CString FieldValueText(const GalleryRecord& record, const RecordField& field);

// #RRGGBB of a COLORREF (0x00BBGGRR); the top byte is not shown.
CString ColourToText(COLORREF colour);
