/*
 * Numbers the test dialogs in blocks: a template takes a number ending in 00 or 50, and its
 * controls take numbers above it in the same block.
 */
#pragma once

// The test dialog templates of window_test_module.dll and their controls.

#define IDD_EXCHANGE 7100
#define IDC_TEXT 7101
#define IDC_NUMBER 7102
#define IDC_CHECK 7103
#define IDC_INDEX 7104
#define IDC_STRING 7105

#define IDD_MESSAGES 7200
#define IDC_OWNER_DRAWN 7201
#define IDC_PLAIN 7202
#define IDC_REFLECTING 7203
#define IDC_LIST 7204
#define IDC_MEASURED 7205

#define IDD_PAGE_ONE 7300
#define IDC_PAGE_NUMBER 7301
#define IDD_PAGE_TWO 7400
#define IDC_PAGE_TEXT 7401

#define IDD_RESIZE 7500
#define IDC_GROWING 7501
#define IDC_WIDENING 7502
#define IDC_SINKING 7503
#define IDC_FIXED 7504
#define IDC_SLIDING 7505
#define IDC_MISSING 7599

// Belongs to the 7200 block, where it follows IDC_MEASURED at 7205.
#define IDC_COMPARED 7206

#define IDD_COLORS 7600
#define IDC_COLOR 7601
#define IDC_NARROW_COLOR 7602
#define IDC_NOT_PICKER 7603
#define IDC_FONTS 7604
#define IDC_FONT_LIST 7605
#define IDD_COLOR_PAGE 7650
#define IDC_PAGE_COLOR 7651
