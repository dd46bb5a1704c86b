#pragma once
// Resource ids of the framework layer's own strings.

#define AFX_IDS_APP_TITLE 0xE000

// Prompts of documents, printing and failures that reach the application
// object; %1 stands for a file name.
#define AFX_IDP_INVALID_FILENAME 0xF100
#define AFX_IDP_FAILED_TO_OPEN_DOC 0xF101
#define AFX_IDP_FAILED_TO_SAVE_DOC 0xF102
#define AFX_IDP_ASK_TO_SAVE 0xF103
#define AFX_IDP_FAILED_TO_CREATE_DOC 0xF104
#define AFX_IDP_FAILED_TO_START_PRINT 0xF106
#define AFX_IDP_INTERNAL_FAILURE 0xF108
#define AFX_IDP_COMMAND_FAILURE 0xF109

// The preview's page texts and the printing-status dialog.
#define AFX_IDS_PREVIEWPAGEDESC 0xF044
#define AFX_IDS_ONEPAGE 0xF045
#define AFX_IDS_TWOPAGE 0xF046
#define AFX_IDS_PRINTPAGENUM 0xF047
#define AFX_IDS_UNTITLED 0xF000
#define AFX_IDD_PRINTDLG 30722
#define AFX_IDC_PRINT_DOCNAME 0xE0C8
#define AFX_IDC_PRINT_PRINTERNAME 0xE0C9
#define AFX_IDC_PRINT_PORTNAME 0xE0CA
#define AFX_IDC_PRINT_PAGENUM 0xE0CB
