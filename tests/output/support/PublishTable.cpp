/*
 * Copies a brace list into the string array that SetPublishFolders takes, keeping its order.
 */
#include "PublishTable.h"

#include <classlib/CStringArray.h>

void SetPublishTable(CSitewrightExtension& gallery, std::initializer_list<const wchar_t*> entries) {
    CStringArray table;
    for (const wchar_t* entry : entries)
        table.Add(entry);
    gallery.SetPublishFolders(table);
}
