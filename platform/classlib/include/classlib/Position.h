#pragma once

// Opaque iteration cursor of the lists and maps: null means "no more".
struct CPositionTag;
using POSITION = CPositionTag*;
