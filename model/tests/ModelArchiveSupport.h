#pragma once
// Archive bytes for the model tests: storing into memory, loading from a
// private copy, and little-endian pieces of expected records.

#include "framework/CArchive.h"
#include "tests/ArchiveTestBytes.h"

#include <functional>
#include <vector>

typedef Bytes ModelBytes;

void PutInt(ModelBytes& b, DWORD v);
void PutFloat(ModelBytes& b, float f);
void PutDouble(ModelBytes& b, double d);
// Texts below 255 bytes.
void PutString(ModelBytes& b, const char* s);
