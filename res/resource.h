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
