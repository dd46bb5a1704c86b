#pragma once
// File for saving: created over an existing file, it writes a temporary file
// beside the target and puts it in the target's place on Close. Abort (or
// destruction without Close) deletes the temporary, so a failed save leaves
// the old file whole. Other opens behave as CFile.

#include "framework/CFile.h"

class MVX_API CMirrorFile : public CFile
{
public:
    CMirrorFile() {}
    virtual ~CMirrorFile();

    virtual BOOL Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError = NULL);
    virtual void Close();
    virtual void Abort();

protected:
    CString m_strMirrorName;   // the temporary while a replacement is pending
};
