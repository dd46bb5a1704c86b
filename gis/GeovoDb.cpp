#include "gis/GeovoDb.h"

int GeovoDbOpen(const CString&, long* pDatabase, const CString&, const CString&, const CString&)
{
    if (pDatabase)
        *pDatabase = -1;
    return 0;
}

BOOL GeovoDbCreate(const CString&)
{
    return FALSE;
}

void GeovoDbClose(long)
{
}

void GeovoDbCloseRecordset(long)
{
}

int GeovoDbGetTransLevel(long)
{
    return 0;
}

void GeovoDbCommitTrans(long)
{
}

int GeovoDbFeatureTypeOp(long, GEOVO_RECORD*, int)
{
    return 0;
}

int GeovoDbFeatureOp(long, GEOVO_RECORD*, int)
{
    return 0;
}

int GeovoDbMoveNext(long, GEOVO_RECORD*)
{
    return 0;
}

void GeovoLoadDictionaries(BOOL)
{
}

namespace {

// One token, or empty at the end of the file.
CString ReadToken(FILE* pFile)
{
    int c = std::fgetc(pFile);
    while (c == ' ' || c == '\t' || c == '\r' || c == '\n')
        c = std::fgetc(pFile);
    CString token;
    if (c == EOF)
        return token;
    if (c == '"') {
        while ((c = std::fgetc(pFile)) != EOF && c != '"')
            token += static_cast<char>(c);
        return token;
    }
    while (c != EOF && c != ' ' && c != '\t' && c != '\r' && c != '\n') {
        token += static_cast<char>(c);
        c = std::fgetc(pFile);
    }
    return token;
}

} // namespace

CString GeovoReadString(FILE* pFile, BOOL bSkipKey)
{
    if (!pFile)
        return CString();
    if (bSkipKey)
        ReadToken(pFile);
    return ReadToken(pFile);
}
