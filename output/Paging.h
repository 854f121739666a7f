#pragma once

// "Load More" paging: the body holds the first page, the script the rest.

// Pictures per page, 0 when paging is off; a negative count pages nothing.
inline int PageSize(int imagesPerPage) {
    return imagesPerPage > 0 ? imagesPerPage : 0;
}

// The number of pictures that the body holds.
inline int FirstPageCount(int imagesPerPage, int pictureCount) {
    const int pageSize = PageSize(imagesPerPage);
    return pageSize == 0 || pageSize >= pictureCount ? pictureCount : pageSize;
}
