// Ids of the test program's resources.
#define IDD_FORM 100
#define IDD_VISIBLE 101
#define IDD_PAGE_SMALL 110
#define IDD_PAGE_LARGE 111
#define IDC_NAME 1001
#define IDC_COUNT 1002
#define IDC_DONE 1003
#define IDC_FIRST 1004
#define IDC_SECOND 1005
