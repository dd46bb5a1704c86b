#pragma once
// Counts of stored object lists are outside input: a count is taken only
// when the rest of the archive can hold that many records.

#include "framework/Framework.h"

class CArchive;

// Bytes left to read: what the buffer holds and what the file holds past
// it; ULONGLONG max when the file cannot say.
MVX_API ULONGLONG FOArchiveBytesLeft(CArchive& ar);
// Reads a 32-bit count and raises an archive exception (endOfFile) when
// fewer than nCount * nMinRecordBytes bytes follow in the archive.
MVX_API DWORD FOReadRecordCount(CArchive& ar, UINT nMinRecordBytes);
// An object that a list read from an archive already holds: the record
// names one object twice (badIndex).
[[noreturn]] MVX_API void FOThrowRepeatedObject(CArchive& ar);
