#pragma once
// Archive bytes for the model tests: storing into memory, loading from a
// private copy, and little-endian pieces of expected records.

#include "framework/CArchive.h"

#include <functional>
#include <vector>

typedef std::vector<BYTE> ModelBytes;

ModelBytes StoreToBytes(const std::function<void(CArchive&)>& store);
// The cause of the archive exception the load raised, -1 for none; with
// pConsumed, the number of bytes the load took.
int LoadFromBytes(const ModelBytes& bytes, const std::function<void(CArchive&)>& load, UINT* pConsumed = nullptr);

void PutInt(ModelBytes& b, DWORD v);
void PutFloat(ModelBytes& b, float f);
void PutDouble(ModelBytes& b, double d);
// Texts below 255 bytes.
void PutString(ModelBytes& b, const char* s);
