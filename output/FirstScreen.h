#pragma once

class CImageUrls;
class CSitewrightExtension;

// How many of the pictures first to end - 1 a visitor's first screen shows,
// estimated generously: a large window (1920 x 1200 pixels) filled with rows
// at the middle of the target heights (where alternate heights average),
// and one row more. A picture whose size is not known counts as 4:3. These pictures load as the page starts; the ones
// after them wait until the visitor scrolls near them.
int FirstScreenPictures(const CSitewrightExtension& gallery, CImageUrls& urls, int first, int end);
