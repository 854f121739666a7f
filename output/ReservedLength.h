#pragma once

#include <classlib/CStringArray.h>

// Room to reserve for a fragment that writes the pictures first to last - 1
// of the list, so that its text grows without reallocating: fixed
// characters, and per picture perPicture characters and twice its entry (a
// picture's texts may be written twice, and escaped).
int ReservedLength(const CStringArray& images, int first, int last, int perPicture, int fixed);
