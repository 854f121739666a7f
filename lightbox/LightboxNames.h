#pragma once

#include <classlib/CString.h>

// Package names with a meaning of their own in the page output.

// No lightbox: links keep the picture's own link and target.
inline constexpr const wchar_t* kNoLightbox = L"(none)";
// The rel value goes into the class attribute; links carry data-strip-*.
inline constexpr const wchar_t* kStripLightbox = L"stripjs";
// Compared ignoring case; its links are selected by "prettyPhoto_$ID$[$ID$]".
inline constexpr const wchar_t* kPrettyPhotoLightbox = L"prettyphoto";

// How the gallery links open their pictures.
enum class LinkForm {
    OwnLink,  // "(none)"
    StripJs,  // "stripjs", exactly
    Package,  // every other name, installed or not
};

LinkForm LinkFormOf(const CString& lightbox);

// A name that can only stand for a folder directly inside the lightbox root,
// under that very name: not empty, not ending with a dot or a blank, and free
// of "\", "/", ":" and control characters.
// Any other name counts as a package that is not installed.
bool IsPlainFolderName(const CString& name);
