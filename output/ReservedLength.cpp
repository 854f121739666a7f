/*
 * Sums the estimate in 64 bits and caps it at INT_MAX, so a long list cannot wrap the int.
 */
#include "output/ReservedLength.h"

#include <algorithm>
#include <climits>

int ReservedLength(const CStringArray& images, int first, int last, int perPicture, int fixed) {
    long long length = fixed;
    for (int i = first; i < last; ++i)
        length += perPicture + 2LL * images[i].GetLength();
    return static_cast<int>(std::min<long long>(length, INT_MAX));
}
