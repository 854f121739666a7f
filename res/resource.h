#pragma once

// Resource numbers of the module. Also read by the resource compiler, so
// plain defines only.
#define IDD_SELECT_PAGE 31716
#define IDD_IMAGES_PAGE 32526
#define IDD_OPTIONS_PAGE 32527
#define IDD_IMAGE 32528
#define IDB_TOOLBAR 32525
#define IDI_FOLDER 31013
#define IDI_PAGE 31717
#define IDI_WEB_SITE 31718

// Controls of the page picker (IDD_SELECT_PAGE).
#define IDC_PAGE_TREE 1006

// Controls of the Image dialog (IDD_IMAGE).
#define IDC_IMAGE_FILE 285
#define IDC_BROWSE 128
#define IDC_IMAGE_TITLE 286
#define IDC_IMAGE_DESCRIPTION 287
#define IDC_LINK_TYPE 148
#define IDC_LINK_LABEL 205
#define IDC_LINK 149
#define IDC_PAGE_NAME 434
#define IDC_SELECT_PAGE 192
#define IDC_TARGET_LABEL 426
#define IDC_TARGET 150
