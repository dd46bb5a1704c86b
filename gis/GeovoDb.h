#pragma once
// The GIS database layer: opening a data source, its feature-type and
// feature recordsets, transactions and the dictionaries. This build has no
// GIS database engine: every open fails, so no database is ever open and
// the recordsets are empty.

#include "framework/Framework.h"
#include "framework/CString.h"

#include <cstdio>

// One row of a feature-type or feature recordset.
struct GEOVO_RECORD
{
    long nId = 0;
    long nTypeId = 0;
    CString strDesc;
};

// -1 when the source is no GIS database, 1 when opened (the database's
// handle in *pDatabase), other values on failure.
MVX_API int GeovoDbOpen(const CString& strSource, long* pDatabase, const CString& strParam1, const CString& strParam2,
                        const CString& strExtra);
// Creates the GIS system tables in the source; FALSE when it cannot.
MVX_API BOOL GeovoDbCreate(const CString& strSource);
MVX_API void GeovoDbClose(long nDatabase);
MVX_API void GeovoDbCloseRecordset(long nDatabase);
MVX_API int GeovoDbGetTransLevel(long nDatabase);
// Ends one transaction level, committing at 0.
MVX_API void GeovoDbCommitTrans(long nDatabase);
// Operation 1 opens the feature-type table sorted and fills the record
// with the first row; nonzero when there is one.
MVX_API int GeovoDbFeatureTypeOp(long nDatabase, GEOVO_RECORD* pRecord, int nOp);
// Operation 20 opens the features of the record's feature type and fills
// the record with the first one; nonzero when there is one.
MVX_API int GeovoDbFeatureOp(long nDatabase, GEOVO_RECORD* pRecord, int nOp);
// The next row into the record; 0 at the end.
MVX_API int GeovoDbMoveNext(long nDatabase, GEOVO_RECORD* pRecord);
MVX_API void GeovoLoadDictionaries(BOOL bForce);

// One key-value pair of a GIS text file: with bSkipKey the first token is
// read as the key and dropped; the next token is the value. Tokens are
// separated by blanks, tabs and line ends; a token in double quotes keeps
// its blanks. Empty at the end of the file.
MVX_API CString GeovoReadString(FILE* pFile, BOOL bSkipKey);
